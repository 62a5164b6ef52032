// The design of the copy-items window: the source order on top with the selection buttons at its
// right, the source order's items below.
#include "export/production/U_OrdemVendaExportacaoCopia.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoCopia::desenha() {
    setBounds(0, 0, 640, 420);
    // "&Sair" beside "&Copiar": nothing of this window is saved.
    ui::applyDesign({
        {B_Novo, 0, 0, 70, 26},
        {B_Sair, 70, 0, 70, 26},
        {Panel1, 0, 28, 640, 36},
        {cxGrdProducao, 0, 64, 640, 356},
        {Label1, 8, 11, 124, 15},
        {edtOrdemVenda, 136, 8, 80, 21},
        {btnOrdem_Venda, 218, 8, 21, 21},
        {txtOrdemVenda, 244, 11, 300, 15},
        {pnlSelecao, 552, 0, 88, 36},
        {b_SelecionarTodosEtqOV, 2, 5, 26, 26},
        {b_DesmarcarTodosEtqOv, 30, 5, 26, 26},
        {b_InverterSelecaoEtqOV, 58, 5, 26, 26},
    });
    ui::nameByLabels({{Label1, edtOrdemVenda}});
}

} // namespace exportorders
