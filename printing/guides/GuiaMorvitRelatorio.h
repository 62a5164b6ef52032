// The report statement of the Morvit transit guide.
#pragma once

#include <string>
#include <vector>

namespace printing::morvitguia {

// One row per order and product of the invoices (situation 'G' or 'I') of the orders of key 0 of
// NOVRA.CLAUSULA_IN, ordered by product code; the invoices of a product with one issue date make one
// row, and NOTAS names the least and the greatest invoice number of the whole result ("555 a 560").
// The composition of a product, when it has one, renames it and scales its quantity and weight.
std::vector<std::string> linhasRelatorioGuiaMorvit();

} // namespace printing::morvitguia
