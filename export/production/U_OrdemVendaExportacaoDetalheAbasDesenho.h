// The design of the order window's item, counter-mark, production and purchase-order tabs.
#pragma once

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

// Each tab's controls at their places: the buttons in a strip along the top, the grid filling the
// room left, the order's texts of the item tab below its grid. Run once, when the tab is set up.
void desenhaAbaProdutos(TF_OrdemVendaExportacaoDetalhe& ordem);
void desenhaAbaContraMarca(TF_OrdemVendaExportacaoDetalhe& ordem);
void desenhaAbaProducao(TF_OrdemVendaExportacaoDetalhe& ordem);
void desenhaAbaOrdemCompra(TF_OrdemVendaExportacaoDetalhe& ordem);

} // namespace exportorders
