// The global database routines written once for both connections: the host's (Database1) and the
// purchase connection (DBXConnection), whose queries map the result types their own way. Each routine
// makes one query for its one statement and frees it when done, also on error.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Picture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace frame::consultas {

struct Banco {
    data::TDatabase& database;
    bool compras = false; // the purchase connection: a purchase query (TFDQuery)
};

// A query on the database with the statement's lines.
std::unique_ptr<data::TQuery> consulta(const Banco& banco, std::initializer_list<std::string> linhas);

// How BuscaCampo binds its value and gives its result.
struct ModoBusca {
    bool valorComoTexto = true;      // parameter 1 as the value's text form, else in its own type
    bool resultadoComoTexto = false; // the first column's value as a text variant
};

rtl::Variant buscaCampo(const Banco& banco, const std::string& tabela, const std::string& coluna,
                        const std::string& colunaChave, const std::string& condicao,
                        const rtl::Variant& valor, ModoBusca modo, const db::Params& parametros);
std::unique_ptr<data::TParams> buscaRegistro(const Banco& banco, const std::string& tabela,
                                             const std::string& colunas, const std::string& colunaChave,
                                             const std::string& condicao, const rtl::Variant& valor,
                                             const db::Params& parametros);
std::string usuarioBanco(const Banco& banco);
rtl::Variant valorConfiguracao(const Banco& banco, const std::string& coluna);
rtl::Variant empresaAtual(const Banco& banco);
double proximoSequencial(const Banco& banco, std::string_view sequencia);
rtl::TDateTime dataHoraServidor(const Banco& banco);
std::unique_ptr<ui::TPicture> logotipoEmpresa(const Banco& banco);
void limpaClausulaIn(const Banco& banco, int chave);
void insereClausulaIn(const Banco& banco, int chave, const rtl::Variant& valor);

} // namespace frame::consultas
