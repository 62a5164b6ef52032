// The global database routines on Database1 ("Data_Base"): one value or row by key, configuration
// value, current company and its head office, name and logo, database user, server clock, next
// sequence value, activity checks and the key-list buffer NOVRA.CLAUSULA_IN. Database errors reach
// the caller unless a routine says otherwise.
#pragma once

#include "platform/data/Params.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace frame {

// "<Todas>" for a code of 0 or less (no query); else the company's RAZAO_SOCIAL in upper case, empty
// when there is no such company.
std::string RazaoSocialEmpresa(double codigoEmpresa);
// The current company's logo as a new bitmap owned by the caller; nothing when there is no row, no
// logo, the logo is not a bitmap, or any error happens (it never raises).
std::unique_ptr<ui::TPicture> LogotipoEmpresa();
std::string UsuarioBanco();

// The first column of the first row of "SELECT coluna FROM tabela WHERE colunaChave = :1", with the
// line "AND (condicao)" when the condition is not empty; parameter 1 is the value's text form; null
// when there is no row. Table and columns come from code and must be identifiers ("SCHEMA.NAME"
// allowed; rtl::Error otherwise). Values the condition needs are bound from `parametrosCondicao` by
// their ":NAME" (never pasted into it).
rtl::Variant BuscaCampo(const std::string& tabela, const std::string& coluna, const std::string& colunaChave,
                        const std::string& condicao, const rtl::Variant& valor,
                        const db::Params& parametrosCondicao = {});
// The same statement (columns may be a list), parameter 1 in the value's own type; the first row as a
// new parameter list owned by the caller (one input-output entry per column, named and typed like it,
// holding its value as text, empty for null), or nothing when there is no row.
std::unique_ptr<data::TParams> BuscaRegistro(const std::string& tabela, const std::string& colunas,
                                             const std::string& colunaChave, const std::string& condicao,
                                             const rtl::Variant& valor,
                                             const db::Params& parametrosCondicao = {});

// The column of the first row of NOVRA.CONFIG_NOVRA; null when the table is empty.
rtl::Variant ValorConfiguracao(const std::string& coluna);
// The current company of the connection (NOVRA.PKG_NOVRA.Get_Empresa), as an integer variant.
rtl::Variant EmpresaAtual();
// The next value of the sequence (its name trimmed); any error becomes "Sequence NAME não existe!".
double ProximoSequencial(std::string_view sequencia);
rtl::TDateTime DataHoraServidor();

// The key-list buffer: deletes the rows of a list, or adds one value, in NUMERO (16- and 32-bit
// integers, single, double, currency, byte), DATA (date) or CARACTER (text), bound as its text form;
// any other kind raises "Tipo de dado inválido!" before anything is written. No commit of their own.
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const rtl::Variant& valor);

// The head office of a branch, else the company itself, else 0.
int CodigoEmpresaMatriz(double codigoEmpresa);
// True for key 0 (no query) and for an active category; a missing or deactivated category shows its
// message box and gives false.
bool CategoriaPedidoAtiva(double categoria);
// The entity's ATIVA value; 0 when there is no such entity or it is null.
int EntidadeAtiva(double idEntidade);

} // namespace frame
