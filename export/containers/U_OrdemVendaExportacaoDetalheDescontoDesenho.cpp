// The discount window's design: invoice and title with their search buttons, the value in the
// order's currency, the exchange date and rate, the national value and the reason.
#include "export/containers/U_OrdemVendaExportacaoDetalheDesconto.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheDesconto::desenha() {
    setBounds(0, 0, 520, 300);
    ui::nameByLabels({{Label1, DBEdit1},
                      {Label2, DBEdit2},
                      {Label3, DBEdit3},
                      {Label4, DBEdit5},
                      {Label5, DBEdit6},
                      {Label6, DBMemo1}});
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 520, 30},
        {ToolBar1, 0, 0, 520, 28},
        {Label1, 8, 43, 92, 15},
        {DBEdit1, 104, 40, 120, 21},
        {b_invoice, 226, 40, 21, 21},
        {Label2, 8, 69, 92, 15},
        {DBEdit2, 104, 66, 120, 21},
        {b_titulo, 226, 66, 21, 21},
        {Label3, 8, 95, 92, 15},
        {DBEdit3, 104, 92, 120, 21},
        {DBTextMoeda, 228, 95, 60, 15},
        {Label4, 8, 121, 92, 15},
        {DBEdit5, 104, 118, 90, 21},
        {DBEdit4, 290, 118, 100, 21, ui::labelFrom(200, "Valor Câmbio")},
        {Label5, 8, 147, 92, 15},
        {DBEdit6, 104, 144, 120, 21},
        {DBTextMoedaNacional, 228, 147, 60, 15},
        {Label6, 8, 173, 92, 15},
        {DBMemo1, 104, 170, 400, 112},
    });
}

} // namespace exportorders
