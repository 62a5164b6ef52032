// The invoice locator's three origin statements in the Oracle dialect: the export orders, invoices and
// containers of one company and shipping situation, each column titled with the caption the grid and
// the column box show.
#pragma once

#include <string>

namespace exportorders {

// Each takes `codigo_empresa` (the company) and `Situacao` ("A" shipment open, "F" closed, "AB" every
// order), and carries the keys ID_ORDEM_VENDA and, for invoices and containers, ID_INVOICE and
// ID_CONTAINER under their own names.

// One row per order and per proforma linked to it; by proforma number, then order key.
std::string SelectLocalizaOrdemVenda();
// One row per invoice and per proforma linked to it; by order key, then invoice key.
std::string SelectLocalizaInvoice();
// One row per container and per proforma linked to its invoice; by order, invoice and container key.
std::string SelectLocalizaContainer();

} // namespace exportorders
