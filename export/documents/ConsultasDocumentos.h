// The statements of the shipping documents window in the Oracle dialect: the order's invoices, the
// document models of one invoice that the user may send, a model with its queries and parameters, and
// the send log row; and the check that a query stored with a model only reads.
#pragma once

#include <string>

namespace db {
class Connection;
}

namespace exportorders {

// Q_Invoices: ID_INVOICE, NUMERO_INVOICE and ENVIAR (1 when the invoice has no log row, else 0) of the
// invoices of :ID_ORDEM_VENDA, by key.
std::string SelectInvoicesDocumentos();
// Q_Documentos: one row per model chosen for :ID_ORDEM_VENDA whose folder's group is granted to the
// current user, for invoice :ID_INVOICE of that order, with the invoice's latest log row (the last
// written) giving ENVIO, USUARIO and FORMA_ENVIO; ENVIAR 0 when the invoice has a log row, else 1.
// Ordered by folder, then model.
std::string SelectDocumentosInvoice();
// Q_ModeloDocumento: comando_sql, nome_arquivo, modelo and descricao of model :id_modelo_documento.
std::string SelectModeloDocumento();
// Q_Reports: the model rows described :NOME.
std::string SelectReportsDocumento();
// Q_ModeloDocumentoQuery: the report queries of :ID_MODELO_DOCUMENTO, those without a master first.
std::string SelectConsultasModeloDocumento();
// Q_Param: the parameters of :ID_MODELO_DOCUMENTO.
std::string SelectParametrosModeloDocumento();
// The send log row of :ID_INVOICE with :FORMA_ENVIO, the current user and the database's date.
std::string InsertLogEnvioDocumento();

// Raises rtl::Error naming the model `modelo` unless `comando` is exactly one query (SELECT or
// WITH): a second statement, any other kind of statement, or a text the engine cannot read is
// refused before anything runs.
void ConfereConsultaModelo(db::Connection& conexao, const std::string& comando, const std::string& modelo);

} // namespace exportorders
