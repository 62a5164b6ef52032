// The invoice rows' statements in the Oracle dialect: the invoice's writes, the transport data of the
// order's latest invoice, the commission and billing checks, the totals of one invoice, the
// head-office counter of invoice numbers and the look-ups around deleting and numbering.
#pragma once

#include <string>

namespace exportorders {

// Upd_Invoice: the invoice's 38 stored columns by name (":NAME"); modify and delete find the row by
// :OLD_ID_INVOICE.
std::string InsertInvoiceOrdem();
std::string ModifyInvoiceOrdem();
std::string DeleteInvoiceOrdem();
// The transport data of the order's invoice with the greatest key (:id_ordem_venda), with its company
// and both ports (no row when that invoice lacks one of them).
std::string SelectTransporteUltimaInvoice();
// Q_VerificaPedFaturado: the billed containers (SITUACAO 'F') of :id_invoice whose order is of
// :codigo_empresa, when the order's and the invoice's commission types are not 'S'.
std::string SelectVerificaPedFaturado();
// One row when a container of :id_invoice has a shipping order whose SITUACAO is 'F'.
std::string SelectContainerPedidoFaturado();
// The totals of :id_invoice from its containers: VALOR_TOTAL, VALOR_TOTAL_NF and VALOR_FRETE (the
// items' freight when :utiliza_valor_base_fob is 1, else the containers'); 0 for none.
std::string SelectTotalInvoiceContainers();
// The counter block: raises ULTIMO_NUMERO_INVOICE of :codigo_empresa's row, reads the raised value
// into :ultimo_numero and the suffix into :sufixo, and commits.
std::string BlocoIncrementaNumeroInvoice();
// One row when an invoice of any order holds :numero_invoice.
std::string SelectNumeroInvoiceUsado();
// The number of containers of :id_invoice.
std::string SelectContainersInvoice();
// One row when the invoice :id_invoice is stored.
std::string SelectInvoiceGravada();

} // namespace exportorders
