// The invoice window's expense and history tabs.
#include "export/orders/U_OrdemVendaExportacaoDetalheInvoice.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheInvoice::ligaDespesasHistorico() {}

} // namespace exportorders
