// The statements of the order's discounts in the Oracle dialect: the discount rows with their invoice
// and title numbers, their writes, the rate and day a new discount starts with, the resolution of the
// typed invoice and title numbers, and the two searches.
#pragma once

#include <string>

namespace exportorders {

// Q_Desconto: the discounts of :id_ordem_venda whose invoice and receivable title still exist, with
// NUMERO_INVOICE, NUMERO_TITULO and VALOR_MOEDA_NACIONAL = VALOR * VALOR_TAXA_CAMBIO, by key.
std::string SelectDescontosOrdem();
// Upd_Desconto: the insert (the day of DATA_TAXA_CAMBIO), the update of every written column (the key
// included) by the old key, and the delete by the old key.
std::string InsertDescontoOrdem();
std::string UpdateDescontoOrdem();
std::string DeleteDescontoOrdem();
// One row: VALOR_TAXA_CAMBIO, the value of index :codigo_indice on the server's day (0 when it has
// none), and DATA_TAXA_CAMBIO, the server's day without its time.
std::string SelectTaxaDescontoOrdem();
// ID_INVOICE of the invoice :numero_invoice of order :id_ordem_venda.
std::string SelectInvoiceDescontoOrdem();
// SEQUENCIAL_TITULO_RECEBER of the titles :numero_titulo linked to the orders of the containers of
// invoice :id_invoice, by key.
std::string SelectTituloDescontoOrdem();
// The search window's statements: "Invoice", "Reserva", "Navio", "No. BL" of the invoices of
// :id_ordem_venda; "Número", "Emissão", "Vencimento", "Valor" of the titles linked to the containers
// of invoice :numero_invoice of :id_ordem_venda.
std::string SelectPesquisaInvoiceDesconto();
std::string SelectPesquisaTituloDesconto();

} // namespace exportorders
