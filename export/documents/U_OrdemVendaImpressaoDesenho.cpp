// The design of the order print window: the technical sheet's choice under the tool bar.
#include "export/documents/U_OrdemVendaImpressao.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaImpressao::desenha() {
    setBounds(0, 0, 320, 84);
    ui::applyDesign({
        {chkImpressaoFichaTecnica, 12, 52, 296, 19},
    });
}

} // namespace exportorders
