// The history window's design.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include "platform/ui/Design.h"

#include <utility>

namespace exportorders {

// Labels on the left, right-aligned, each naming its field; the situation's description beside its
// code and search button.
void TF_OrdemVendaExportacaoDetalheInvoiceHistorico::desenha() {
    setBounds(0, 0, 520, 250);
    ui::applyDesign({
        {lblData, 8, 47, 98, 15},
        {edtData, 110, 44, 100, 21},
        {lblDescricao, 8, 72, 98, 15},
        {memDescricao, 110, 69, 400, 100},
        {lblSituacao, 8, 180, 98, 15},
        {dbSituacao, 110, 177, 80, 21},
        {btnSituacao, 192, 177, 22, 21},
        {edtDescricaoSituacao, 217, 177, 293, 21},
    });
    ui::nameByLabels({{lblData, edtData}, {lblDescricao, memDescricao}, {lblSituacao, dbSituacao}});
}

} // namespace exportorders
