// The statement of the order print: the sales contract's rows of one order.
#pragma once

#include <string>

namespace exportorders {

// Q_Relatorio: one row per item of :ID_ORDEM_VENDA (none for an order without items), by product
// code, each with the whole contract header: the exporter, the buyer, consignee and notify party with
// their free address texts, the agent as trader, the sales person, the banks, the conditions, the
// requirements and the shipment weeks; the item's quantity, product, unit price and total; and
// valor_adiantamento, the order's item total times the payment form's advance percentage / 100, to 2
// decimals. Every optional party is outer-joined; a country named BRASIL reads BRAZIL.
std::string SelectRelatorioOrdemVenda();

} // namespace exportorders
