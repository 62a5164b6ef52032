// The design of the label transfer window: the destination order and the product, each with its
// search and name, then the criterion with the number or weight it asks for beside it.
#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoTransferenciaEtq::desenha() {
    setBounds(0, 0, 520, 260);
    ui::applyDesign({
        {B_Transferencia, 0, 0, 80, 26},
        {B_Sair, 80, 0, 70, 26},
        {lblOrdemVenda, 8, 11, 124, 15},
        {edtOrdemVenda, 136, 8, 90, 21},
        {psqOrdemVenda, 228, 8, 21, 21},
        {lblOVDestino, 254, 11, 250, 15},
        {lblProdutoTitulo, 8, 38, 124, 15},
        {edtProduto, 136, 35, 90, 21},
        {psqProduto, 228, 35, 21, 21},
        {lblProduto, 254, 38, 250, 15},
        {rgCriterio, 136, 64, 190, 110},
        // Only the panel of the chosen criterion shows, beside the criteria.
        {pnlQtdEtq, 334, 64, 170, 50},
        {pnlPesoEtq, 334, 64, 170, 50},
        {lblQtdEtq, 4, 4, 150, 15},
        {edtQtdEtq, 4, 20, 90, 21},
        {lblPesoEtq, 4, 4, 150, 15},
        {edtPesoEtq, 4, 20, 90, 21},
        {lblKg, 98, 23, 24, 15},
    });
    ui::nameByLabels({{lblOrdemVenda, edtOrdemVenda}, {lblProdutoTitulo, edtProduto}});
    ui::nameByLabels({{lblQtdEtq, edtQtdEtq}, {lblPesoEtq, edtPesoEtq}}, ui::TAlignment::taLeftJustify);
}

} // namespace exportorders
