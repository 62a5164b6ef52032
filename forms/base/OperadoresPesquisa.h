// The operators of the word search, in the order the operator lists show them, with the comparison
// each makes and the wildcards its value gets.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct OperadorPesquisa {
    const char* nome;      // as the list shows it: "Iniciado", "Contendo", "<=" ...
    const char* predicado; // "LIKE" or the comparison operator
    const char* antes;     // put in front of the value ("%" or nothing)
    const char* depois;    // put after the value
};

std::span<const OperadorPesquisa> OperadoresPesquisa();
// The names in list order.
std::vector<std::string> NomesOperadores();
// The operator of that name (exact); nothing when none has it.
const OperadorPesquisa* OperadorPorNome(std::string_view nome);

} // namespace forms
