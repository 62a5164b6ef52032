// The design of the counter-mark window: the mark's name on top, its items below.
#include "export/production/U_OrdemVendaExportacaoDetalheContraMarca.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheContraMarca::desenha() {
    setBounds(0, 0, 640, 420);
    ui::applyDesign({
        {Label1, 8, 39, 90, 15},
        {edtContraMarca, 102, 36, 300, 21},
        {GroupBox1, 4, 64, 632, 352},
    });
    ui::nameByLabels({{Label1, edtContraMarca}});
}

} // namespace exportorders
