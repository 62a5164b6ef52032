// The designs of the move and copy dialogs: "Invoice Destino" with its search button under the
// dialog's buttons, and for the copy the number of copies below it.
#include "export/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include "platform/ui/Design.h"

namespace exportorders {

namespace {

constexpr int kLarguraDialogoContainer = 320;

// The dialog's size and its tool bar; the labels right-aligned before their fields.
void desenhaDialogoContainer(forms::TFilter5& dialogo, int altura,
                             std::initializer_list<ui::TLabel*> rotulos) {
    dialogo.setBounds(0, 0, kLarguraDialogoContainer, altura);
    for (ui::TLabel* rotulo : rotulos)
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    ui::applyDesign({
        {dialogo.Panel_ToolBar, 0, 0, kLarguraDialogoContainer, 29},
        {dialogo.ToolBar1, 0, 0, kLarguraDialogoContainer, 27},
    });
}

} // namespace

void TF_OrdemVendaExportacaoDetalheMoverContainer::desenha() {
    desenhaDialogoContainer(*this, 80, {Label1});
    ui::applyDesign({
        {Label1, 8, 43, 144, 15},
        {edInvoice, 156, 40, 120, 21},
        {b_invoice, 278, 40, 21, 21},
    });
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::desenha() {
    desenhaDialogoContainer(*this, 106, {Label1, Label2});
    ui::applyDesign({
        {Label1, 8, 43, 144, 15},
        {edInvoice, 156, 40, 120, 21},
        {b_invoice, 278, 40, 21, 21},
        {Label2, 8, 69, 144, 15},
        {edQuantidade, 156, 66, 80, 21},
    });
}

} // namespace exportorders
