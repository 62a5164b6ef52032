// The marker lines that let the search, sort and filter routines rewrite a statement's condition and
// order without touching the rest, and the quoting of the names they paste into it.
#pragma once

#include "platform/data/StringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr std::string_view MarcadorWhere = "/* Clausula WHERE */";
inline constexpr std::string_view MarcadorOrderBy = "/* Clausula ORDER BY */";

// Index of the last line holding `marcador`; -1 when none does.
int UltimaLinhaCom(const data::TStringList& linhas, std::string_view marcador);

// A name as a quoted identifier: in double quotes, a double quote inside it doubled. Only names taken
// from a query's own fields are pasted this way.
std::string IdentificadorEntreAspas(std::string_view nome);

// Replaces the sort: the last ORDER BY marker and every line after it go, then the marker and
// "ORDER BY " + the quoted field are added. With `garanteWhere`, a text without the WHERE marker gets
// it first, so that a later filter finds its place before the sort.
void TrocaOrdenacao(data::TStringList& sql, std::string_view campo, bool garanteWhere);

// Replaces the condition: the lines from the last WHERE marker up to (not including) the last ORDER BY
// marker become the WHERE marker and `condicao`. A text without both markers is left unchanged
// (false).
bool TrocaCondicao(data::TStringList& sql, const std::string& condicao);

// A prefix for parameter names that no name of `existentes` starts with (compared without case):
// `base`, with "X" put in front as often as needed. Names made from it cannot collide with them.
std::string PrefixoLivre(std::string base, const std::vector<std::string>& existentes);

} // namespace forms
