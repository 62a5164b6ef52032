// The advanced search's container hand-over: the container the locator found opens in the order
// window's container window, under its own order's header.
#pragma once

#include "export/orders/U_OrdemVendaExportacao.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

// Moves the list to the container's order first (reloading it once when needed); when the list
// cannot show that order, or the order no longer has the container, a warning says so and nothing
// opens. Otherwise the order window's datasets hold that order (the company's export parameters, its
// invoices on the container's invoice, its containers on the container, their items) and the
// container window edits it through AlteraRegistro, its "&Novo" disabled while shown and enabled
// again afterwards, also on error.
void AbreContainerLocalizado(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista,
                             const TEscolhaLocalizador& escolha);

} // namespace exportorders
