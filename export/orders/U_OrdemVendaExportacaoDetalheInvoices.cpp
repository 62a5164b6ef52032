// Invoice rows of the order: the invoice dataset's rules and numbering, the totals kept in the grid, the side
// panel and the keyboard expand and collapse.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaInvoices() {}

} // namespace exportorders
