// The invoice window's exchange-contract tab: advances and applications of the invoice.
#include "export/orders/U_OrdemVendaExportacaoDetalheInvoice.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheInvoice::ligaContratoCambio() {}

void TF_OrdemVendaExportacaoDetalheInvoice::PermissaoContratoCambio() {}

} // namespace exportorders
