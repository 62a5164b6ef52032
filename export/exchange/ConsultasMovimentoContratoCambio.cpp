// The statements of the exchange-contract movement windows.
#include "export/exchange/ConsultasMovimentoContratoCambio.h"

namespace exportsettings::cambio {

namespace {

// Builds the Oracle SQL with which exchange-contract movements are listed, written and checked,
// and with which their contracts, invoices and notas are searched. Nothing is run here: each
// function returns text whose named binds the caller must set. Statements on notas are assembled
// from two arms, direct and re-invoiced, joined by UNION ALL. This shared contract label expects
// the contract table under the alias C; operation 'C' with number 123 reads "ACC - 123", and an
// unlisted operation leaves " - 123".
constexpr const char* kTextoContrato =
    "DECODE(C.OPERACAO,'P', 'Pronto', 'C', 'ACC', 'E', 'ACE')  || ' - ' || C.NUMERO_CONTRATO";

// One select of the nota lookup: `ns` is the nota whose number was typed (NS shipped directly, NSR
// re-invoiced).
std::string selectNotaCambio(const std::string& ns, bool totalFormatado, bool refaturada) {
    // This choice affects the description text alone; VALOR_TOTAL is also selected as a plain
    // number. The mask takes its separators from the session, so 1234567.89 reads 1.234.567,89
    // under Brazilian settings, and it has room for ten digits before the decimals.
    const std::string total =
        totalFormatado ? "TO_CHAR(" + ns + ".VALOR_TOTAL, 'fm9G999G999G999D99')" : ns + ".VALOR_TOTAL";
    std::string sql = "SELECT " + ns + ".SEQUENCIAL_NOTA_SAIDA, " + ns + ".NOTA_SAIDA,\n       'NF: '||" +
                      ns + ".NOTA_SAIDA||' Serie: '||" + ns + ".SERIE||' Valor: '||IND.CIFRA||' '||" + total +
                      " DESC_NOTA_SAIDA,\n       " + ns +
                      ".VALOR_TOTAL, C.VALOR_TAXA_CAMBIO\n"
                      "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.CONTAINER C, NOVRA_VEN.PEDIDO P,"
                      " NOVRA_MAT.NOTA_SAIDA NS,\n";
    // NS stays in the FROM list of the re-invoiced arm too, because the joins below start from the
    // original order's nota and reach NSR from there.
    if (refaturada)
        sql += "       NOVRA_VEN.BOLETIM_OCORRENCIA_DEV BO, NOVRA_VEN.BOLETIM_PEDIDO_REFATURADO RA,"
               " NOVRA_MAT.NOTA_SAIDA NSR,\n";
    // The currency table closes the FROM list in both arms, which is why the optional tables above
    // end with a comma.
    sql += "       NOVRA_FIN.INDICE IND\n"
           " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
           "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
           "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n";
    // The path runs from the original order to its return report, on to the re-invoiced order, and
    // then to that order's nota.
    if (refaturada)
        sql += "   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO\n"
               "   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
               "   AND RA.Sequencial_Pedido  = NSR.Sequencial_Pedido\n";
    // Currency and number are tested on the nota being looked up, NS or NSR. The currency join is
    // an inner one, so a nota without a matching currency yields no row.
    sql += "   AND IND.CODIGO_INDICE = " + ns +
           ".CODIGO_INDICE\n"
           "   AND I.ID_INVOICE = :ID_INVOICE\n"
           "   AND " +
           ns + ".NOTA_SAIDA = :NOTA_SAIDA\n";
    return sql;
}

} // namespace

// Lists the movements of a period with contract, invoice, order and nota texts. Company 0 means
// all companies: the DECODE then compares the column with itself. The period includes both ends,
// and a movement without its own date goes by its creation day with the time cut off, so one
// created at 15:30 on the last day still counts.
std::string SelectMovimentos() {
    // Invoice, contract and order are inner joins, so a movement lacking one is not listed, while
    // currency, rate, nota and company are outer joins and may be empty. The conversion rate is
    // the movement's own, else the contract currency's index on the settlement day; with no
    // settlement date and no own rate it stays null. IND is the contract's currency, INDN the
    // nota's.
    return std::string(
               "SELECT * FROM(\n"
               "SELECT /*PROG# 7548*/ M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE,\n"
               "       M.CODIGO_EMPRESA, M.DATA_CRIACAO, M.USUARIO_CRIACAO,\n"
               // The movement's day, else its creation's; TRUNC with a format keeps the column a date.
               "       TRUNC(NVL(M.DATA_MOVIMENTO, M.DATA_CRIACAO), 'DD') DATA_MOVIMENTO,\n"
               "       M.VALOR, M.ADIANTAMENTO, M.OBSERVACAO, M.DATA_LIQUIDACAO,\n"
               "       I.NUMERO_INVOICE, IND.CIFRA,\n       ") +
           kTextoContrato +
           " NUMERO_CONTRATO,\n"
           "       O.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, IND.CODIGO_INDICE,\n"
           "       NVL(M.TAXA_CONVERSAO, MI.VALOR) TAXA_CONVERSAO,\n"
           "       M.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,\n"
           "       decode(nvl(NS.NOTA_SAIDA,0),0,'','NF: '||NS.NOTA_SAIDA||' Serie: '||NS.SERIE||' Valor: '||"
           "INDN.CIFRA||' '||TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA,\n"
           "       '('||O.CODIGO_EMPRESA||') '||EMP.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,\n"
           "       O.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE\n"
           "  FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M, NOVRA_VEN.INVOICE I, NOVRA_FIN.CONTRATO_CAMBIO C,\n"
           "       NOVRA_FIN.INDICE IND, NOVRA_FIN.MOVIMENTO_INDICE MI, NOVRA_MAT.NOTA_SAIDA NS,\n"
           "       NOVRA_FIN.INDICE INDN, NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA EMP\n"
           " WHERE I.ID_INVOICE = M.ID_INVOICE\n"
           "   AND C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO\n"
           "   AND IND.CODIGO_INDICE(+) = C.MOEDA\n"
           "   AND MI.CODIGO_INDICE(+) = C.MOEDA\n"
           "   AND MI.DATA(+) = M.DATA_LIQUIDACAO\n"
           "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = M.SEQUENCIAL_NOTA_SAIDA\n"
           "   AND INDN.CODIGO_INDICE(+) = NS.CODIGO_INDICE\n"
           "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
           "   AND EMP.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA\n"
           "   AND M.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
           "   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
           "  )";
}

// The caller supplies the key. DATA_CRIACAO and USUARIO_CRIACAO, which the listing reads, are not
// named here, so their values come from the database side or stay null.
std::string InsertMovimento() {
    return "INSERT /*PROG# 7548*/ INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           "  (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO,"
           " VALOR,\n   ADIANTAMENTO, DATA_LIQUIDACAO, TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA)\n"
           "VALUES\n"
           "  (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA,"
           " :DATA_MOVIMENTO, :VALOR,\n   :ADIANTAMENTO, :DATA_LIQUIDACAO, :TAXA_CONVERSAO,"
           " :SEQUENCIAL_NOTA_SAIDA)";
}

// The row is found by the key it had when read, the OLD_ bind, and not by its other old values.
// The key and CODIGO_EMPRESA are not in the SET list, so an edit cannot move a movement to another
// company.
std::string UpdateMovimento() {
    return "UPDATE /*PROG# 7548*/ NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           "   SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, ID_INVOICE = :ID_INVOICE,\n"
           "       DATA_MOVIMENTO = :DATA_MOVIMENTO, VALOR = :VALOR, ADIANTAMENTO = :ADIANTAMENTO,\n"
           "       DATA_LIQUIDACAO = :DATA_LIQUIDACAO, TAXA_CONVERSAO = :TAXA_CONVERSAO,\n"
           "       SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// Uses the same OLD_ key bind as the update.
std::string DeleteMovimento() {
    return "DELETE /*PROG# 7548*/ FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// Lists the companies for which the database's permission function returns 1. ORDER BY 3 sorts by
// the built label, not by the bare name: code 7 becomes "( 07) NAME", the blank being the place
// TO_CHAR keeps for a sign. The leading zero keeps codes up to 99 in numeric order.
std::string SelectEmpresasPermitidas() {
    return "SELECT codigo_empresa, uf, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
           "  FROM NOVRA_FIS.EMPRESA\n"
           " WHERE NOVRA.PERMISSAO_EMPRESA(codigo_empresa) = 1\n"
           " ORDER BY 3";
}

// Works as a membership test: it gives back the contract's own id when the contract belongs to the
// company, or for company 0 whenever the contract exists, and no row otherwise.
std::string SelectContratoEmpresa() {
    return "SELECT /*PRG# 7548*/ c.ID_CONTRATO_CAMBIO\n"
           "  FROM NOVRA_FIN.Contrato_Cambio c\n"
           " where c.codigo_empresa = decode(:codigo_empresa, 0, c.codigo_empresa, :codigo_empresa)"
           " and c.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO";
}

// Both arms must keep the same columns in the same order for the UNION ALL, which also keeps
// duplicates. The binds :ID_INVOICE and :NOTA_SAIDA occur in each arm under the same name.
std::string SelectNotaInvoice(bool totalFormatado) {
    return selectNotaCambio("NS", totalFormatado, false) + "UNION ALL\n" +
           selectNotaCambio("NSR", totalFormatado, true);
}

// The last two settings read as 0 when null, while the first two can come back null. A company
// without a parameter row gives no row at all, so the NVL defaults do not cover that case.
std::string SelectParametroMovimento() {
    return "SELECt p.utiliza_integracao_osgt , P.OSGT_PERMITE_EDITAR_CONTRATO,\n"
           "       NVL(P.UTILIZA_LIQ_INVOICE_CONTRATO,0) UTILIZA_LIQ_INVOICE_CONTRATO,\n"
           "       NVL(P.PERMITE_INVOICE_OUTRA_EMPRESA,0) PERMITE_INVOICE_OUTRA_EMPRESA\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO P\n"
           " WHERE P.CODIGO_EMPRESA = :codigo_empresa";
}

// Fetches three balances in a single row. The package functions differ in argument order: the
// financial one takes movement before invoice, the application one invoice before movement, so the
// binds must not be lined up by analogy.
std::string SelectSaldosMovimento() {
    return "SELECT NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO,"
           " :ID_INVOICE, :DATA_MOVIMENTO) VALOR_SALDO_FINANCEIRO,\n"
           "       NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO, "
           ":ID_CONTRATO)"
           " VALOR_SALDO_CONTRATO,\n"
           "       NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(:ID_INVOICE, "
           ":ID_MOVIMENTO)"
           " VALOR_SALDO_APLICACAO\n"
           "  FROM DUAL";
}

// With :CADASTRO_INVOICE at 1 the balance is a fixed 1 and the package function is not consulted;
// otherwise its result is rounded to two decimals. The function's last argument is bound as
// :OPERCAO, and callers must use exactly that name.
std::string SelectInvoiceMovimento() {
    return "SELECT I.NUMERO_INVOICE,\n"
           "       CASE WHEN :CADASTRO_INVOICE = 1 THEN 1 ELSE ROUND("
           "NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(:ID_MOVIMENTO_CONTRATO_CAMBIO,"
           " I.ID_INVOICE, :DATA, :OPERCAO),2) END SALDO,\n"
           "       '('||O.CODIGO_EMPRESA||') '||EMP.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,\n"
           "       O.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA EMP\n"
           " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
           "   AND EMP.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
           "   AND I.ID_INVOICE = :ID_INVOICE";
}

// Selecting from DUAL always gives one row, so a missing rate has to be recognised by its value
// and not by an empty result.
std::string SelectCotacao() {
    return "SELECT NOVRA_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL";
}

// The company must match exactly: 0 does not stand for all here, unlike in SelectContratoEmpresa.
// A contract without a known currency is still returned, with CIFRA and CODIGO_INDICE null.
std::string SelectContratoMovimento() {
    return std::string("SELECT ") + kTextoContrato +
           " NUMERO_CONTRATO, IND.CIFRA, IND.CODIGO_INDICE, C.VALOR_CAMBIO\n"
           "  FROM NOVRA_FIN.CONTRATO_CAMBIO C, NOVRA_FIN.INDICE IND\n"
           " WHERE IND.CODIGO_INDICE(+) = C.MOEDA\n"
           "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "   AND C.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO";
}

// The balance is computed in the inner select so that the outer one can filter on it. The filter
// sees the full value while the column shows it cut, not rounded, to two decimals: 10.009 shows as
// 10.00, and 0.004 passes the filter and shows as 0.00. A null balance is left out.
std::string PesquisaContratos() {
    return std::string("SELECT T.ID_CONTRATO_CAMBIO \"Código\", T.CONTRATO \"Contrato\",\n"
                       "       TO_CHAR(TRUNC(T.SALDO,2),'FM9999999999999990.00') \"Saldo\"\n"
                       "  FROM (SELECT /*PRG# 7549*/ C.ID_CONTRATO_CAMBIO, ") +
           kTextoContrato +
           " CONTRATO,\n"
           "               NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO,"
           " C.ID_CONTRATO_CAMBIO) SALDO\n"
           "          FROM NOVRA_FIN.CONTRATO_CAMBIO C\n"
           "         WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA) T\n"
           " WHERE T.Saldo > 0";
}

// Searches invoices by the company of their order. The :CODIGO_EMPRESA bind exists in the text
// just when outraEmpresa is false, so the caller must set it in that case alone.
std::string PesquisaInvoices(bool outraEmpresa) {
    std::string sql = "SELECT /*PRG# 7549*/ I.id_invoice \"Código\", I.Numero_Invoice \"Invoice\",\n"
                      "       O.CODIGO_EMPRESA \"Empresa\", E.RAZAO_SOCIAL \"Razao Social\"\n"
                      "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA E\n"
                      " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
                      "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n";
    // Limits the orders to the company and its branches: company 1 with branches 2 and 3 admits
    // orders of 1, 2 and 3. Inside the subqueries E is a separate alias that hides the outer E.
    if (!outraEmpresa)
        sql += "   AND O.CODIGO_EMPRESA IN ( SELECT E.CODIGO_EMPRESA_FILIAL FROM NOVRA_FIS.FILIAL E\n"
               "                              WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "                             UNION\n"
               "                             SELECT E.CODIGO_EMPRESA FROM NOVRA_FIS.EMPRESA E\n"
               "                              WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA )\n";
    return sql;
}

std::string PesquisaNotas() {
    // The rate: the container's negotiated one, else 1 in the company's own currency, else the order's
    // currency on the nota's day; 0 shows as 1.
    const auto select = [](const std::string& ns, bool refaturada) {
        // The rate expression stands twice, once to test for 0 or null and once as the result, so
        // both copies must change together. CAMBIO 'N' with 5.10 gives 5.10; 'N' with an empty
        // rate gives 1 and does not fall back to the currency index.
        std::string sql = "SELECT " + ns + ".NOTA_SAIDA \"Número\", " + ns + ".SERIE \"Série\", " + ns +
                          ".DATA_EMISSAO \"Data Emissão\",\n       IND.CIFRA \"Moeda\", " + ns +
                          ".VALOR_TOTAL \"Valor Nota\",\n"
                          "       DECODE(NVL(DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\n"
                          "                  DECODE(O.CODIGO_MOEDA, E.CODIGO_INDICE, 1,\n"
                          "                         NOVRA_FIN.VALOR_INDICE(O.CODIGO_MOEDA, " +
                          ns +
                          ".DATA_EMISSAO))), 0), 0, 1,\n"
                          "              DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\n"
                          "                     DECODE(O.CODIGO_MOEDA, E.CODIGO_INDICE, 1,\n"
                          "                            NOVRA_FIN.VALOR_INDICE(O.CODIGO_MOEDA, " +
                          ns +
                          ".DATA_EMISSAO)))) \"Valor Taxa Cambio\"\n"
                          "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O, NOVRA_VEN.CONTAINER C, "
                          "NOVRA_VEN.PEDIDO P,\n"
                          "       NOVRA_FIS.EMPRESA E, NOVRA_MAT.NOTA_SAIDA NS,\n";
        if (refaturada)
            sql += "       NOVRA_VEN.BOLETIM_OCORRENCIA_DEV BO, NOVRA_VEN.BOLETIM_PEDIDO_REFATURADO RA,"
                   " NOVRA_MAT.NOTA_SAIDA NSR,\n";
        // The company whose own currency decides the rate of 1 is that of the pedido P, not that
        // of the export order O.
        sql += "       NOVRA_FIN.INDICE IND\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
               "   AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
               "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "   AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n";
        if (refaturada)
            sql += "   AND P.SEQUENCIAL_PEDIDO = BO.SEQUENCIAL_PEDIDO\n"
                   "   AND RA.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
                   "   AND RA.Sequencial_Pedido  = NSR.Sequencial_Pedido\n";
        // No nota number is asked for, so all notas of the invoice are listed, and the outer join
        // keeps those without a known currency.
        sql += "   AND IND.CODIGO_INDICE(+) = " + ns + ".CODIGO_INDICE\n   AND I.ID_INVOICE = :ID_INVOICE\n";
        return sql;
    };
    // The quoted column titles come from the first arm, and each arm must end in a line break for
    // UNION ALL to stand apart.
    return select("NS", false) + "UNION ALL\n" + select("NSR", true);
}

} // namespace exportsettings::cambio
