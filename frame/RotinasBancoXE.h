// The purchase connection's twins of the global database routines: the same statements and results on
// Global_Library's DBXConnection, which must exist (rtl::Error otherwise).
#pragma once

#include "platform/data/FDQuery.h"
#include "platform/data/Params.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace frame {

std::string UsuarioBancoXE();
// As BuscaCampo, but parameter 1 takes the value in its own type and the result is the first
// column's value as text (a text variant), null when there is no row.
rtl::Variant BuscaCampoXE(const std::string& tabela, const std::string& coluna,
                          const std::string& colunaChave, const std::string& condicao,
                          const rtl::Variant& valor, const db::Params& parametrosCondicao = {});
std::unique_ptr<data::TParams> BuscaRegistroXE(const std::string& tabela, const std::string& colunas,
                                               const std::string& colunaChave, const std::string& condicao,
                                               const rtl::Variant& valor,
                                               const db::Params& parametrosCondicao = {});
rtl::Variant ValorConfiguracaoXE(const std::string& coluna);
rtl::Variant EmpresaAtualXE();
std::unique_ptr<ui::TPicture> LogotipoEmpresaXE();
double ProximoSequencialXE(std::string_view sequencia);
rtl::TDateTime DataHoraServidorXE();
void LimpaClausulaInXE(int chave);
void InsereClausulaInXE(int chave, const rtl::Variant& valor);
// As RegistroAlterado, for a purchase query.
bool RegistroAlteradoXE(const data::TFDQuery* query);

} // namespace frame
