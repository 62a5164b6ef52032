// The design of the order window's item, counter-mark, production and purchase-order tabs.
#include "export/production/U_OrdemVendaExportacaoDetalheAbasDesenho.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/ui/Design.h"

#include <initializer_list>

namespace exportorders {

// Places the controls of four tabs of the order window, one function for each tab. Where a tab
// needs a button or text strip, the strip is made first, because its panel is itself an entry in
// the list given to applyDesign. Controls in a strip are placed from the strip's own corner, the
// rest from the tab's. The heights add up, so a change to one must be carried to those below: on
// the item tab 32 + 300 puts the texts at 332, and 332 + 84 the attachments at 416.
void desenhaAbaProdutos(TF_OrdemVendaExportacaoDetalhe& d) {
    ui::TPanel& botoes =
        ui::designStrip(d, *d.TabProdutos, "pnlBotoesProduto", ui::TAlign::alTop,
                        {d.b_AdicionaProduto, d.SpeedButton8, d.b_ExcluiProduto, d.btnCopiar});
    ui::TPanel& textos =
        ui::designStrip(d, *d.TabProdutos, "pnlTextosProduto", ui::TAlign::alBottom,
                        {d.memObservacaoProdutos, d.edtTextoEtiquetaInterna, d.dbtAdiantamento});
    ui::applyDesign({
        {&botoes, 0, 0, 980, 32},
        {d.b_AdicionaProduto, 4, 4, 90, 24},
        {d.SpeedButton8, 96, 4, 90, 24},
        {d.b_ExcluiProduto, 188, 4, 90, 24},
        {d.btnCopiar, 280, 4, 90, 24},
        {d.cxGrdProduto, 0, 32, 980, 300},
        {&textos, 0, 332, 980, 84},
        {d.memObservacaoProdutos, 8, 22, 560, 56, ui::above("Observação")},
        {d.edtTextoEtiquetaInterna, 576, 22, 260, 21, ui::above("Texto Etiqueta Interna")},
        {d.dbtAdiantamento, 844, 22, 130, 21, ui::above("Adiantamento")},
        {d.GroupBoxAnexos, 0, 416, 980, 150},
    });
}

void desenhaAbaContraMarca(TF_OrdemVendaExportacaoDetalhe& d) {
    // Buttons 26 high at top 3 end at 29, inside the strip's 32; the grid starts at 32, where the
    // strip ends.
    ui::TPanel& botoes = ui::designStrip(d, *d.tbContraMarca, "pnlBotoesContraMarca", ui::TAlign::alTop,
                                         {d.AddContraMarca, d.AltContraMarca, d.ExclContraMarca});
    ui::applyDesign({
        {&botoes, 0, 0, 980, 32},
        {d.AddContraMarca, 4, 3, 26, 26},
        {d.AltContraMarca, 32, 3, 26, 26},
        {d.ExclContraMarca, 60, 3, 26, 26},
        {d.grdContraMarca, 0, 32, 980, 500},
    });
}

void desenhaAbaProducao(TF_OrdemVendaExportacaoDetalhe& d) {
    // The released companies on top, the labels produced for the order below them.
    d.cxGrdProducao->setAlign(ui::TAlign::alTop);
    // No strip is made here, as pnlEtiquetas already holds the buttons. It starts at 160, where
    // the upper grid ends, and the lower grid at 160 + 32 = 192.
    ui::applyDesign({
        {d.cxGrdProducao, 0, 0, 980, 160},
        {d.pnlEtiquetas, 0, 160, 980, 32},
        {d.b_SelecionarTodosEtqOV, 4, 3, 26, 26},
        {d.b_DesmarcarTodosEtqOv, 32, 3, 26, 26},
        {d.b_InverterSelecaoEtqOV, 60, 3, 26, 26},
        {d.btnTransfEtqOV, 92, 3, 90, 26},
        {d.cxGrdEtiquetas, 0, 192, 980, 340},
    });
}

void desenhaAbaOrdemCompra(TF_OrdemVendaExportacaoDetalhe& d) {
    ui::TPanel& botoes =
        ui::designStrip(d, *d.tabOrdemCompra, "pnlBotoesOrdemCompra", ui::TAlign::alTop,
                        {d.b_IncluirOrdemCompra, d.b_AlteraOrdemCompra, d.B_ExcluirOrdemCompra});
    // The grid takes whatever room the top strip leaves, also when the tab is resized.
    d.cxgOrdemCompra->setAlign(ui::TAlign::alClient);
    ui::applyDesign({
        {&botoes, 0, 0, 980, 32},
        {d.b_IncluirOrdemCompra, 4, 4, 140, 24},
        {d.b_AlteraOrdemCompra, 146, 4, 140, 24},
        {d.B_ExcluirOrdemCompra, 288, 4, 140, 24},
        {d.cxgOrdemCompra, 0, 32, 980, 500},
    });
}

} // namespace exportorders
