// The design of the dispatcher report window: the company, then the invoice with its search button,
// then the shipping-details choice, below the report tool bar.
#include "reports/dispatcher/U_RDavroSif.h"

#include "platform/ui/Design.h"

namespace dispatcher {

void TF_RDavroSif::desenha() {
    setBounds(0, 0, 460, 150);
    // The search button's glyph: the desk shows its hint.
    b_invoice->setHint("Pesquisa");
    for (auto [rotulo, controle] : {std::pair<ui::TLabel*, ui::TWinControl*>{Label2, DBLookupComboBox1},
                                    std::pair<ui::TLabel*, ui::TWinControl*>{Label3, EdtInvoice}}) {
        rotulo->setFocusControl(controle);
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    }
    ui::applyDesign({
        {Label2, 8, 57, 64, 15},
        {DBLookupComboBox1, 76, 54, 360, 21},
        {Label3, 8, 84, 64, 15},
        {EdtInvoice, 76, 81, 140, 21},
        {b_invoice, 218, 81, 64, 21},
        {CheckBox1, 76, 110, 220, 17},
    });
}

} // namespace dispatcher
