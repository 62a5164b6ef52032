// The design of the shipping documents window, top to bottom: the tool bar, the destination, then the
// invoices on the left and the documents on the right, each grid filling its group.
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDocumentos::desenha() {
    setBounds(0, 0, 860, 520);
    Label1->setAlignment(ui::TAlignment::taRightJustify);
    Label1->setFocusControl(ComboBox1);
    ui::applyDesign({
        {B_Enviar, 0, 0, 70, 26},
        {B_SelecionaTodos, 70, 0, 110, 26},
        {B_Sair, 180, 0, 70, 26},
        {Panel1, 0, 0, 860, 34},
        {Label1, 8, 9, 50, 15},
        {ComboBox1, 62, 6, 180, 21},
        {GroupBox1, 0, 0, 280, 448},
        {GroupBox2, 280, 0, 580, 448},
    });
}

} // namespace exportorders
