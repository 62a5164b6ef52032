// The design of the document e-mail dialog: recipient, subject and body, each labelled on its left.
#include "export/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDocumentosEmail::desenha() {
    setBounds(0, 0, 440, 266);
    for (ui::TLabel* rotulo : {Label1, Label2, Label3})
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 440, 29},
        {Label1, 8, 41, 76, 15},
        {Edit1, 88, 38, 344, 21},
        {Label2, 8, 68, 76, 15},
        {Edit2, 88, 65, 344, 21},
        {Label3, 8, 95, 76, 15},
        {Memo1, 88, 92, 344, 166},
    });
}

} // namespace exportorders
