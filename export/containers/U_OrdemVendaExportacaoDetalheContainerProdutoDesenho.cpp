// The container item window's design: company and product with their names, the client's
// description, unit and place of shipment, quantity and prices, the stuffed values and the FOB
// panel side by side, the totals, and the criteria button under them.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include "platform/ui/Design.h"

namespace exportorders {

// Sizes the window first, then frees the panel, ties labels to edits and places everything from
// one table. A change to the window's width has to be carried into the 640-wide bars and panel
// below.
void TF_OrdemVendaExportacaoDetalheContainerProduto::desenha() {
    setBounds(0, 0, 640, 440);
    // An aligned panel takes its bounds from its parent, which would override the 0, 30, 640, 366
    // given in the table.
    pnlItem->setAlign(ui::TAlign::alNone);
    ui::nameByLabels({
        {lblEmpresa, edtEmpresa},
        {lblSequencia, edtSequencia},
        {lblProduto, edtProduto},
        {lblDescricaoCliente, edtDescricaoCliente},
        {lblQuantidade, edtQuantidade},
        {lblValor, edtValor},
        {lblQuantidadeExpedido, edtQuantidadeExpedido},
        {lblPesoExpedido, edtPesoExpedido},
        {lblValorFob, edtValorFob},
        {lblValorFrete, edtValorFrete},
        {lblValorDesconto, edtValorDesconto},
    });
    // This label stands above its edit and both start at x 8, so its text is kept to the left; the
    // other captions stand beside their edits.
    lblDescricaoCliente->setAlignment(ui::TAlignment::taLeftJustify);
    // These captions end at x 108, four pixels before the group at 112, so right-justified text
    // sits next to the values it names.
    for (ui::TLabel* rotulo : {lblValorTotal, lblValorTotalFob})
        rotulo->setAlignment(ui::TAlignment::taRightJustify);

    // Each row is control, left, top, width, height, and the positions inside a panel or group
    // start again from its own corner. Captions usually end four pixels before the edit:
    // lblEmpresa ends at 8 + 138 = 146 and edtEmpresa starts at 150. A caption's top is three
    // pixels below its edit's, to line up the text. gbEstufado ends at 308, and pnlFob runs from
    // 316 to 626, the right edge shared with pnlTotais.
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 640, 30},
        {ToolBar1, 0, 0, 640, 28},
        {pnlItem, 0, 30, 640, 366},
        {btnCriterios, 8, 402, 160, 26},

        {lblEmpresa, 8, 11, 138, 15},
        {edtEmpresa, 150, 8, 50, 21},
        {btnEmpresa, 202, 8, 21, 21},
        {txtRazaoSocialEmpresa, 226, 11, 400, 15},
        {lblProduto, 8, 37, 138, 15},
        {edtProduto, 150, 34, 80, 21},
        {btnProduto, 232, 34, 21, 21},
        {txtDescricaoProduto, 256, 37, 370, 15},
        {lblDescricaoCliente, 8, 62, 618, 15},
        {edtDescricaoCliente, 8, 78, 618, 21},
        {rgTipoUnidade, 8, 106, 200, 44},
        {rgLocalExpedicao, 216, 106, 200, 44},
        {pnlSequencia, 424, 116, 202, 24},
        {lblSequencia, 0, 3, 80, 15},
        {edtSequencia, 84, 0, 80, 21},
        {lblQuantidade, 8, 161, 138, 15},
        {edtQuantidade, 150, 158, 100, 21},
        {lblValor, 262, 161, 126, 15},
        {edtValor, 392, 158, 100, 21},
        {btnValor, 494, 158, 21, 21},
        {lblValorDesconto, 8, 187, 138, 15},
        {edtValorDesconto, 150, 184, 100, 21},
        {gbEstufado, 8, 212, 300, 56},
        {lblQuantidadeExpedido, 8, 27, 30, 15},
        {edtQuantidadeExpedido, 42, 24, 90, 21},
        {lblPesoExpedido, 140, 27, 40, 15},
        {edtPesoExpedido, 184, 24, 100, 21},
        {pnlFob, 316, 212, 310, 56},
        {lblValorFob, 0, 11, 110, 15},
        {edtValorFob, 114, 8, 100, 21},
        {btnValorFob, 216, 8, 21, 21},
        {lblValorFrete, 0, 37, 110, 15},
        {edtValorFrete, 114, 34, 100, 21},
        {pnlTotais, 8, 274, 618, 86},
        {lblValorTotal, 0, 31, 108, 15},
        {lblValorTotalFob, 0, 57, 108, 15},
        {gbVenda, 112, 0, 250, 84},
        {txtValorTotal, 8, 31, 234, 15},
        {txtValorTotalFob, 8, 57, 234, 15},
        {gbVendaTransferencia, 368, 0, 250, 84},
        {txtValorTotalTransferencia, 8, 31, 234, 15},
        {txtValorTotalFobTransferencia, 8, 57, 234, 15},
    });
}

} // namespace exportorders
