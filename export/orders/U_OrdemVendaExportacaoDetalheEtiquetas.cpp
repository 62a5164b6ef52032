// Produced labels of the order: their dataset and grid, the selection buttons and the transfer.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaEtiquetas() {}

void TF_OrdemVendaExportacaoDetalhe::AbreEtiquetasOrdem() {
    if (!TabLinhaProducao->tabVisible()) return;
    if (Q_EtqOv->SQL().Text().empty()) return;
    reabrePorOrdem(*Q_EtqOv, "ID_ORDEM_VENDA");
}

} // namespace exportorders
