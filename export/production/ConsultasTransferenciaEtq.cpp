// The statements of the label transfer window.
#include "export/production/ConsultasTransferenciaEtq.h"

namespace exportorders {

namespace {

// The pre-payment condition a payment-order item OPI of the order OV passes.
constexpr const char* kCondicaoPrePagamentoEtq =
    "   AND ((NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(OV.ID_ORDEM_VENDA) = 1\n"
    "         AND NVL(OV.PRE_PAGAMENTO, 'P') = 'P' AND OPI.ID_ORDEM_PAGAMENTO IS NOT NULL\n"
    "         AND OPI.TIPO = 'A')\n"
    "        OR NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(OV.ID_ORDEM_VENDA) = 0\n"
    "        OR NVL(OV.PRE_PAGAMENTO, 'P') = 'F')\n";

} // namespace

// A box without an order counts as the origin's: with origin 10, boxes with a null order or order
// 10 move, one of order 12 stays. Null EXPEDIDO and CANCELADO count as 0. The tests sit in the
// update itself, so a box changed after it was read is left alone and the row count shows it.
std::string UpdateTransferenciaEtq() {
    return "UPDATE /*PRG #8169*/ NOVRA_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO\n"
           " WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
           "   AND NVL(ID_ORDEM_VENDA, :ID_ORDEM_VENDA_ORIGEM) = :ID_ORDEM_VENDA_ORIGEM\n"
           "   AND NVL(EXPEDIDO, 0) = 0 AND NVL(CANCELADO, 0) = 0";
}

std::string SelectVerificaTransfEmpresaEtq() {
    return "SELECT /*PRG #8169*/ 1 FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
           " WHERE id_ordem_venda = :id_ordem_venda AND codigo_empresa = :codigo_empresa";
}

// A product that is on two items of the order comes back twice, and the rows have no set order.
std::string SelectProdutosOrdemDestinoEtq() {
    return "SELECT /*PRG #8169*/ P.codigo_produto\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM I, NOVRA_VEN.PRODUTO P\n"
           " WHERE P.sequencial_produto = I.sequencial_produto AND I.id_ordem_venda = :id_ordem_venda";
}

std::string SelectValidaFormaPgtoEtq() {
    // The outer join keeps an order without payment items, which can still pass when the check is
    // off or PRE_PAGAMENTO is 'F'.
    std::string sql = "SELECT /*PRG #8169*/ OV.ID_ORDEM_VENDA, NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO,\n"
                      "       OPI.ID_ORDEM_PAGAMENTO, OPI.TIPO\n"
                      "  FROM NOVRA_VEN.ORDEM_VENDA OV, NOVRA_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"
                      " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
                      "   AND OPI.ID_ORDEM_VENDA(+) = OV.ID_ORDEM_VENDA\n";
    // The condition opens with AND and ends with a line break, so it must follow a WHERE clause,
    // and both halves must use the aliases OV and OPI.
    sql += kCondicaoPrePagamentoEtq;
    // Payment items that hang on an invoice are reached here. With the check on and 'P', an
    // advance linked just to an invoice fails the first half and passes this one. UNION ALL
    // removes no duplicates, so the existence of a row is what counts.
    sql += "UNION ALL\n"
           "SELECT OV.ID_ORDEM_VENDA, NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, OPI.ID_ORDEM_PAGAMENTO,\n"
           "       OPI.TIPO\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA OV, NOVRA_VEN.INVOICE I, NOVRA_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"
           " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA\n"
           "   AND OPI.ID_INVOICE = I.ID_INVOICE\n";
    sql += kCondicaoPrePagamentoEtq;
    return sql;
}

std::string SelectValidaValorAdiantamentoEtq() {
    // Situation 'f' takes the produced quantity, anything else, null included, the quantity to
    // produce. With 'f', 100 produced of 120 planned, a price of 2.50 and 30 percent, the value is
    // 250 and the advance 75. Without a payment form the percentage is 0 and so is the advance.
    // The inner query names the value once for the outer one to use twice. The text follows the
    // session's separators and turns into # signs from 10 million up.
    return "SELECT /*prg #7313*/ X.codigo_produto, X.quantidade, X.valor_total, X.percentual_adiantamento,\n"
           "       ROUND(X.valor_total * X.percentual_adiantamento / 100, 2) total_item_adiantamento,\n"
           "       TO_CHAR(ROUND(X.valor_total * X.percentual_adiantamento / 100, 2), '9G999G990D99')\n"
           "         total_item_masc\n"
           "  FROM (SELECT P.codigo_produto,\n"
           "               DECODE(T.situacao, 'f', T.quantidade_produzida, T.quantidade_produzir) "
           "quantidade,\n"
           "               DECODE(T.situacao, 'f', T.quantidade_produzida, T.quantidade_produzir)\n"
           "                 * I.valor_unitario valor_total,\n"
           "               NVL(F.percentual_adiantamento, 0) percentual_adiantamento\n"
           "          FROM NOVRA_PCP.ITEM_TABELA_PCP T, NOVRA_VEN.ORDEM_VENDA_ITEM I, NOVRA_VEN.ORDEM_VENDA "
           "OV,\n"
           "               NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO F, NOVRA_VEN.PRODUTO P\n"
           "         WHERE T.id_ordem_venda = :id_ordem_venda\n"
           "           AND T.sequencial_produto = :sequencial_produto\n"
           "           AND I.id_ordem_venda = T.id_ordem_venda\n"
           "           AND I.sequencial_produto = T.sequencial_produto\n"
           "           AND OV.id_ordem_venda = T.id_ordem_venda\n"
           "           AND F.id_forma_pagamento_exportacao(+) = OV.id_forma_pagamento_exportacao\n"
           "           AND P.sequencial_produto = T.sequencial_produto) X\n"
           " ORDER BY X.codigo_produto";
}

std::string SelectValidaValorAdPagoEtq() {
    // SUM over no rows is null, not 0, and so is its text; the caller has to treat null as nothing
    // paid.
    return "SELECT /*PRG #8169*/ SUM(valor_vinculado) total_valor_vinculado,\n"
           "       TO_CHAR(SUM(valor_vinculado), '9G999G990D99') total_mascara\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM\n"
           " WHERE tipo = 'A' AND id_ordem_venda = :id_ordem_venda";
}

std::string SelectPesquisaOrdemDestinoEtq() {
    // A null origin would make the comparison unknown for each order and leave the search empty,
    // so it has to be bound.
    return "SELECT /*PRG #8169*/ id_ordem_venda \"Código\", descricao \"Descrição\",\n"
           "       numero_referencia_frigorifico \"N° Ref Frigorífico\",\n"
           "       numero_referencia_cliente \"N° Ref Cliente.\", shipping_marks \"Shipping Marks\"\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA\n"
           " WHERE id_ordem_venda <> :ID_ORDEM_VENDA_ORIGEM\n"
           " ORDER BY descricao";
}

std::string SelectPesquisaProdutoEtq() {
    return "SELECT /*PRG #8169*/ codigo_produto \"Código\", descricao \"Descrição\"\n"
           "  FROM NOVRA_VEN.PRODUTO";
}

} // namespace exportorders
