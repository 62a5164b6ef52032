// The design of the requirement texts' list: the tool bar, and the grid in the room below it.
#include "export/documents/U_OrdemVendaDetalheExigencia.h"
#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaDetalheExigencia::desenha() {
    setBounds(0, 0, 640, 400);
    ui::applyDesign({
        {Template_Panel1, 0, 0, 640, 30},
        {Panel_ToolBar, 0, 0, 640, 30},
        // "&Sair" beside the buttons this list shows, not after the hidden ones.
        {B_Novo, 0, 0, 65, 26},
        {B_Altera, 65, 0, 65, 26},
        {B_Exclui, 130, 0, 65, 26},
        {B_Sair, 195, 0, 65, 26},
    });
    // The code as wide as its title, the text taking the rest.
    grdExigenciaID_ORDEM_VENDA_EXIGENCIA->setWidth(80);
    grdExigenciaOBSERVACAO->setWidth(540);
}

} // namespace exportorders
