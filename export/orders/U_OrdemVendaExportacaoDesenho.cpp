// The design of the export order list: the tool bar, the filter above the grid (the company box with
// its label, the situation and the category) and the tab order of the filter.
#include "export/orders/U_OrdemVendaExportacao.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacao::desenha() {
    ui::applyDesign({
        {Template_Panel1, 0, 0, 1010, 30},
        {pnlFiltro, 0, 30, 1010, 50},
    });
    ui::applyDesign({{Panel_ToolBar, 0, 0, 1010, 30}});
    ui::applyDesign({{ToolBar1, 0, 0, 1010, 28}});
    ui::applyDesign({
        {Label1, 8, 4, 380, 15},
        {DBLookupComboBox1, 8, 21, 380, 21},
        {gbSituacao, 396, 2, 270, 44},
        {gbCategoria, 674, 2, 244, 44},
    });
    Label1->setFocusControl(DBLookupComboBox1);
    ui::applyDesign({
        {RdBtnAbertas, 8, 18, 80, 17},
        {RdBtnFechadas, 92, 18, 86, 17},
        {RdBtnAmbas, 182, 18, 80, 17},
    });
    ui::applyDesign({
        {rbComContrato, 8, 18, 110, 17},
        {rbSemContrato, 124, 18, 110, 17},
    });
}

} // namespace exportorders
