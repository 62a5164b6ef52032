// The statements of the order window's bank data, requirement search, shipment closing and financial
// views.
#include "export/orders/ConsultasFinanceiro.h"

namespace exportorders {

// Builds the searches, the closing update and the read-only views of an order's money; only the
// update changes data. The payment order list supplies the ID_ORDEM_PAGAMENTO that the movement,
// invoice and contract details take along with the sales order's id, and contract rows point back
// to invoice rows through ID_ORDEM_PAGAMENTO_ITEM. Where a figure depends on another, the
// statement nests selects, because Oracle cannot reuse a column alias at the level that defines
// it. Outer joins to banks, currencies and accounts keep a financial row visible when that
// reference is absent.
std::string SelectPesquisaBancoFinanceiro() {
    return "SELECT /*PRG# 7313*/ CODIGO_BANCO \"Código\", NOME \"Nome\"\n"
           "  FROM NOVRA_FIN.BANCO";
}

// With doBanco the caller must bind :CODIGO_BANCO; without it the text has no parameter and lists
// the notes of every bank. The first piece is made a std::string because two character pointers
// cannot be joined with +.
std::string SelectPesquisaObsBancoFinanceiro(bool doBanco) {
    // The list shows just the first 250 characters of a note; SelectObsBancoFinanceiro reads the
    // full text.
    return std::string(
               "SELECT /*PRG# 7313*/ CODIGO_BANCO \"Banco\", SUBSTR(OBSERVACAO, 1, 250) \"Observação\"\n"
               "  FROM NOVRA_VEN.ORDEM_VENDA_OBS_BANCO") +
           (doBanco ? "\n WHERE CODIGO_BANCO = :CODIGO_BANCO" : "");
}

// The choices are the texts already entered on orders. DISTINCT works on the shortened text, so
// two entries that agree in their first 250 characters appear as one.
std::string SelectPesquisaBancoCoResponsavelFinanceiro() {
    return "SELECT /*PRG# 7313*/ DISTINCT SUBSTR(BANCO_EXTERIOR, 1, 250) \"Observação\"\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA\n"
           " WHERE BANCO_EXTERIOR IS NOT NULL";
}

// As with the bank notes, the text is cut to 250 characters for the list; the chosen code then
// gives access to the whole text through SelectObservacaoExigenciaFinanceiro.
std::string SelectPesquisaExigenciaFinanceiro() {
    return "SELECT /*PRG# 7313*/ ID_ORDEM_VENDA_EXIGENCIA \"Código\", SUBSTR(OBSERVACAO, 1, 250)"
           " \"Observação\"\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_EXIGENCIA";
}

// A bank may have several notes, and the key order makes the first row the one with the lowest key
// each time.
std::string SelectObsBancoFinanceiro() {
    return "SELECT OBSERVACAO FROM NOVRA_VEN.ORDEM_VENDA_OBS_BANCO\n"
           " WHERE CODIGO_BANCO = :CODIGO_BANCO\n"
           " ORDER BY ID_ORDEM_VENDA_OBS_BANCO";
}

std::string SelectObservacaoExigenciaFinanceiro() {
    return "SELECT OBSERVACAO FROM NOVRA_VEN.ORDEM_VENDA_EXIGENCIA\n"
           " WHERE ID_ORDEM_VENDA_EXIGENCIA = :ID_ORDEM_VENDA_EXIGENCIA";
}

// Date, user and status are written in one statement so that they change together. There is no
// COMMIT here, so the change belongs to the caller's transaction, and an unknown order id updates
// no row without raising an error.
std::string UpdateEncerramentoExpedicao() {
    return "UPDATE /*PROG #7313*/ NOVRA_VEN.ORDEM_VENDA\n"
           "   SET DATA_CONCLUSAO_EXPEDICAO = :DATA, USUARIO_CONCLUSAO_EXPEDICAO = :USUARIO,\n"
           "       SITUACAO_CONCLUSAO_EXPEDICAO = :SITUACAO\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

// The inner select works out each movement and the outer one subtracts: 1000 at a rate of 5.00 is
// originally 5000, and a settlement of 5100 gives a variation of 100. VALOR_LIQUIDADO is 0 until
// DATA_LIQUIDACAO is filled. VALOR_TOTAL_APLICADO is the total for the whole order repeated on
// each row, so it must not be summed over the rows. A movement without a contract is still listed,
// with null rate and converted values; one without an invoice is not, since the invoice ties it to
// the order.
std::string SelectContratoCambioFinanceiro() {
    // A movement's latest receipt is the one that settled it.
    return "SELECT V.*, ROUND(V.VALOR_LIQUIDACAO_MOEDA - V.VALOR_ORIGINAL, 2) VARIACAO_CAMBIO FROM (\n"
           "SELECT /*PRG# 7313*/ M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.DATA_MOVIMENTO, I.NUMERO_INVOICE, "
           "M.VALOR,\n"
           "       M.ADIANTAMENTO, C.NUMERO_CONTRATO, C.VALOR_CAMBIO VALOR_TAXA,\n"
           "       M.VALOR * C.VALOR_CAMBIO VALOR_REAIS, B.NOME NOME_BANCO,\n"
           "       (SELECT NVL(SUM(M2.VALOR), 0) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M2,"
           " NOVRA_VEN.INVOICE I2\n"
           "         WHERE I2.ID_INVOICE = M2.ID_INVOICE AND I2.ID_ORDEM_VENDA = :id_ordem_Venda)"
           " VALOR_TOTAL_APLICADO,\n"
           "       M.DATA_LIQUIDACAO, DECODE(M.DATA_LIQUIDACAO, NULL, 0, M.VALOR) VALOR_LIQUIDADO,\n"
           "       M.VALOR * C.VALOR_CAMBIO VALOR_ORIGINAL,\n"
           "       NOVRA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(\n"
           "           (SELECT MAX(R.SEQUENCIAL_RECEBIMENTO) FROM NOVRA_FIN.RECEBIMENTO_FATURA R\n"
           "             WHERE R.ID_MOVIMENTO_CONTRATO_CAMBIO = M.ID_MOVIMENTO_CONTRATO_CAMBIO))"
           " VALOR_LIQUIDACAO_MOEDA\n"
           "  FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, NOVRA_VEN.INVOICE I, NOVRA_FIN.CONTRATO_CAMBIO C,\n"
           "       NOVRA_FIN.BANCO B\n"
           " WHERE I.ID_INVOICE = M.ID_INVOICE AND I.ID_ORDEM_VENDA = :id_ordem_Venda\n"
           "   AND C.ID_CONTRATO_CAMBIO(+) = M.ID_CONTRATO_CAMBIO AND B.CODIGO_BANCO(+) = C.CODIGO_BANCO) V\n"
           " ORDER BY V.NUMERO_INVOICE, V.DATA_MOVIMENTO, V.ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// Selecting from DUAL with one subquery per figure gives exactly one row and keeps items, receipts
// and movements from multiplying each other. NVL turns missing figures into 0; a single null would
// make the totals null. A payment item with null CLASSE counts as an advance, 'S' counts as
// balance, and another class enters neither sum.
std::string SelectResumoFinanceiro() {
    // Example: estimated 10000 with 30 percent in advance gives 3000 planned advance and 7000
    // planned balance. With 2500 and 4000 received, 100 debited and 50 credited,
    // VALOR_SALDO_RECEBIDO is 3500, the amount still to come. VALOR_TOTAL_LIQUIDO is 9950, because
    // the advance cancels out and leaves the estimate net of movements, while
    // VALOR_TOTAL_LIQUIDO_OP is 6450, counting only what was received.
    return "SELECT R.*, R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_PREVISTO VALOR_SALDO_PREVISTO,\n"
           "       R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_RECEBIDO - R.VALOR_SLD_RECEBIDO"
           " VALOR_SALDO_RECEBIDO,\n"
           "       R.VALOR_ADTO_RECEBIDO + (R.VALOR_ESTIMADO_PREVISTO - R.VALOR_ADTO_RECEBIDO)"
           " - R.VALOR_MOV_DEBITO + R.VALOR_MOV_CREDITO VALOR_TOTAL_LIQUIDO,\n"
           "       R.VALOR_ADTO_RECEBIDO + R.VALOR_SLD_RECEBIDO - R.VALOR_MOV_DEBITO + R.VALOR_MOV_CREDITO"
           " VALOR_TOTAL_LIQUIDO_OP\n"
           "  FROM (SELECT E.VALOR_ESTIMADO_PREVISTO,\n"
           "               ROUND(E.VALOR_ESTIMADO_PREVISTO * E.PERCENTUAL_ADIANTAMENTO / 100, 2)"
           " VALOR_ADTO_PREVISTO,\n"
           "               E.VALOR_ADTO_RECEBIDO, E.VALOR_SLD_RECEBIDO, E.VALOR_MOV_DEBITO,"
           " E.VALOR_MOV_CREDITO\n"
           "          FROM (SELECT /*PRG# 7313*/\n"
           "                  NVL((SELECT SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO)"
           " FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
           "                        WHERE OI.ID_ORDEM_VENDA = :id_ordem_venda), 0) VALOR_ESTIMADO_PREVISTO,\n"
           "                  NVL((SELECT FP.PERCENTUAL_ADIANTAMENTO FROM NOVRA_VEN.ORDEM_VENDA O,\n"
           "                              NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\n"
           "                        WHERE FP.ID_FORMA_PAGAMENTO_EXPORTACAO = "
           "O.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
           "                          AND O.ID_ORDEM_VENDA = :id_ordem_venda), 0) PERCENTUAL_ADIANTAMENTO,\n"
           "                  NVL((SELECT SUM(IT.VALOR_VINCULADO) FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM IT\n"
           "                        WHERE IT.ID_ORDEM_VENDA = :id_ordem_venda AND NVL(IT.CLASSE, 'A') = 'A'),"
           " 0) VALOR_ADTO_RECEBIDO,\n"
           "                  NVL((SELECT SUM(IT.VALOR_VINCULADO) FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM IT\n"
           "                        WHERE IT.ID_ORDEM_VENDA = :id_ordem_venda AND IT.CLASSE = 'S'), 0)"
           " VALOR_SLD_RECEBIDO,\n"
           "                  NVL((SELECT SUM(PM.VALOR) FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO PM\n"
           "                        WHERE PM.ID_ORDEM_VENDA = :id_ordem_venda AND PM.TIPO_MOVIMENTO = 'D'), "
           "0)"
           " VALOR_MOV_DEBITO,\n"
           "                  NVL((SELECT SUM(PM.VALOR) FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO PM\n"
           "                        WHERE PM.ID_ORDEM_VENDA = :id_ordem_venda AND PM.TIPO_MOVIMENTO = 'C'), "
           "0)"
           " VALOR_MOV_CREDITO\n"
           "                  FROM DUAL) E) R";
}

// A payable without a currency is taken as national, and a foreign one is divided by the index:
// 5000 open at an index of 5 shows 1000. CF is joined without a condition, so ROWNUM = 1 is needed
// to avoid repeating each payable; it also means that an empty configuration table gives no rows.
// The name comes from the supplier and, failing that, from the client. VALOR_LIQUIDADO sums the
// settlements and is 0 when there are none.
std::string SelectTitulosPagarJurosContrato() {
    // The open value is the national one unless the payable was raised in another currency, which
    // the index of the day converts back.
    return "SELECT V.SEQUENCIAL_TITULO_PAGAR, V.ESPECIE, V.NUMERO_TITULO, V.NOME, V.CODIGO_EMPRESA, V.MOEDA,"
           " V.VALOR,\n"
           "       DECODE(V.CODIGO_MOEDA, V.MOEDA_NACIONAL, V.ABERTO_NACIONAL,\n"
           "              ROUND(V.ABERTO_NACIONAL / NOVRA_FIN.VALOR_INDICE(V.CODIGO_MOEDA, SYSDATE), 2))"
           " VALOR_ABERTO,\n"
           "       V.VALOR_LIQUIDADO\n"
           "  FROM (SELECT /*PRG# 7313*/ T.SEQUENCIAL_TITULO_PAGAR, T.ESPECIE, T.NUMERO_TITULO,\n"
           "               NVL(F.RAZAO_SOCIAL, CL.RAZAO_SOCIAL) NOME, T.CODIGO_EMPRESA, MO.CIFRA MOEDA, "
           "T.VALOR,\n"
           "               NVL(T.CODIGO_MOEDA, CF.MOEDA_NACIONAL) CODIGO_MOEDA, CF.MOEDA_NACIONAL,\n"
           "               NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) "
           "ABERTO_NACIONAL,\n"
           "               NVL((SELECT SUM(B.VALOR) FROM NOVRA_FIN.BAIXA_TITULO_PAGAR B\n"
           "                     WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)"
           " VALOR_LIQUIDADO\n"
           "          FROM NOVRA_FIN.TITULO_PAGAR T, NOVRA_MAT.FORNECEDOR F, NOVRA_FIN.CLIENTE CL,"
           " NOVRA_FIN.INDICE MO,\n"
           "               (SELECT MOEDA_NACIONAL FROM NOVRA.CONFIG_NOVRA WHERE ROWNUM = 1) CF\n"
           "         WHERE F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR AND CL.CODIGO_CLIENTE(+) ="
           " T.CODIGO_CLIENTE\n"
           "           AND MO.CODIGO_INDICE(+) = NVL(T.CODIGO_MOEDA, CF.MOEDA_NACIONAL)\n"
           "           AND T.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) V\n"
           " ORDER BY V.SEQUENCIAL_TITULO_PAGAR";
}

// EXISTS is used instead of joins so that a payment order tied to this sales order by several
// items or movements is listed once. Either link is enough, and the parentheses around the OR keep
// the join conditions in force for both. Account 12345 with digit 6 reads 12345-6, and a payment
// order without an account reads 0.
std::string SelectOrdensPagamentoFinanceiro() {
    return "SELECT /*PRG# 7313*/ OP.ID_ORDEM_PAGAMENTO, OP.DATA_ORDEM_PAGAMENTO, OP.NUMERO_ORDEM_PAGAMENTO,\n"
           "       OP.CODIGO_BANCO, B.NOME NOME_BANCO, MO.CIFRA, MO.CIFRA || ' - ' || MO.DESCRICAO MOEDA,"
           " OP.VALOR,\n"
           "       DECODE(CC.ID_CONTA_CORRENTE, NULL, '0', CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA)"
           " NUMERO_CONTA,\n"
           "       CC.DESCRICAO NOME_CONTA\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO OP, NOVRA_FIN.BANCO B, NOVRA_FIN.INDICE MO,"
           " NOVRA_FIN.CONTA_CORRENTE CC\n"
           " WHERE B.CODIGO_BANCO(+) = OP.CODIGO_BANCO AND MO.CODIGO_INDICE(+) = OP.CODIGO_MOEDA\n"
           "   AND CC.ID_CONTA_CORRENTE(+) = OP.ID_CONTA_CORRENTE\n"
           "   AND (EXISTS (SELECT 1 FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM IT\n"
           "                 WHERE IT.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO"
           " AND IT.ID_ORDEM_VENDA = :id_ordem_venda)\n"
           "        OR EXISTS (SELECT 1 FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO PM\n"
           "                    WHERE PM.ID_ORDEM_PAGAMENTO = OP.ID_ORDEM_PAGAMENTO"
           " AND PM.ID_ORDEM_VENDA = :id_ordem_venda))\n"
           " ORDER BY OP.DATA_ORDEM_PAGAMENTO, OP.ID_ORDEM_PAGAMENTO";
}

// VALOR comes as stored, so the reader needs TIPO to tell a debit from a credit; a type other than
// 'D' or 'C' gives a null TIPO because DECODE has no default here. The key settles the order of
// movements on the same date.
std::string SelectMovimentacaoFinanceira() {
    return "SELECT /*PRG# 7313*/ PM.ID_ORDEM_PAGAMENTO_MOVIMENTO, H.DESCRICAO HISTORICO,\n"
           "       DECODE(PM.TIPO_MOVIMENTO, 'D', 'DEB', 'C', 'CRE') TIPO, PM.DATA_MOVIMENTO,\n"
           "       CC.NUMERO_CONTA CONTA, PM.VALOR\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO PM, NOVRA_FIN.HISTORICO_BANCARIO H,"
           " NOVRA_FIN.CONTA_CORRENTE CC\n"
           " WHERE H.CODIGO_HISTORICO_BANCARIO(+) = PM.CODIGO_HISTORICO_BANCARIO\n"
           "   AND CC.ID_CONTA_CORRENTE(+) = PM.ID_CONTA_CORRENTE\n"
           "   AND PM.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO AND PM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY PM.DATA_MOVIMENTO, PM.ID_ORDEM_PAGAMENTO_MOVIMENTO";
}

// DECODE treats two nulls as equal, so a null CLASSE gets an empty label instead of falling
// through to 'Saldo', which covers every class other than 'A'. SelectResumoFinanceiro adds such
// unclassified items to the advances.
std::string SelectOPInvoice() {
    return "SELECT /*PRG# 7313*/ IT.ID_ORDEM_PAGAMENTO_ITEM, I.NUMERO_INVOICE,\n"
           "       DECODE(IT.CLASSE, 'A', 'Adiantamento', NULL, NULL, 'Saldo') CLASSE,\n"
           "       IT.VALOR_VINCULADO VALOR_VINCULADO_INVOICE\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM IT, NOVRA_VEN.INVOICE I\n"
           " WHERE I.ID_INVOICE(+) = IT.ID_INVOICE\n"
           "   AND IT.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO AND IT.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY IT.ID_ORDEM_PAGAMENTO_ITEM";
}

// One payment item can be spread over contracts: 1000 split as 600 and 400 gives two rows with the
// same ID_ORDEM_PAGAMENTO_ITEM. The item join is needed because the two filters are columns of the
// item, not of the contract link.
std::string SelectInvoiceContratoFinanceiro() {
    return "SELECT /*PRG# 7313*/ PC.ID_ORDEM_PAGAMENTO_CONTRATO, PC.ID_ORDEM_PAGAMENTO_ITEM,"
           " C.NUMERO_CONTRATO,\n"
           "       PC.VALOR_VINCULADO VALOR_VINCULADO_CONTRATO\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_CONTRATO PC, NOVRA_FIN.ORDEM_PAGAMENTO_ITEM IT,"
           " NOVRA_FIN.CONTRATO_CAMBIO C\n"
           " WHERE IT.ID_ORDEM_PAGAMENTO_ITEM = PC.ID_ORDEM_PAGAMENTO_ITEM\n"
           "   AND C.ID_CONTRATO_CAMBIO(+) = PC.ID_CONTRATO_CAMBIO\n"
           "   AND IT.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO AND IT.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY PC.ID_ORDEM_PAGAMENTO_CONTRATO";
}

// Covers the movements of all the order's payment orders, unlike SelectMovimentacaoFinanceira,
// which takes one. Grouping is by description, so two history codes with the same text are added
// together, and movements without a known history share a null description. Debits and credits of
// one history stay on separate rows, so their values are never netted.
std::string SelectResumoFinanceiroHistorico() {
    return "SELECT /*PRG# 7313*/ H.DESCRICAO HISTORICO, DECODE(PM.TIPO_MOVIMENTO, 'D', 'DEB', 'C', 'CRE')"
           " TIPO,\n"
           "       SUM(PM.VALOR) VALOR\n"
           "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO PM, NOVRA_FIN.HISTORICO_BANCARIO H\n"
           " WHERE H.CODIGO_HISTORICO_BANCARIO(+) = PM.CODIGO_HISTORICO_BANCARIO\n"
           "   AND PM.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " GROUP BY H.DESCRICAO, PM.TIPO_MOVIMENTO\n"
           " ORDER BY H.DESCRICAO, PM.TIPO_MOVIMENTO";
}

} // namespace exportorders
