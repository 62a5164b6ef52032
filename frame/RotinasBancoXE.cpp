// The purchase connection's twins of the global database routines.
#include "frame/RotinasBancoXE.h"

#include "frame/Consultas.h"
#include "frame/Global_Library.h"
#include "frame/RegistroAlterado.h"

namespace frame {

namespace {

consultas::Banco compras() {
    return {DBXConnection(), true};
}

} // namespace

std::string UsuarioBancoXE() {
    return consultas::usuarioBanco(compras());
}

rtl::Variant BuscaCampoXE(const std::string& tabela, const std::string& coluna,
                          const std::string& colunaChave, const std::string& condicao,
                          const rtl::Variant& valor, const db::Params& parametrosCondicao) {
    return consultas::buscaCampo(compras(), tabela, coluna, colunaChave, condicao, valor,
                                 {.valorComoTexto = false, .resultadoComoTexto = true}, parametrosCondicao);
}

std::unique_ptr<data::TParams> BuscaRegistroXE(const std::string& tabela, const std::string& colunas,
                                               const std::string& colunaChave, const std::string& condicao,
                                               const rtl::Variant& valor,
                                               const db::Params& parametrosCondicao) {
    return consultas::buscaRegistro(compras(), tabela, colunas, colunaChave, condicao, valor,
                                    parametrosCondicao);
}

rtl::Variant ValorConfiguracaoXE(const std::string& coluna) {
    return consultas::valorConfiguracao(compras(), coluna);
}

rtl::Variant EmpresaAtualXE() {
    return consultas::empresaAtual(compras());
}

std::unique_ptr<ui::TPicture> LogotipoEmpresaXE() {
    try {
        return consultas::logotipoEmpresa(compras());
    } catch (const std::exception&) {
        return nullptr;
    }
}

double ProximoSequencialXE(std::string_view sequencia) {
    return consultas::proximoSequencial(compras(), sequencia);
}

rtl::TDateTime DataHoraServidorXE() {
    return consultas::dataHoraServidor(compras());
}

void LimpaClausulaInXE(int chave) {
    consultas::limpaClausulaIn(compras(), chave);
}

void InsereClausulaInXE(int chave, const rtl::Variant& valor) {
    consultas::insereClausulaIn(compras(), chave, valor);
}

bool RegistroAlteradoXE(const data::TFDQuery* query) {
    return RegistroAlterado(query);
}

} // namespace frame
