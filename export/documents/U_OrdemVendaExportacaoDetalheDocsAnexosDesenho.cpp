// The design of the attachment window: the file's name with its attach button, then the remark.
#include "export/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheDocsAnexos::desenha() {
    setBounds(0, 0, 520, 226);
    for (ui::TLabel* rotulo : {Label1, Label2})
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    Label1->setFocusControl(edtArquivo);
    Label2->setFocusControl(mmObservacao);
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 520, 30},
        {Label1, 8, 41, 84, 15},
        {edtArquivo, 96, 38, 276, 21},
        {btnAnexarDocumento, 376, 37, 136, 23},
        {Label2, 8, 68, 84, 15},
        {mmObservacao, 96, 65, 416, 150},
    });
}

} // namespace exportorders
