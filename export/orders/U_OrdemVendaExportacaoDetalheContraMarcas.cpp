// Counter marks of the order: the tab's dataset, grid and buttons; and the copy-items button.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaContraMarca() {
    Q_ContraMarca->SQL().setText(SelectContraMarca());
}

void TF_OrdemVendaExportacaoDetalhe::btnCopiarClick(ui::TComponent*) {
    reabrePorOrdem(*Q_Produto, "id_ordem_venda");
}

} // namespace exportorders
