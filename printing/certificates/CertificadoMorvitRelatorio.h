// The report statement that the Morvit Norte and Quandel layouts put into the report data set.
#pragma once

#include <string>
#include <vector>

namespace printing {

// One row per product line of the invoices (situation 'G' or 'I') of the orders of key 0 of
// NOVRA.CLAUSULA_IN, ordered by invoice and product code; the composition of a product, when it has
// one, renames it and scales its quantity and weight. With `quandel` the rows also carry the order's
// certificate observation and the number of rows of their invoice (QTDE_ITEM_NOTA).
std::vector<std::string> linhasRelatorioMorvit(bool quandel);

} // namespace printing
