// The design of the requirement text's record window: the key, then the text below it.
#include "export/documents/U_OrdemVendaDetalheExigenciaDetalhe.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaDetalheExigenciaDetalhe::desenha() {
    setBounds(0, 0, 520, 226);
    for (ui::TLabel* rotulo : {Label1, Label2})
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    Label2->setFocusControl(DBMemo1);
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 520, 30},
        {Label1, 8, 42, 70, 15},
        {DBText1, 82, 42, 100, 15},
        {Label2, 8, 67, 70, 15},
        {DBMemo1, 82, 64, 426, 150},
    });
}

} // namespace exportorders
