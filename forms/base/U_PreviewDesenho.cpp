// The design of the preview window: the tool bar with the buttons, the page box between the paging
// buttons and the zoom list; the page under it, the status bar at the bottom.
#include "forms/base/U_Preview.h"

#include "platform/ui/Design.h"

namespace forms {

void TF_Preview::desenha() {
    setBounds(0, 0, 1024, 700);
    ToolBar1->setAlign(ui::TAlign::alTop);
    Panel1->setAlign(ui::TAlign::alBottom);
    PanelPagina->setAlign(ui::TAlign::alClient);
    Label1->setFocusControl(NumEdit1);
    Label1->setAlignment(ui::TAlignment::taCenter);
    Label2->setFocusControl(ComboBox1);
    ui::applyDesign({
        {ToolBar1, 0, 0, width(), alturaBarraFerramentas},
        {B_Sair, 0, 0, 87, 50},
        {B_Imprime, 87, 0, 87, 50},
        // The paging buttons show their hints: first and previous on the left of the page box, next
        // and last on its right.
        {PanelPaginacao, 184, 0, 276, 50},
        {SpeedButton3, 2, 2, 100, 23},
        {SpeedButton4, 2, 26, 100, 23},
        {Label1, 104, 5, 68, 15},
        {NumEdit1, 104, 23, 68, 21},
        {SpeedButton5, 174, 2, 100, 23},
        {SpeedButton6, 174, 26, 100, 23},
        {PanelZoom, 464, 0, 164, 50},
        {Label2, 6, 5, 150, 15},
        {ComboBox1, 6, 23, 150, 21},
        {PanelPagina, 0, alturaBarraFerramentas, width(),
         height() - alturaBarraFerramentas - alturaBarraStatus},
        {Panel1, 0, height() - alturaBarraStatus, width(), alturaBarraStatus},
        {L_Status, 8, 3, 400, 15},
    });
}

} // namespace forms
