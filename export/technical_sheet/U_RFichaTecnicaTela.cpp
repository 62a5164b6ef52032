// The design of the technical sheet window: the product panel under the report tool bar, the layout
// boxes in a column below it; hiding the product panel moves the boxes up.
#include "export/technical_sheet/U_RFichaTecnica.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_RFichaTecnica::desenha() {
    constexpr int largura = 520;
    setWidth(largura);
    pnlProduto->setAlign(ui::TAlign::alTop);
    pnlTipoRelatorio->setAlign(ui::TAlign::alClient);
    // The search button's glyph: the desk shows its hint.
    btnProduto->setHint("Pesquisa");
    lblProduto->setFocusControl(edtProduto);
    lblProduto->setAlignment(ui::TAlignment::taRightJustify);
    ui::applyDesign({
        {pnlProduto, 0, 38, largura, 41},
        {lblProduto, 8, 13, 56, 15},
        {edtProduto, 68, 10, 80, 21},
        {btnProduto, 150, 10, 64, 21},
        {txtProduto, 218, 13, largura - 226, 15},
        {pnlTipoRelatorio, 0, 79, largura, 266 - 79},
        {ckbLayoutComercial, 68, 12, 200, 17},
        {ckbLayoutExportacao, 68, 40, 200, 17},
        {ckbLayoutFabrica, 68, 68, 200, 17},
        {ckbLayoutPD, 68, 96, 200, 17},
        {ckbLayoutFiscal, 68, 124, 200, 17},
    });
}

} // namespace exportsettings
