// The statements of the invoice's expense and history tabs.
#include "export/invoices/ConsultasInvoiceDespesas.h"

namespace exportorders {

namespace {

// The entry invoices linked to the invoice :<param> with their suppliers and cost accounts, as
// "FROM ... WHERE ..." with the aliases N, NE, F, NEC and CC. The realized list and the summary share
// it, so both count the same rows.
std::string custosNotasInvoice(const std::string& param) {
    // The joins are inner, so an entry invoice shows up only when its supplier, at least one cost
    // row and that row's account all exist. The parameter name is an argument because the realized
    // list binds :id_invoice while the summary binds :ID_INVOICE, the same name its forecast
    // branch uses. The text ends in a newline, so callers append ORDER BY or a closing parenthesis
    // directly.
    return "  FROM NOVRA_MAT.NOTA_ENTRADA_INVOICE N, NOVRA_MAT.NOTA_ENTRADA NE, NOVRA_MAT.FORNECEDOR F,\n"
           "       NOVRA_MAT.NOTA_ENTRADA_CUSTO NEC, NOVRA_FIS.CONTA_CONTABIL CC\n"
           " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
           "   AND NEC.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND CC.CODIGO_CONTA_CONTABIL = NEC.CODIGO_CONTA_CONTABIL\n"
           "   AND N.ID_INVOICE = :" +
           param + "\n";
}

// This expression reads the aliases N, NEC and NE, so it only works in a SELECT whose FROM comes
// from custosNotasInvoice. NVL turns a null share into 0, which keeps the summary's REALIZADO and
// DIFERENCA from becoming null for an account that has no share at all.
const char* const kRateioInvoice = "NVL(NOVRA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(N.ID_INVOICE,"
                                   " NEC.CODIGO_CONTA_CONTABIL, NE.SEQUENCIAL_NOTA_ENTRADA), 0)";

// The accounts of :CODIGO_EMPRESA or its head office that take postings.
const char* const kContasDespesa =
    "  FROM NOVRA_FIS.CONTA_CONTABIL CC\n"
    " WHERE CC.ATIVA = 1\n"
    "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
    "   AND NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n";

} // namespace

// Sorting by account, then forecast date, then key gives a stable order even for two forecasts of
// one account on the same day. The account and company joins are inner, so a forecast needs both
// to be listed.
std::string SelectDespesasPrevisaoInvoice() {
    return "SELECT /*PRG #7309*/ P.ID_INVOICE_DESPESA_PREVISAO, P.ID_INVOICE, P.CODIGO_EMPRESA,\n"
           "       P.CODIGO_CONTA_CONTABIL, P.DATA_CRIACAO, P.DATA_PREVISAO, P.USUARIO_CRIACAO, P.VALOR,\n"
           "       CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL, CC.CONTA,\n"
           "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, E.RAZAO_SOCIAL\n"
           "  FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO P, NOVRA_FIS.CONTA_CONTABIL CC, NOVRA_FIS.EMPRESA E\n"
           " WHERE CC.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL\n"
           "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
           "   AND P.ID_INVOICE = :id_invoice\n"
           " ORDER BY CC.CONTA, P.DATA_PREVISAO, P.ID_INVOICE_DESPESA_PREVISAO";
}

// The key, creation date and user are plain parameters: the statement draws nothing from a
// sequence or the server clock, so the row must carry them before it is written.
std::string InsertDespesaPrevisaoInvoice() {
    return "INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE,\n"
           "       CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_CRIACAO, DATA_PREVISAO, USUARIO_CRIACAO, "
           "VALOR)\n"
           "VALUES (:ID_INVOICE_DESPESA_PREVISAO, :ID_INVOICE, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL,\n"
           "        :DATA_CRIACAO, :DATA_PREVISAO, :USUARIO_CRIACAO, :VALOR)";
}

// DATA_CRIACAO and USUARIO_CRIACAO are left out of the SET list, so a change keeps the creation
// stamp written by the insert. The key is not set either, only matched.
std::string ModifyDespesaPrevisaoInvoice() {
    return "UPDATE NOVRA_VEN.INVOICE_DESPESA_PREVISAO\n"
           "   SET ID_INVOICE = :ID_INVOICE, CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
           "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, DATA_PREVISAO = :DATA_PREVISAO, VALOR = "
           ":VALOR\n"
           " WHERE ID_INVOICE_DESPESA_PREVISAO = :OLD_ID_INVOICE_DESPESA_PREVISAO";
}

// Finds the row by the same :OLD_ key parameter as the update, so both writes address the stored
// row in one way.
std::string DeleteDespesaPrevisaoInvoice() {
    return "DELETE FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO\n"
           " WHERE ID_INVOICE_DESPESA_PREVISAO = :OLD_ID_INVOICE_DESPESA_PREVISAO";
}

// The amount is the share computed by kRateioInvoice for this invoice, account and entry invoice,
// not the entry invoice's full cost. Sharing custosNotasInvoice with the summary is what lets
// these rows add up to its REALIZADO; a filter added only here would break that.
std::string SelectNotasDespesaInvoice() {
    return std::string(
               "SELECT /*PRG #7309*/ NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SEQUENCIAL_NOTA_ENTRADA,\n"
               "       NE.DATA_ENTRADA, F.RAZAO_SOCIAL,\n       ") +
           kRateioInvoice +
           " VALOR,\n"
           "       CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL, NEC.CODIGO_CONTA_CONTABIL\n" +
           custosNotasInvoice("id_invoice") +
           " ORDER BY CC.CONTA, NE.DATA_ENTRADA, NE.SEQUENCIAL_NOTA_ENTRADA";
}

// Forecasts enter as (value, 0) and realized shares as (0, value), and the grouping folds them
// into one row per account. Forecasts of 100 and 50 with a share of 120 give PREVISTO 150,
// REALIZADO 120, DIFERENCA 30; an account with only a share of 80 gives -80. UNION ALL is needed
// because UNION would merge two equal forecasts of one account and count them once. CONTA is in
// the GROUP BY so that the result can be sorted by it.
std::string SelectResumoDespesasInvoice() {
    return std::string(
               "SELECT /*PRG #7309*/ R.CODIGO_CONTA_CONTABIL, R.CONTA_CONTABIL,\n"
               "       SUM(R.PREVISTO) PREVISTO, SUM(R.REALIZADO) REALIZADO,\n"
               "       SUM(R.PREVISTO) - SUM(R.REALIZADO) DIFERENCA\n"
               "  FROM (SELECT P.CODIGO_CONTA_CONTABIL, CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL,\n"
               "               CC.CONTA, NVL(P.VALOR, 0) PREVISTO, 0 REALIZADO\n"
               "          FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO P, NOVRA_FIS.CONTA_CONTABIL CC\n"
               "         WHERE CC.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL\n"
               "           AND P.ID_INVOICE = :ID_INVOICE\n"
               "        UNION ALL\n"
               "        SELECT NEC.CODIGO_CONTA_CONTABIL, CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL,\n"
               "               CC.CONTA, 0 PREVISTO, ") +
           kRateioInvoice + " REALIZADO\n" + custosNotasInvoice("ID_INVOICE") +
           "       ) R\n"
           " GROUP BY R.CODIGO_CONTA_CONTABIL, R.CONTA_CONTABIL, R.CONTA\n"
           " ORDER BY R.CONTA";
}

// The (+) outer join keeps history rows that have no situation; their DESCRICAO_SITUACAO is then
// null. The key breaks ties between rows of the same date.
std::string SelectHistoricoInvoice() {
    return "SELECT /*PRG #7309*/ H.ID_ORDEM_VENDA_HISTORICO, H.ID_INVOICE, H.DESCRICAO, H.DATA,\n"
           "       H.DATA_CRIACAO, H.USUARIO_CRIACAO, H.DATA_ALTERACAO, H.USUARIO_ALTERACAO,\n"
           "       H.ID_SITUACAO_INVOICE, S.DESCRICAO DESCRICAO_SITUACAO\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_HISTORICO H, NOVRA_VEN.SITUACAO_INVOICE S\n"
           " WHERE S.ID_SITUACAO_INVOICE(+) = H.ID_SITUACAO_INVOICE\n"
           "   AND H.ID_INVOICE = :id_invoice\n"
           " ORDER BY H.DATA, H.ID_ORDEM_VENDA_HISTORICO";
}

// As with the forecasts, the key and both pairs of date and user stamps come from the row itself.
std::string InsertHistoricoInvoice() {
    return "INSERT INTO NOVRA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, "
           "DATA,\n"
           "       DATA_CRIACAO, USUARIO_CRIACAO, DATA_ALTERACAO, USUARIO_ALTERACAO, ID_SITUACAO_INVOICE)\n"
           "VALUES (:ID_ORDEM_VENDA_HISTORICO, :ID_INVOICE, :DESCRICAO, :DATA, :DATA_CRIACAO,\n"
           "        :USUARIO_CRIACAO, :DATA_ALTERACAO, :USUARIO_ALTERACAO, :ID_SITUACAO_INVOICE)";
}

// Unlike the forecast update, this one writes every column, key and creation stamp included, so
// the row must hold their current values or they are overwritten. The key in SET and the one in
// WHERE are separate parameters, which lets the old key find the row while a new one is stored.
std::string ModifyHistoricoInvoice() {
    return "UPDATE NOVRA_VEN.ORDEM_VENDA_HISTORICO\n"
           "   SET ID_ORDEM_VENDA_HISTORICO = :ID_ORDEM_VENDA_HISTORICO, ID_INVOICE = :ID_INVOICE,\n"
           "       DESCRICAO = :DESCRICAO, DATA = :DATA, DATA_CRIACAO = :DATA_CRIACAO,\n"
           "       USUARIO_CRIACAO = :USUARIO_CRIACAO, DATA_ALTERACAO = :DATA_ALTERACAO,\n"
           "       USUARIO_ALTERACAO = :USUARIO_ALTERACAO, ID_SITUACAO_INVOICE = :ID_SITUACAO_INVOICE\n"
           " WHERE ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO";
}

// Uses the old key, as the update does, so a key edited but not yet stored does not matter.
std::string DeleteHistoricoInvoice() {
    return "DELETE FROM NOVRA_VEN.ORDEM_VENDA_HISTORICO\n"
           " WHERE ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO";
}

// kContasDespesa already contains the WHERE and ends in a newline, so the account number is added
// as one more AND. A number belonging to an inactive account, or to one with child accounts,
// therefore returns no row.
std::string SelectContaDespesaInvoice() {
    return std::string("SELECT CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\n") + kContasDespesa +
           "   AND CC.CONTA = :CONTA";
}

// Offers the same accounts that SelectContaDespesaInvoice accepts, because both use
// kContasDespesa; change the rule there and not in one of them. The quoted aliases keep their case
// and accents as column titles.
std::string PesquisaContaDespesaInvoice() {
    return std::string("SELECT CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO "
                       "\"Descrição\"\n") +
           kContasDespesa;
}

// Unfiltered and without parameters, so a history row may take a situation whatever the invoice's
// own one is.
std::string PesquisaSituacaoHistoricoInvoice() {
    return "SELECT /*PRG #8120*/ S.ID_SITUACAO_INVOICE \"Código\", S.DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_VEN.SITUACAO_INVOICE S";
}

} // namespace exportorders
