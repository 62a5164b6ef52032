// The global database routines on Database1.
#include "frame/RotinasBanco.h"

#include "frame/Application.h"
#include "frame/Consultas.h"
#include "frame/DataModule_Library.h"
#include "platform/rtl/TextCase.h"

namespace frame {

namespace {

consultas::Banco host() {
    return {Database1(), false};
}

} // namespace

std::string RazaoSocialEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return "<Todas>";
    auto query = consultas::consulta(
        host(), {"select RAZAO_SOCIAL NOME from NOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    query->ParamByName("empresa").setAsFloat(codigoEmpresa);
    query->Open();
    if (query->IsEmpty()) return {};
    return rtl::AnsiUpperCase(query->FieldByName("NOME").AsString());
}

std::unique_ptr<ui::TPicture> LogotipoEmpresa() {
    try {
        return consultas::logotipoEmpresa(host());
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string UsuarioBanco() {
    return consultas::usuarioBanco(host());
}

rtl::Variant BuscaCampo(const std::string& tabela, const std::string& coluna, const std::string& colunaChave,
                        const std::string& condicao, const rtl::Variant& valor,
                        const db::Params& parametrosCondicao) {
    return consultas::buscaCampo(host(), tabela, coluna, colunaChave, condicao, valor, {},
                                 parametrosCondicao);
}

std::unique_ptr<data::TParams> BuscaRegistro(const std::string& tabela, const std::string& colunas,
                                             const std::string& colunaChave, const std::string& condicao,
                                             const rtl::Variant& valor,
                                             const db::Params& parametrosCondicao) {
    return consultas::buscaRegistro(host(), tabela, colunas, colunaChave, condicao, valor,
                                    parametrosCondicao);
}

rtl::Variant ValorConfiguracao(const std::string& coluna) {
    return consultas::valorConfiguracao(host(), coluna);
}

rtl::Variant EmpresaAtual() {
    return consultas::empresaAtual(host());
}

double ProximoSequencial(std::string_view sequencia) {
    return consultas::proximoSequencial(host(), sequencia);
}

rtl::TDateTime DataHoraServidor() {
    return consultas::dataHoraServidor(host());
}

void LimpaClausulaIn(int chave) {
    consultas::limpaClausulaIn(host(), chave);
}

void InsereClausulaIn(int chave, const rtl::Variant& valor) {
    consultas::insereClausulaIn(host(), chave, valor);
}

int CodigoEmpresaMatriz(double codigoEmpresa) {
    auto query = consultas::consulta(
        host(), {" select codigo_empresa from ( ", "                   select codigo_empresa ",
                 "                     from novra_fis.filial ",
                 "                    where codigo_empresa_filial = :codigo_empresa ", "      union all ",
                 "                   select codigo_empresa ", "                     from novra_fis.empresa ",
                 "                    where codigo_empresa = :codigo_empresa ", " ) where rownum = 1 "});
    query->ParamByName("codigo_empresa").setAsFloat(codigoEmpresa);
    query->Open();
    return query->IsEmpty() ? 0 : query->Fields()[0].AsInteger();
}

bool CategoriaPedidoAtiva(double categoria) {
    if (categoria == 0) return true;
    auto query =
        consultas::consulta(host(), {" Select Ativa ", "   from novra_ven.categoria_pedido ",
                                     "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"});
    query->ParamByName("sequencial_categoria_pedido").setAsFloat(categoria);
    query->Open();
    if (query->IsEmpty()) {
        Application().messageBox("Categoria não cadastrada!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (query->FieldByName("Ativa").AsInteger() == 0) {
        Application().messageBox("Atenção! Esta categoria está desativada!", "Atenção",
                                 ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

int EntidadeAtiva(double idEntidade) {
    auto query = consultas::consulta(
        host(), {" select ativa ", "   from novra_ven.entidade ", "  where id_entidade = :id_entidade "});
    query->ParamByName("id_entidade").setAsFloat(idEntidade);
    query->Open();
    return query->IsEmpty() ? 0 : query->FieldByName("ativa").AsInteger();
}

} // namespace frame
