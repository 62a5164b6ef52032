// The shipping criteria window's design: the criterion buttons over the criteria, the container's
// products below them, and the item's three switches at the foot.
#include "export/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::desenha() {
    setBounds(0, 0, 560, 460);
    ui::applyDesign({
        {pnlBotoes, 0, 38, 560, 32},
        {b_adiciona, 4, 3, 90, 26},
        {b_exclui, 98, 3, 90, 26},
        {cxGridCriterio, 0, 70, 560, 140},
        {grpProdutos, 0, 210, 560, 170},
        {pnlItem, 0, 380, 560, 80},
        {chkPermiteCarregarProducaoDia, 8, 4, 340, 21},
        {chkDesativarContrato, 8, 28, 340, 21},
        {chkDesativarTolerancia, 8, 52, 340, 21},
    });
}

} // namespace exportorders
