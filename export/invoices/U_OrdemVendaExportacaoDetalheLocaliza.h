// The advanced search's invoice hand-over: the invoice the locator found opens in the order window's
// invoice window, under its own order's header.
#pragma once

#include "export/orders/U_OrdemVendaExportacao.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

// Moves the list to the invoice's order first (reloading it once when needed); when the list cannot
// show that order, or the order no longer has the invoice, a warning says so and nothing opens.
// Otherwise the order window's Q_Invoice holds that one invoice of the order, with the company's
// export parameters, and the invoice window edits it through AlteraRegistro (read-only without the
// update right), its "&Novo" disabled while shown. Afterwards, also on error, "&Novo" is enabled again
// and Q_Invoice's single-invoice filter is cleared for its next opening.
void AbreInvoiceLocalizada(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista,
                           const TEscolhaLocalizador& escolha);

} // namespace exportorders
