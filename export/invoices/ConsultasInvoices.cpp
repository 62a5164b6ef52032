// The invoice rows' statements.
#include "export/invoices/ConsultasInvoices.h"

#include <array>

namespace exportorders {

namespace {

// The stored columns of an invoice row, in the order its writes carry them.
constexpr std::array<const char*, 38> colunasInvoiceOrdem = {
    "ID_INVOICE",
    "NUMERO_INVOICE",
    "ID_ORDEM_VENDA",
    "NUMERO_RESERVA",
    "NOME_NAVIO",
    "DEAD_LINE_CARGA",
    "NUMERO_BL",
    "DATA_BL",
    "DATA_EXPECTATIVA_SAIDA",
    "DATA_EXPECTATIVA_CHEGADA",
    "DADOS_BANCO",
    "NUMERO_CONTRATO",
    "DATA_TAXA_CAMBIO",
    "VALOR_TAXA_CAMBIO",
    "BANCO_CO_RESPONSAVEL",
    "NUMERO_SD",
    "NUMERO_RE",
    "MODO_TRANSPORTE",
    "ID_COMPANHIA_TRANSPORTE",
    "PORTO_ORIGEM",
    "PORTO_DESTINO",
    "OBSERVACAO",
    "DATA_SD",
    "DATA_AVERBACAO_SD",
    "DATA_APROVACAO_DOCUMENTO",
    "DATA_ASSINATURA_DOCUMENTO",
    "CODIGO_EMPRESA_FATURAMENTO",
    "DEAD_LINE_DRAFT",
    "PERCENTUAL_COMISSAO",
    "TIPO_COMISSAO",
    "DADOS_BANCO_COMISSAO",
    "CODIGO_AGENTE",
    "TIPO_DECLARACAO_EXP",
    "NUMERO_DECLARACAO_EXP",
    "DATA_DECLARACAO_EXP",
    "DATA_ENTREGA_DOCUMENTO",
    "VALOR_PREVISTO",
    "NUMERO_RUC",
};

} // namespace

// Builds the column list and the value list in one pass, so position n of one always matches
// position n of the other: "ID_INVOICE, NUMERO_INVOICE" beside ":ID_INVOICE, :NUMERO_INVOICE". A
// column is added by extending colunasInvoiceOrdem, and the update then follows.
std::string InsertInvoiceOrdem() {
    std::string colunas;
    std::string valores;
    // The array's declared size has to equal the number of names listed. A larger size would leave
    // null pointers at the end, which std::string cannot be built from.
    for (const char* coluna : colunasInvoiceOrdem) {
        // Taken before colunas grows, because both appends below need the answer; testing colunas
        // after the first append would put a comma before the first value.
        const bool primeira = colunas.empty();
        colunas += (primeira ? "" : ", ") + std::string(coluna);
        valores += (primeira ? ":" : ", :") + std::string(coluna);
    }
    return "INSERT /*PROG# 7313*/ INTO NOVRA_VEN.INVOICE (" + colunas + ")\nVALUES (" + valores + ")";
}

// Sets the same columns as the insert, the key among them, and finds the row by the separate old
// key. ID_SITUACAO_INVOICE is not in the list, so saving an invoice leaves its stored situation
// alone.
std::string ModifyInvoiceOrdem() {
    std::string pares;
    for (const char* coluna : colunasInvoiceOrdem)
        pares += (pares.empty() ? "" : ",\n       ") + std::string(coluna) + " = :" + coluna;
    return "UPDATE /*PROG# 7313*/ NOVRA_VEN.INVOICE\n   SET " + pares +
           "\n WHERE ID_INVOICE = :OLD_ID_INVOICE";
}

std::string DeleteInvoiceOrdem() {
    return "DELETE /*PROG# 7313*/ FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :OLD_ID_INVOICE";
}

// The subquery picks the order's greatest key first and the joins apply afterwards, so a latest
// invoice without a company or port gives no row instead of falling back to an earlier one. An
// order without invoices also gives none, since MAX is then null. DECODE yields null for a mode
// other than M, A or R.
std::string SelectTransporteUltimaInvoice() {
    return "SELECT /*PRG# 7313*/ I.MODO_TRANSPORTE, I.ID_COMPANHIA_TRANSPORTE, I.PORTO_ORIGEM, "
           "I.PORTO_DESTINO,\n"
           "       I.DADOS_BANCO, I.BANCO_CO_RESPONSAVEL,\n"
           "       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário')"
           " DESC_MODO_TRANSPORTE,\n"
           "       CT.DESCRICAO COMPANHIA, PO.DESCRICAO DESC_PORTO_ORIGEM, PD.DESCRICAO DESC_PORTO_DESTINO\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.COMPANHIA_TRANSPORTE CT, NOVRA_VEN.PORTO PO,"
           " NOVRA_VEN.PORTO PD\n"
           " WHERE CT.ID_COMPANHIA_TRANSPORTE = I.ID_COMPANHIA_TRANSPORTE\n"
           "   AND PO.SEQUENCIAL_PORTO = I.PORTO_ORIGEM AND PD.SEQUENCIAL_PORTO = I.PORTO_DESTINO\n"
           "   AND I.ID_INVOICE = (SELECT MAX(I2.ID_INVOICE) FROM NOVRA_VEN.INVOICE I2\n"
           "                        WHERE I2.ID_ORDEM_VENDA = :id_ordem_venda)";
}

// The outer join keeps a billed container even when the order's agent has no commission history;
// its H columns are then null. A null commission type fails the <> 'S' test just as 'S' does, so
// both types must be filled. Rows repeat per container and history entry, newest first, and Oracle
// puts null dates ahead of the others in a descending sort.
std::string SelectVerificaPedFaturado() {
    return "SELECT /*PROG# 7313*/ H.LIBEROU_COMISSAO_BLOQUEADA, H.ID_HISTORICO_CALCULO_COMISSAO,"
           " H.DATA_FECHAMENTO,\n"
           "       O.CODIGO_EMPRESA, O.ID_ORDEM_VENDA, C.SEQUENCIAL_PEDIDO\n"
           "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O,\n"
           "       NOVRA_FIN.HISTORICO_CALCULO_COMISSAO H\n"
           " WHERE I.ID_INVOICE = C.ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
           "   AND H.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE\n"
           "   AND C.ID_INVOICE = :id_invoice AND C.SITUACAO = 'F'\n"
           "   AND O.TIPO_COMISSAO <> 'S' AND I.TIPO_COMISSAO <> 'S'\n"
           "   AND O.CODIGO_EMPRESA = :codigo_empresa\n"
           " ORDER BY H.DATA DESC";
}

// Returns a row for each such container, so it suits an emptiness test rather than a count. Here
// the order's situation decides, not the container's as in SelectVerificaPedFaturado.
std::string SelectContainerPedidoFaturado() {
    return "SELECT /*PROG# 7313*/ C.ID_CONTAINER FROM NOVRA_VEN.CONTAINER C\n"
           " WHERE C.ID_INVOICE = :id_invoice\n"
           "   AND EXISTS (SELECT 1 FROM NOVRA_VEN.PEDIDO P\n"
           "                WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND P.SITUACAO = 'F')";
}

// The inner query first folds a container's product rows into one, so its freight and its invoice
// total are not repeated per product. Products of 10 x 100 and 5 x 200 in a container with freight
// 500 give VALOR_TOTAL 2000 and freight 500, where a flat join would count 1000. The outer NVLs
// turn the null sums of an invoice without containers into 0.
std::string SelectTotalInvoiceContainers() {
    return "SELECT /*PRG# 7313*/ NVL(SUM(V.VALOR_TOTAL), 0) VALOR_TOTAL, NVL(SUM(V.VALOR_TOTAL_NF), 0)"
           " VALOR_TOTAL_NF,\n"
           "       NVL(DECODE(:utiliza_valor_base_fob, 1, SUM(V.VALOR_FRETE_ITEM),"
           " SUM(V.VALOR_FRETE_CONTAINER)), 0) VALOR_FRETE\n"
           "  FROM (SELECT C.ID_CONTAINER, C.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA,\n"
           "               C.VALOR_FRETE VALOR_FRETE_CONTAINER, NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL_NF,\n"
           "               SUM(CP.QUANTIDADE * CP.VALOR) VALOR_TOTAL,\n"
           "               SUM(CP.QUANTIDADE * CP.VALOR_FRETE) VALOR_FRETE_ITEM\n"
           "          FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_MAT.NOTA_SAIDA N\n"
           "         WHERE CP.ID_CONTAINER(+) = C.ID_CONTAINER AND N.SEQUENCIAL_PEDIDO(+) = "
           "C.SEQUENCIAL_PEDIDO\n"
           "           AND C.ID_INVOICE = :id_invoice\n"
           "         GROUP BY C.ID_CONTAINER, C.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, C.VALOR_FRETE,"
           " N.VALOR_TOTAL) V";
}

// The raise and the reading of the raised value are one unit of the connection: no other station's
// raise can come between them, so the value read is this station's own.
std::string BlocoIncrementaNumeroInvoice() {
    // NVL makes the first number 1 when the counter is still null. For a company without a
    // parameter row the UPDATE changes nothing and the SELECT INTO then raises no-data-found, so
    // the caller gets an error and not an empty number. The COMMIT ends the session's whole
    // transaction, so other pending work on the connection is committed with it.
    return "BEGIN /*PROG# 7313*/\n"
           "  UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           "     SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1\n"
           "   WHERE CODIGO_EMPRESA = :codigo_empresa;\n"
           "  SELECT ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE INTO :ultimo_numero, :sufixo\n"
           "    FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa;\n"
           "  COMMIT;\n"
           "END;";
}

// No filter by order or company: a number is taken as soon as one invoice anywhere holds it.
std::string SelectNumeroInvoiceUsado() {
    return "SELECT /*PROG# 7313*/ I.ID_INVOICE FROM NOVRA_VEN.INVOICE I WHERE I.NUMERO_INVOICE = "
           ":numero_invoice";
}

// COUNT returns one row even for no containers, so read QUANTIDADE; testing for an empty result
// would not work here.
std::string SelectContainersInvoice() {
    return "SELECT /*PROG# 7313*/ COUNT(*) QUANTIDADE FROM NOVRA_VEN.CONTAINER C WHERE C.ID_INVOICE = "
           ":id_invoice";
}

// The key is already known to the caller; only whether a row comes back matters.
std::string SelectInvoiceGravada() {
    return "SELECT /*PROG# 7313*/ I.ID_INVOICE FROM NOVRA_VEN.INVOICE I WHERE I.ID_INVOICE = :id_invoice";
}

} // namespace exportorders
