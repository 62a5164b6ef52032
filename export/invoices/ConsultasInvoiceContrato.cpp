// The statements of the invoice window's exchange-contract tab.
#include "export/invoices/ConsultasInvoiceContrato.h"

namespace exportorders {

namespace {

// The company group of :CODIGO_EMPRESA as a condition on `coluna`: the company itself, every head
// office it is a branch of, and every branch of those head offices.
std::string grupoEmpresaContratoInvoice(const std::string& coluna) {
    // The outer brackets keep the ORs together when a caller puts AND in front. If company 1 has
    // branches 2 and 3, asking for 2 matches 2 itself, 1 through the second arm, and 2 and 3
    // through the third. Asking for 1 matches just 1, unless 1 is itself registered as a branch.
    return "(" + coluna + " = :CODIGO_EMPRESA\n" + "        OR " + coluna +
           " IN (SELECT F.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL F"
           " WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n" +
           "        OR " + coluna +
           " IN (SELECT FM.CODIGO_EMPRESA_FILIAL FROM NOVRA_FIS.FILIAL FF, NOVRA_FIS.FILIAL FM\n"
           "              WHERE FF.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA"
           " AND FM.CODIGO_EMPRESA = FF.CODIGO_EMPRESA))";
}

// The day of a movement: its own date, else the day it was created (TRUNC with a format keeps the
// column a date).
std::string diaMovimentoInvoice(const std::string& alias) {
    // With no movement date, a row created on 10/03 at 14:30 counts as 10/03 at 00:00.
    return "TRUNC(NVL(" + alias + ".DATA_MOVIMENTO, " + alias + ".DATA_CRIACAO), 'DD')";
}

} // namespace

// The flag selects advances or ordinary movements and also changes the columns: VALOR_TAXA and
// VALOR_REAIS exist only for ordinary ones, so a reader of the advances must not ask for them.
std::string SelectMovimentosContratoInvoice(bool adiantamento) {
    const std::string tipo = adiantamento ? "1" : "0";
    // The first and last day over every row of the query, the same on each row.
    const auto extremo = [&tipo](const char* funcao) {
        // The subquery has its own alias and repeats the invoice and ADIANTAMENTO conditions of
        // the main query. A change to one filter must be made in both, or the two days would no
        // longer describe the rows listed. Being a scalar subquery, it needs no GROUP BY on the
        // main rows.
        return std::string("(SELECT ") + funcao + "(" + diaMovimentoInvoice("M") +
               ") FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M WHERE M.ID_INVOICE = :ID_INVOICE AND "
               "M.ADIANTAMENTO = " +
               tipo + ")";
    };
    std::string sql =
        "SELECT /*PRG# 7309*/ T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE,\n"
        "       T.CODIGO_EMPRESA, T.DATA_CRIACAO, T.USUARIO_CRIACAO, T.VALOR, T.ADIANTAMENTO,\n"
        "       T.OBSERVACAO, T.DATA_LIQUIDACAO,\n"
        "       " +
        diaMovimentoInvoice("T") +
        " DATA_MOVIMENTO,\n"
        "       C.NUMERO_CONTRATO, C.CODIGO_BANCO, B.NOME NOME_BANCO,\n";
    // An amount of 1,000.00 at a rate of 5.20 gives 5,200.00; without a contract both columns are
    // null. The fragment sits inside the column list, so it has to end with its comma.
    if (!adiantamento) sql += "       C.VALOR_CAMBIO VALOR_TAXA, T.VALOR * C.VALOR_CAMBIO VALOR_REAIS,\n";
    // Both joins are outer, so a movement whose contract or bank is missing is still listed, with
    // those columns null. The bank needs it too, because C.CODIGO_BANCO is null when no contract
    // matched.
    sql += "       " + extremo("MIN") + " MENOR_DATA_MOVIMENTO,\n       " + extremo("MAX") +
           " MAIOR_DATA_MOVIMENTO\n"
           "  FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO T, NOVRA_FIN.CONTRATO_CAMBIO C, NOVRA_FIN.BANCO B\n"
           " WHERE C.ID_CONTRATO_CAMBIO(+) = T.ID_CONTRATO_CAMBIO\n"
           "   AND B.CODIGO_BANCO(+) = C.CODIGO_BANCO\n"
           "   AND T.ID_INVOICE = :ID_INVOICE\n"
           "   AND T.ADIANTAMENTO = " +
           tipo +
           "\n"
           " ORDER BY T.ID_MOVIMENTO_CONTRATO_CAMBIO";
    return sql;
}

// The caller supplies the key. The creation day and user and the liquidation date, which the
// select reads, are not given values by this statement.
std::string InsertMovimentoContratoInvoice() {
    return "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           "  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, "
           "DATA_MOVIMENTO,\n"
           "   VALOR, ADIANTAMENTO, OBSERVACAO)\n"
           "VALUES\n"
           "  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, "
           ":DATA_MOVIMENTO,\n"
           "   :VALOR, :ADIANTAMENTO, :OBSERVACAO)";
}

// Invoice, company and ADIANTAMENTO are not in the SET list, so an edit cannot move a movement to
// another invoice or turn it into an advance. The row is found by the key it had before the edit.
std::string UpdateMovimentoContratoInvoice() {
    return "UPDATE NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           "   SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, DATA_MOVIMENTO = :DATA_MOVIMENTO,\n"
           "       VALOR = :VALOR, OBSERVACAO = :OBSERVACAO\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// Finds the row by its old key alone; neither the invoice nor the liquidation date is tested here.
std::string DeleteMovimentoContratoInvoice() {
    return "DELETE FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// A number is searched within one bank and the company group. If several contracts match, the
// order makes the first row predictable: of ids 12 and 40, 12 comes first.
std::string SelectContratoGrupoInvoice() {
    return "SELECT /*PRG# 7309*/ C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO\n"
           "  FROM NOVRA_FIN.CONTRATO_CAMBIO C\n"
           " WHERE C.CODIGO_BANCO = :CODIGO_BANCO\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
           "   AND " +
           grupoEmpresaContratoInvoice("C.CODIGO_EMPRESA") +
           "\n"
           " ORDER BY C.ID_CONTRATO_CAMBIO";
}

std::string PesquisaBancosContratoInvoice() {
    // The quoted aliases keep their accents and mixed case as column names of the result.
    return "SELECT B.codigo_banco \"Código\", B.nome \"Nome\"\n"
           "  FROM NOVRA_FIN.BANCO B\n"
           " ORDER BY B.codigo_banco";
}

std::string PesquisaContratosGrupoInvoice() {
    return "SELECT C.numero_contrato \"Número\",\n"
           "       DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') \"Operação\"\n"
           "  FROM NOVRA_FIN.CONTRATO_CAMBIO C\n"
           " WHERE C.CODIGO_BANCO = :CODIGO_BANCO\n"
           "   AND " +
           grupoEmpresaContratoInvoice("C.CODIGO_EMPRESA") +
           "\n"
           " ORDER BY C.numero_contrato";
}

// Bank and number alone identify the contract here, with no company condition. The inner join
// leaves out a contract whose bank is not registered.
std::string SelectContratoBancoInvoice() {
    return "SELECT C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO, B.NOME NOME_BANCO\n"
           "  FROM NOVRA_FIN.CONTRATO_CAMBIO C, NOVRA_FIN.BANCO B\n"
           " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
           "   AND C.CODIGO_BANCO = :CODIGO_BANCO\n"
           " ORDER BY C.ID_CONTRATO_CAMBIO";
}

// Looks up by number without a bank, so the company condition narrows the result: the company
// itself or branches sharing a head office with it. For branch 2 of company 1, whose other branch
// is 3, it covers 2 and 3. The outer join keeps a contract without a bank, with NOME_BANCO null.
std::string SelectContratoNumeroInvoice() {
    return "SELECT C.ID_CONTRATO_CAMBIO, C.VALOR_CAMBIO, B.NOME NOME_BANCO\n"
           "  FROM NOVRA_FIN.CONTRATO_CAMBIO C, NOVRA_FIN.BANCO B\n"
           " WHERE B.CODIGO_BANCO(+) = C.CODIGO_BANCO\n"
           "   AND C.NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
           "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "        OR C.CODIGO_EMPRESA IN (SELECT FM.CODIGO_EMPRESA_FILIAL\n"
           "                                  FROM NOVRA_FIS.FILIAL FF, NOVRA_FIS.FILIAL FM\n"
           "                                 WHERE FF.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\n"
           "                                   AND FM.CODIGO_EMPRESA = FF.CODIGO_EMPRESA))\n"
           " ORDER BY C.ID_CONTRATO_CAMBIO";
}

} // namespace exportorders
