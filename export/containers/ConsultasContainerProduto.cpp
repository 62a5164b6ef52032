// The container item window's statements.
#include "export/containers/ConsultasContainerProduto.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"

namespace exportorders {

// Builds the SQL text behind the container item window: searches for company, product and price,
// and reads that fill or check an item from the sales order. The two price searches share one
// helper and differ only in the column read. A column name cannot be a bound parameter, so it is
// concatenated, either from a literal or after a check against two permitted names; the values
// themselves stay named parameters.
std::string SelectPesquisaEmpresaItemContainer() {
    return "SELECT /*PRG #8209*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_FIS.EMPRESA\n"
           " ORDER BY CODIGO_EMPRESA";
}

// EXISTS instead of a join lists a product once even when the order has several items of it.
std::string SelectPesquisaProdutoItemContainer() {
    return "SELECT /*PRG #8209*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.PRODUTO P\n"
           " WHERE EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
           "                WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
           "                  AND OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)\n"
           " ORDER BY P.CODIGO_PRODUTO";
}

namespace {

// `coluna` enters the SQL unchecked, so pass only literals. Both prices get the alias "Valor
// Unitário", which lets the caller read either search the same way.
std::string itemContainerPesquisaValor(const char* coluna) {
    return std::string("SELECT /*PRG #8209*/ OI.") + coluna +
           " \"Valor Unitário\", P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\n"
           "   AND OI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
           "   AND OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY OI.ID_ORDEM_VENDA_ITEM";
}

} // namespace

std::string SelectPesquisaValorItemContainer() {
    return itemContainerPesquisaValor("VALOR_UNITARIO");
}

std::string SelectPesquisaValorFobItemContainer() {
    return itemContainerPesquisaValor("VALOR_UNITARIO_FOB");
}

std::string SelectDescricaoProdutoItemContainer() {
    return "SELECT /*PRG #8209*/ DESCRICAO FROM NOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

// The (+) on ID_IDIOMA matters as much as the one on the product: without it, an item lacking a
// description in that language would disappear.
std::string SelectDadosItemOrdemVendaContainer() {
    return "SELECT /*PRG #8209*/ OI.SEQUENCIAL_PRODUTO, OI.TIPO_UNIDADE, OI.VALOR_UNITARIO,\n"
           "       OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, PP.DESCRICAO DESCRICAO_IDIOMA\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P, NOVRA_VEN.PRODUTO_PCP PP\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\n"
           "   AND PP.SEQUENCIAL_PRODUTO(+) = OI.SEQUENCIAL_PRODUTO\n"
           "   AND PP.ID_IDIOMA(+) = :ID_IDIOMA\n"
           "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
           "   AND OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY OI.ID_ORDEM_VENDA_ITEM";
}

std::string SelectValorCampoItemOrdemVenda(const std::string& campo) {
    // Upper-casing comes first so that any case passes the check, and the checked copy, not
    // `campo`, is what goes into the statement.
    const std::string coluna = rtl::UpperCase(campo);
    if (coluna != "VALOR_UNITARIO" && coluna != "VALOR_UNITARIO_FOB")
        throw rtl::Error("Coluna do item da ordem de venda não permitida: " + campo);
    // COUNT without GROUP BY returns one row even when nothing matches, with 0. A null :VALOR
    // equals nothing and also counts 0.
    return "SELECT /*PRG #8209*/ COUNT(1) QUANTIDADE\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.PRODUTO P\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\n"
           "   AND OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
           "   AND OI." +
           coluna + " = :VALOR";
}

} // namespace exportorders
