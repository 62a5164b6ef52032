// The design of the financial distribution window: what is distributed and what remains, the share's
// value, then the group of its destination (the account and the cost object, each with its search
// and the name it fills); the tab order goes from the value into the group.
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_OrdemCompraDiretaDetalheItemDistribuicao::desenha() {
    constexpr int campo = 100; // where the fields start, right of the label column
    setBounds(0, 0, 520, 196);
    ui::applyDesign({
        {dbValor, campo, 68, 120, 21, "Valor"},
        {GroupBox1, 8, 100, 504, 88},
        {dbLbl_Distribuido, campo, 47, 120, 15, "Distribuído"},
        {dbLbl_ADistribuir, 330, 47, 120, 15, ui::labelFrom(240, "A Distribuir")},
    });
    ui::applyDesign({
        {dbEmpenho, campo - 8, 22, 90, 21},
        {b_Empenho, campo + 84, 22, 21, 21},
        {dbLbl_Empenho, campo + 108, 25, 288, 15},
        {dbObjCusto, campo - 8, 52, 90, 21, "Objeto Custo"},
        {b_ObjCusto, campo + 84, 52, 21, 21},
        {dbLbl_Objeto, campo + 108, 55, 288, 15},
    });
    // The account's label reads "Empenho" or "Conta Contábil" as the chart of accounts asks.
    Label4->setAlignment(ui::TAlignment::taRightJustify);
    Label4->setFocusControl(dbEmpenho);
    Label4->setBounds(4, 25, campo - 8 - ui::designLabelGap - 4, ui::designLabelHeight);
}

} // namespace exportsettings
