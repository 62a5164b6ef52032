// The statements of the shipping documents window.
#include "export/documents/ConsultasDocumentos.h"

#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"

namespace exportorders {

// Supplies the statements for choosing, producing and logging the documents of an order's
// invoices, and checks the query texts stored with the models. The statements are fixed texts with
// named parameters, and their callers bind and run them. The log row is the shared state:
// InsertLogEnvioDocumento adds it, and the invoice and document lists derive ENVIAR from it, so a
// list read before the insert does not show the send.
std::string SelectInvoicesDocumentos() {
    // The outer join keeps invoices without a log row. COUNT on the log key ignores the null such
    // a join yields, so no log gives 0 and ENVIAR 1, while three log rows give 3 and ENVIAR 0;
    // COUNT(*) would count the joined row itself.
    return "SELECT /*PROG# 7521*/ I.ID_INVOICE, I.NUMERO_INVOICE,\n"
           "       DECODE(COUNT(L.ID_LOG_IMPRESSAO_DOC_INVOICE), 0, 1, 0) ENVIAR\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE L\n"
           " WHERE L.ID_INVOICE(+) = I.ID_INVOICE\n"
           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " GROUP BY I.ID_INVOICE, I.NUMERO_INVOICE\n"
           " ORDER BY I.ID_INVOICE";
}

std::string SelectDocumentosInvoice() {
    // The log is joined by invoice alone, so all models of the invoice show the same send data and
    // the same ENVIAR. With log keys 4 and 9 only 9 passes the MAX test, which keeps one row per
    // model; the IS NULL branch keeps an invoice that was never sent. The grant is tested with
    // EXISTS, so repeated grants cannot repeat a model.
    return "SELECT /*PROG# 7521*/ P.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO PASTA, I.ID_INVOICE, M.DESCRICAO,\n"
           "       L.DATA_IMPRESSAO ENVIO, L.USUARIO,\n"
           "       DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso') DESCRICAO_FORMA_ENVIO, "
           "L.FORMA_ENVIO,\n"
           "       DECODE(L.ID_LOG_IMPRESSAO_DOC_INVOICE, NULL, 1, 0) ENVIAR, M.ID_MODELO_DOCUMENTO, M.TIPO\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE L, NOVRA.MODELO_DOCUMENTO M,\n"
           "       NOVRA.GRUPO_DOCUMENTO_PASTA P\n"
           " WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           "   AND I.ID_INVOICE = :ID_INVOICE\n"
           "   AND L.ID_INVOICE(+) = I.ID_INVOICE\n"
           "   AND (L.ID_LOG_IMPRESSAO_DOC_INVOICE IS NULL\n"
           "        OR L.ID_LOG_IMPRESSAO_DOC_INVOICE = (SELECT MAX(U.ID_LOG_IMPRESSAO_DOC_INVOICE)\n"
           "                                               FROM NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE U\n"
           "                                              WHERE U.ID_INVOICE = I.ID_INVOICE))\n"
           "   AND M.ID_MODELO_DOCUMENTO IN (SELECT O.ID_MODELO_DOCUMENTO\n"
           "                                   FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO O\n"
           "                                  WHERE O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)\n"
           "   AND P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
           "   AND EXISTS (SELECT 1\n"
           "                 FROM NOVRA.GRUPO_DOCUMENTO_USUARIO G\n"
           "                WHERE G.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
           "                  AND G.USUARIO = TRIM(USER))\n"
           " ORDER BY P.ID_GRUPO_DOCUMENTO_PASTA, M.ID_MODELO_DOCUMENTO";
}

std::string SelectModeloDocumento() {
    // A model with several queries comes back once per query with its own columns repeated, and a
    // model without queries still gives one row, with COMANDO_SQL null.
    return "SELECT /*PROG# 7521*/ Q.COMANDO_SQL, M.NOME_ARQUIVO, M.MODELO, M.DESCRICAO\n"
           "  FROM NOVRA.MODELO_DOCUMENTO M, NOVRA.MODELO_DOCUMENTO_QUERY Q\n"
           " WHERE Q.ID_MODELO_DOCUMENTO(+) = M.ID_MODELO_DOCUMENTO\n"
           "   AND M.ID_MODELO_DOCUMENTO = :id_modelo_documento\n"
           " ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY";
}

std::string SelectReportsDocumento() {
    return "SELECT /*PROG# 7521*/ * FROM NOVRA.MODELO_DOCUMENTO WHERE DESCRICAO = :NOME";
}

std::string SelectConsultasModeloDocumento() {
    // NVL turns a missing master into 0 for the sort, since Oracle would otherwise put nulls last.
    // A null PESQUISA counts as 0, so those queries stay in the list.
    return "SELECT /*PROG# 7521*/ Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, MQ.NOME MASTER_NAME,\n"
           "       NVL(Q.ID_QUERY_MASTER, 0) ID_QUERY_MASTER\n"
           "  FROM NOVRA.MODELO_DOCUMENTO_QUERY Q, NOVRA.MODELO_DOCUMENTO_QUERY MQ\n"
           " WHERE MQ.ID_MODELO_DOCUMENTO_QUERY(+) = Q.ID_QUERY_MASTER\n"
           "   AND Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
           "   AND NVL(Q.PESQUISA, 0) = 0\n"
           " ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY";
}

std::string SelectParametrosModeloDocumento() {
    return "SELECT /*PRG# 7491*/ * FROM NOVRA.MODELO_DOCUMENTO_PARAMETRO\n"
           " WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
           " ORDER BY ID_MODELO_DOCUMENTO_PARAMETRO";
}

std::string InsertLogEnvioDocumento() {
    // The key comes from the sequence, and SelectDocumentosInvoice relies on later rows having
    // larger keys to find the latest send. That list has descriptions only for the FORMA_ENVIO
    // values 'E' and 'I'.
    return "INSERT /*PROG# 7521*/ INTO NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE\n"
           "       (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO)\n"
           "VALUES (NOVRA_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE.NEXTVAL, :ID_INVOICE, TRIM(USER), SYSDATE,\n"
           "        :FORMA_ENVIO)";
}

void ConfereConsultaModelo(db::Connection& conexao, const std::string& comando, const std::string& modelo) {
    const std::string recusa = "A consulta do modelo \"" + modelo + "\" ";
    bool consulta = false;
    try {
        // Only the kind is noted inside the try. Raising the refusal here would let the handler
        // below catch it, as it has the same type, and wrap it in the message for unreadable
        // texts.
        consulta = conexao.translation(comando).kind == db::StatementKind::Query;
    } catch (const rtl::Error& erro) {
        throw rtl::Error(recusa + "não pode ser lida: " + erro.what());
    }
    if (!consulta) throw rtl::Error(recusa + "deve ser um único comando SELECT.");
}

} // namespace exportorders
