// The container window's item statements: the item query, its writes, the sequence look-ups, the
// checks, the freight call and the id repair block.
#include "export/containers/ConsultasContainerItens.h"

namespace exportorders {

namespace {

// The columns Upd_ContainerProduto writes, in the item's order.
constexpr const char* colunasItemContainerJanela[] = {
    "ID_CONTAINER",
    "SEQUENCIAL_PRODUTO",
    "TIPO_UNIDADE",
    "QUANTIDADE",
    "VALOR",
    "VALOR_UNITARIO_FOB",
    "VALOR_FRETE",
    "QUANTIDADE_EXPEDIDO",
    "PESO_EXPEDIDO",
    "PERMITE_CARREGAR_PRODUCAO_DIA",
    "DESATIVAR_CONTRATO",
    "DESATIVAR_TOLERANCIA_EXPEDICAO",
    "SEQUENCIA_EMBARQUE",
    "CODIGO_EMPRESA",
    "VALOR_DESCONTO_TRANSFERENCIA",
    "PESO_BRUTO_EXPEDIDO",
    "DESCRICAO_CLIENTE",
    "NUMERO_RE",
    "DRAWBACK",
    "LOCAL_EXPEDICAO",
};

// The rows of the container the item query returns: every item before the release, only those of
// the shipping order after it.
constexpr const char* ramosItensContainer = "(C.USUARIO_LIBERACAO_EXPEDICAO IS NULL"
                                            " OR CP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)";

} // namespace

// One bind, :id_container, drives the whole query. Invoice and product are inner joins, so an item
// lacking either disappears from the list, while the (+) on EMPRESA keeps an item without a
// company and leaves its name null. The subquery for TOTAL_SEM_ID repeats the release condition of
// ramosItensContainer under the alias X; change both together, or the count stops matching the
// rows listed.
std::string SelectItensContainerJanela() {
    // The base quantity of the totals: the stuffed weight ('P') or units, else the planned quantity.
    const std::string base = "NVL(DECODE(CP.TIPO_UNIDADE, 'P', ROUND(CP.PESO_EXPEDIDO, 3),"
                             " ROUND(CP.QUANTIDADE_EXPEDIDO, 3)), CP.QUANTIDADE)";
    // For unit 'P', a weight of 12.3456 and a VALOR of 2, the base is 12.346 and VALOR_TOTAL is
    // 24.69. A stuffed amount of 0 is not null, so it gives a total of 0 and does not fall back to
    // QUANTIDADE. A null discount makes both transfer totals null. An item still without an id
    // shows 'Não' in CRITERIOS, since the comparison with a null id matches no row.
    return "SELECT /*PROG# 7313*/ CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA,"
           " CP.SEQUENCIA_EMBARQUE,\n"
           "       CP.SEQUENCIAL_PRODUTO, CP.TIPO_UNIDADE, CP.QUANTIDADE, CP.VALOR, "
           "CP.SEQUENCIAL_ITEM_PEDIDO,\n"
           "       CP.VALOR_UNITARIO_FOB, CP.VALOR_FRETE,\n"
           "       ROUND(CP.QUANTIDADE_EXPEDIDO, 3) QUANTIDADE_EXPEDIDO, ROUND(CP.PESO_EXPEDIDO, 3)"
           " PESO_EXPEDIDO,\n"
           "       ROUND(CP.PESO_BRUTO_EXPEDIDO, 3) PESO_BRUTO_EXPEDIDO, CP.PERMITE_CARREGAR_PRODUCAO_DIA,\n"
           "       CP.DESATIVAR_CONTRATO, CP.DESATIVAR_TOLERANCIA_EXPEDICAO, "
           "CP.VALOR_DESCONTO_TRANSFERENCIA,\n"
           "       CP.DESCRICAO_CLIENTE, CP.NUMERO_RE, CP.DRAWBACK, CP.LOCAL_EXPEDICAO,\n"
           "       I.ID_INVOICE, I.ID_ORDEM_VENDA,\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,"
           " SUBSTR(NOVRA_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,\n"
           "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
           "       ROUND(" +
           base + " * CP.VALOR, 2) VALOR_TOTAL,\n       ROUND(" + base +
           " * CP.VALOR_UNITARIO_FOB, 2) VALOR_TOTAL_FOB,\n       ROUND(" + base +
           " * (CP.VALOR - CP.VALOR_DESCONTO_TRANSFERENCIA), 2) VALOR_TOTAL_TRANSFERENCIA,\n       ROUND(" +
           base +
           " * (CP.VALOR_UNITARIO_FOB - CP.VALOR_DESCONTO_TRANSFERENCIA), 2)"
           " VALOR_TOTAL_FOB_TRANSFERENCIA,\n"
           "       DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\n"
           "       DECODE(CP.LOCAL_EXPEDICAO, 'L', 'Local', 'Terceiro') DESCRICAO_LOCAL_EXPEDICAO,\n"
           "       DECODE((SELECT COUNT(*) FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\n"
           "                WHERE CE.ID_CONTAINER_PRODUTO = CP.ID_CONTAINER_PRODUTO), 0, 'Não', 'Sim')"
           " CRITERIOS,\n"
           "       (SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO X, NOVRA_VEN.PRODUTO XP\n"
           "         WHERE X.ID_CONTAINER = CP.ID_CONTAINER AND X.ID_CONTAINER_PRODUTO IS NULL\n"
           "           AND XP.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
           "           AND (C.USUARIO_LIBERACAO_EXPEDICAO IS NULL OR X.SEQUENCIAL_PEDIDO = "
           "C.SEQUENCIAL_PEDIDO))"
           " TOTAL_SEM_ID\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I,"
           " NOVRA_VEN.PRODUTO P,\n"
           "       NOVRA_FIS.EMPRESA E\n"
           " WHERE CP.ID_CONTAINER = :id_container AND C.ID_CONTAINER = CP.ID_CONTAINER\n"
           "   AND I.ID_INVOICE = C.ID_INVOICE AND P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO\n"
           "   AND E.CODIGO_EMPRESA(+) = CP.CODIGO_EMPRESA\n"
           "   AND " +
           std::string(ramosItensContainer) +
           "\n"
           " ORDER BY CP.ID_CONTAINER, CP.SEQUENCIA_EMBARQUE, CP.CODIGO_EMPRESA";
}

// The caller supplies the id as a bind; the statement draws none from the sequence.
// SEQUENCIA_EMBARQUE goes in as bound, without the default of 1 that the update gives it.
std::string InsertItemContainerJanela() {
    std::string colunas = "ID_CONTAINER_PRODUTO";
    std::string valores = ":ID_CONTAINER_PRODUTO";
    // Both lists grow in the same pass, which keeps each column facing its own bind: after the
    // first one they read "ID_CONTAINER_PRODUTO, ID_CONTAINER" and ":ID_CONTAINER_PRODUTO,
    // :ID_CONTAINER". A column added to the array reaches the insert and the update alike, and its
    // bind must then be set for both.
    for (const char* coluna : colunasItemContainerJanela) {
        colunas += std::string(", ") + coluna;
        valores += std::string(", :") + coluna;
    }
    return "INSERT /*PROG# 7313*/ INTO NOVRA_VEN.CONTAINER_PRODUTO\n  (" + colunas + ")\nVALUES\n  (" +
           valores + ")";
}

std::string ModifyItemContainerJanela() {
    std::string pares;
    // The std::string made from each array entry lets == compare text and + join it; on the bare
    // pointers neither would.
    for (const std::string coluna : colunasItemContainerJanela) {
        const std::string valor =
            coluna == "SEQUENCIA_EMBARQUE" ? "NVL(:SEQUENCIA_EMBARQUE, 1)" : ":" + coluna;
        // The separator goes before every pair but the first, so the SET list never ends in a
        // comma.
        pares += (pares.empty() ? "" : ",\n       ") + coluna + " = " + valor;
    }
    // The id is matched through its OLD_ bind and is not in the SET list, so an update cannot
    // change an item's key.
    return "UPDATE /*PROG# 7313*/ NOVRA_VEN.CONTAINER_PRODUTO\n   SET " + pares +
           "\n WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

// A null id equals nothing in SQL, so an item that has not been given one is not deleted here;
// BlocoGeraIdItensContainer has to run first.
std::string DeleteItemContainerJanela() {
    return "DELETE /*PROG# 7313*/ FROM NOVRA_VEN.CONTAINER_PRODUTO"
           " WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

// May return several rows, in no set order, when the company's items are spread over sequences; a
// null sequence counts as one of the distinct values.
std::string SelectSequenciaEmpresaContainer() {
    return "SELECT /*PRG #7312*/ DISTINCT SEQUENCIA_EMBARQUE FROM NOVRA_VEN.CONTAINER_PRODUTO\n"
           " WHERE ID_CONTAINER = :id_container AND CODIGO_EMPRESA = :codigo_empresa";
}

// Always one row: an empty container gives 1, and sequences 1, 2 and 5 give 6, so gaps are not
// filled.
std::string SelectProximaSequenciaContainer() {
    return "SELECT /*PRG #7312*/ NVL(MAX(NVL(SEQUENCIA_EMBARQUE, 0)), 0) + 1 PROXIMA\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :id_container";
}

std::string SelectEmpresaFaturamentoContainer() {
    return "SELECT /*PRG# 7313*/ I.CODIGO_EMPRESA_FATURAMENTO\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.CONTAINER C\n"
           " WHERE C.ID_CONTAINER = :id_container AND I.ID_INVOICE = C.ID_INVOICE";
}

// Only the presence of a row matters: none means the product is not in the order, and a product on
// two order lines gives two.
std::string SelectProdutoNaOrdemContainer() {
    return "SELECT /*PRG# 7313*/ 1 FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
           " WHERE ID_ORDEM_VENDA = :id_ordem_venda AND SEQUENCIAL_PRODUTO = :sequencial_produto";
}

// One row per item, so a company can repeat. Items with a null company are not reported, because
// <> against null is never true; a code missing from EMPRESA still comes back, with a null name.
std::string SelectSequenciaOutraEmpresa() {
    return "SELECT /*PRG# 7313*/ CP.CODIGO_EMPRESA, E.RAZAO_SOCIAL\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_FIS.EMPRESA E\n"
           " WHERE CP.ID_CONTAINER = :id_container AND CP.SEQUENCIA_EMBARQUE = :sequencia_embarque\n"
           "   AND CP.CODIGO_EMPRESA <> :codigo_empresa AND E.CODIGO_EMPRESA(+) = CP.CODIGO_EMPRESA\n"
           " ORDER BY CP.CODIGO_EMPRESA";
}

// The block has no COMMIT and no exception handler of its own, so an error raised by the procedure
// reaches the caller.
std::string BlocoRateioFreteItem() {
    return "BEGIN /*PROG# 7313*/\n"
           "  NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container,"
           " :id_container_produto);\n"
           "END;";
}

// Rows are found by ROWID because they have no key yet. Criteria follow an item only when it is
// the sole one of its product and company: with two such items V_ITENS is 2 on both passes, each
// gets an id and the criteria stay unlinked. A null company counts 0 and links nothing either. The
// COMMIT also ends whatever transaction the caller had open. Run again, the loop finds no rows, so
// criteria left behind are not retried.
std::string BlocoGeraIdItensContainer() {
    return "DECLARE /*PROG# 7313*/\n"
           "  V_ID    NUMBER;\n"
           "  V_ITENS NUMBER;\n"
           "BEGIN\n"
           "  FOR R IN (SELECT ROWID LINHA, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA\n"
           "              FROM NOVRA_VEN.CONTAINER_PRODUTO\n"
           "             WHERE ID_CONTAINER = :id_container AND ID_CONTAINER_PRODUTO IS NULL) LOOP\n"
           "    SELECT NOVRA_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL INTO V_ID FROM DUAL;\n"
           "    UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET ID_CONTAINER_PRODUTO = V_ID WHERE ROWID = R.LINHA;\n"
           "    SELECT COUNT(*) INTO V_ITENS FROM NOVRA_VEN.CONTAINER_PRODUTO\n"
           "     WHERE ID_CONTAINER = :id_container AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\n"
           "       AND CODIGO_EMPRESA = R.CODIGO_EMPRESA;\n"
           "    IF V_ITENS = 1 THEN\n"
           "      UPDATE NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER SET ID_CONTAINER_PRODUTO = V_ID\n"
           "       WHERE ID_CONTAINER = :id_container AND ID_CONTAINER_PRODUTO IS NULL\n"
           "         AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO AND CODIGO_EMPRESA = R.CODIGO_EMPRESA;\n"
           "    END IF;\n"
           "  END LOOP;\n"
           "  COMMIT;\n"
           "END;";
}

// Shows what the id block could not link. The outer join keeps criteria whose product no longer
// exists; their null code sorts last.
std::string SelectCriteriosSemItem() {
    return "SELECT /*PROG# 7313*/ P.CODIGO_PRODUTO, CE.CODIGO_EMPRESA\n"
           "  FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER CE, NOVRA_VEN.PRODUTO P\n"
           " WHERE CE.ID_CONTAINER = :id_container AND CE.ID_CONTAINER_PRODUTO IS NULL\n"
           "   AND P.SEQUENCIAL_PRODUTO(+) = CE.SEQUENCIAL_PRODUTO\n"
           " ORDER BY P.CODIGO_PRODUTO, CE.CODIGO_EMPRESA";
}

} // namespace exportorders
