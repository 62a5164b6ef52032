// The statements of the order's discounts.
#include "export/containers/ConsultasDescontos.h"

namespace exportorders {

namespace {

// Titles reach an invoice through the orders of its containers.
constexpr const char* kTituloDaInvoiceDesconto =
    "   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND C.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n";

} // namespace

// VALOR_MOEDA_NACIONAL is computed on reading and is no part of the writes below: 100 at a rate of
// 5.2 reads as 520, and a null value or rate gives null. NUMERO_INVOICE and NUMERO_TITULO likewise
// come from the joined tables; only their keys are stored in the discount.
std::string SelectDescontosOrdem() {
    return "SELECT /*PROG# 7313*/ D.ID_ORDEM_VENDA_DESCONTO, D.ID_ORDEM_VENDA, D.ID_INVOICE, "
           "I.NUMERO_INVOICE,\n"
           "       D.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, D.VALOR, D.DATA_TAXA_CAMBIO,\n"
           "       D.VALOR_TAXA_CAMBIO, D.VALOR * D.VALOR_TAXA_CAMBIO VALOR_MOEDA_NACIONAL, D.MOTIVO\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_DESCONTO D, NOVRA_VEN.INVOICE I, NOVRA_FIN.TITULO_RECEBER T\n"
           " WHERE I.ID_INVOICE = D.ID_INVOICE\n"
           "   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
           "   AND D.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY D.ID_ORDEM_VENDA_DESCONTO";
}

// TRUNC cuts the time, so a rate date of 14:30 is stored as midnight of the same day, the form
// SelectTaxaDescontoOrdem also returns.
std::string InsertDescontoOrdem() {
    return "INSERT /*PROG# 7313*/ INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO\n"
           "  (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR,\n"
           "   DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, MOTIVO)\n"
           "VALUES\n"
           "  (:ID_ORDEM_VENDA_DESCONTO, :ID_ORDEM_VENDA, :ID_INVOICE, :SEQUENCIAL_TITULO_RECEBER, :VALOR,\n"
           "   TRUNC(:DATA_TAXA_CAMBIO), :VALOR_TAXA_CAMBIO, :MOTIVO)";
}

// Because the key itself is among the written columns, the row has to be found by the value it had
// when read; the new key would miss it after a change.
std::string UpdateDescontoOrdem() {
    return "UPDATE /*PROG# 7313*/ NOVRA_VEN.ORDEM_VENDA_DESCONTO\n"
           "   SET ID_ORDEM_VENDA_DESCONTO = :ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA = :ID_ORDEM_VENDA,\n"
           "       ID_INVOICE = :ID_INVOICE, SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,\n"
           "       VALOR = :VALOR, DATA_TAXA_CAMBIO = TRUNC(:DATA_TAXA_CAMBIO),\n"
           "       VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO, MOTIVO = :MOTIVO\n"
           " WHERE ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO";
}

std::string DeleteDescontoOrdem() {
    return "DELETE /*PROG# 7313*/ FROM NOVRA_VEN.ORDEM_VENDA_DESCONTO\n"
           " WHERE ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO";
}

// Selecting from DUAL gives exactly one row. Rate and day come from the same statement and the
// server clock, so they belong together whatever the workstation's date is. A rate of 0 means that
// the index has no value for today.
std::string SelectTaxaDescontoOrdem() {
    return "SELECT /*PROG# 7313*/ NVL(NOVRA_FIN.VALOR_INDICE(:codigo_indice, TRUNC(SYSDATE)), 0)"
           " VALOR_TAXA_CAMBIO,\n"
           "       TRUNC(SYSDATE) DATA_TAXA_CAMBIO\n"
           "  FROM DUAL";
}

// The order is part of the condition, so the same number in another order is not found.
std::string SelectInvoiceDescontoOrdem() {
    return "SELECT /*PROG# 7313*/ I.ID_INVOICE\n"
           "  FROM NOVRA_VEN.INVOICE I\n"
           " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda AND I.NUMERO_INVOICE = :numero_invoice";
}

// The path runs from title to relationship, to shipping order, to container, to invoice. There is
// no DISTINCT: if two containers of the invoice share one order, a title of that order comes back
// twice, side by side because of the sort. A caller must not take the number of rows for the
// number of titles.
std::string SelectTituloDescontoOrdem() {
    return std::string("SELECT /*PROG# 7313*/ T.SEQUENCIAL_TITULO_RECEBER\n"
                       "  FROM NOVRA_FIN.TITULO_RECEBER T, NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                       " NOVRA_VEN.CONTAINER C\n"
                       " WHERE T.NUMERO_TITULO = :numero_titulo AND C.ID_INVOICE = :id_invoice\n") +
           kTituloDaInvoiceDesconto + " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";
}

// The quoted aliases keep their case and accents in the result's column names.
std::string SelectPesquisaInvoiceDesconto() {
    return "SELECT /*PROG# 7313*/ I.NUMERO_INVOICE \"Invoice\", I.NUMERO_RESERVA \"Reserva\","
           " I.NOME_NAVIO \"Navio\",\n"
           "       I.NUMERO_BL \"No. BL\"\n"
           "  FROM NOVRA_VEN.INVOICE I\n"
           " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY I.NUMERO_INVOICE";
}

// Takes the typed invoice number with its order and not the invoice key, hence the extra join to
// INVOICE compared with SelectTituloDescontoOrdem. As there, a title is repeated for each
// container that reaches it.
std::string SelectPesquisaTituloDesconto() {
    return std::string("SELECT /*PROG# 7313*/ T.NUMERO_TITULO \"Número\", T.DATA_EMISSAO \"Emissão\",\n"
                       "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\"\n"
                       "  FROM NOVRA_FIN.TITULO_RECEBER T, NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                       " NOVRA_VEN.CONTAINER C,\n"
                       "       NOVRA_VEN.INVOICE I\n"
                       " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda AND I.NUMERO_INVOICE = :numero_invoice\n"
                       "   AND C.ID_INVOICE = I.ID_INVOICE\n") +
           kTituloDaInvoiceDesconto + " ORDER BY T.NUMERO_TITULO";
}

} // namespace exportorders
