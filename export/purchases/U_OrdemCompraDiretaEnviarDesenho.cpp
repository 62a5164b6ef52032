// The design of the sending window: the tool bar's buttons, the sender on its panel, and the grid of
// the suppliers filling the room below.
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_OrdemCompraDiretaEnviar::desenha() {
    setBounds(0, 0, 640, 440);
    pnlRemetente->setAlign(ui::TAlign::alTop);
    cxGridFornecedor->setAlign(ui::TAlign::alClient);
    ui::applyDesign({
        {B_Sair, 0, 0, 70, 26},
        {b_Enviar, 70, 0, 70, 26},
        {b_SelecionarTodos, 140, 0, 120, 26},
        {pnlRemetente, 0, 40, 640, 36},
        {cxGridFornecedor, 0, 76, 640, 364},
    });
    ui::applyDesign({{cmbRemetente, 80, 8, 400, 21, "Remetente"}});
}

} // namespace exportsettings
