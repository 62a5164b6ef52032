// The locator's design.
#include "export/invoices/U_OrdemVendaLocalizaInvoice.h"

#include "platform/ui/Design.h"

#include <utility>

namespace exportorders {

// The search's three fields in a row above the grid, each under its label, in the order they are
// filled in; the action below the grid.
void TF_OrdemVendaLocalizaInvoice::desenha() {
    setBounds(0, 0, 900, 560);
    ui::applyDesign({
        {pnlPesquisa, 0, 36, 900, 48},
        {lblConteudo, 8, 4, 300, 15},
        {edtConteudo, 8, 20, 300, 21},
        {lblOrigem, 316, 4, 160, 15},
        {cbOrigem, 316, 20, 160, 21},
        {lblCampo, 484, 4, 240, 15},
        {cbCampo, 484, 20, 240, 21},
        {pnlAcao, 0, 480, 900, 48},
        {lblAcao, 8, 4, 160, 15},
        {cbAcao, 8, 20, 160, 21},
    });
    ui::nameByLabels(
        {{lblConteudo, edtConteudo}, {lblOrigem, cbOrigem}, {lblCampo, cbCampo}, {lblAcao, cbAcao}},
        ui::TAlignment::taLeftJustify);
}

} // namespace exportorders
