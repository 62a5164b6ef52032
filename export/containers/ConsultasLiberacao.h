// The statements of a container's shipping and billing release, the order's currency lock, and the
// target invoice of a container's move or copy, in the Oracle dialect.
#pragma once

#include <string>

namespace exportorders {

// One row for container :id_container: TIPO_ESTUFAGEM, SEQUENCIAL_PEDIDO, NOTA (the first 100
// characters of its shipping order's output invoice numbers; null without an order) and
// INICIOU_EXPEDICAO (the lots loaded on its order's items).
std::string SelectLiberacaoContainer();
// The release block: :id_invoice, :id_container, and the literal 1 (shipping) or 0 (billing).
std::string BlocoLiberarExpedicao();
std::string BlocoLiberarFaturamento();
// The undo of either release of :id_container.
std::string BlocoDesfazerLiberacao();
// The count of the containers of order :id_ordem_venda's invoices released and billed ('F').
std::string SelectContainerLiberadoFaturado();
// ID_INVOICE and NUMERO_INVOICE of the invoices of order :id_ordem_venda numbered :numero_invoice.
std::string SelectInvoiceDestinoNumero();
// NUMERO_INVOICE of invoice :id_invoice when it is of order :id_ordem_venda.
std::string SelectInvoiceDestinoChave();
// The search of the target invoice: "Invoice", "Reserva", "Navio", "No. BL" and the key "Código" of
// the invoices of :id_ordem_venda.
std::string SelectPesquisaInvoiceDestino();
// The copy block: :id_container, :id_invoice_destino, :quantidade.
std::string BlocoCopiarContainer();

} // namespace exportorders
