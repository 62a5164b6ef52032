// The design of the multi-selection search window: the tool bar, the search bar, the active filter and
// the selection buttons in bars under it, the grid filling the rest.
#include "reports/dispatcher/C_PesquisaGlobal5Report.h"

#include "platform/ui/Design.h"

namespace dispatcher {

void TF_PesquisaGlobal5Report::desenha() {
    constexpr int alturaBarra = 30;
    constexpr int alturaAtivo = 26;
    constexpr int alturaSelecao = 30;
    const int largura = width();
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, largura, alturaBarra},
        {ToolBar1, 0, 0, largura, 28},
        {B_OK, 0, 0, 70, 26},
        {B_Cancela, 70, 0, 70, 26},
        {B_Localiza, 140, 0, 70, 26},
        {B_Tabela, 210, 0, 70, 26},
    });
    forms::DesenhaBarraPesquisa(
        {Panel1, ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico},
        alturaBarra, largura);
    const int topoAtivo = alturaBarra + forms::alturaBarraPesquisa;
    const int topoSelecao = topoAtivo + alturaAtivo;
    ui::applyDesign({
        {pnlAtivo, 0, topoAtivo, largura, alturaAtivo},
        {chkAtivos, 70, 4, 80, 17},
        {chkInativos, 160, 4, 90, 17},
        {pnlMultiplasSelecao, 0, topoSelecao, largura, alturaSelecao},
        {B_SelecionarTodos, 70, 3, 24, 24},
        {B_DesmarcarTodos, 96, 3, 24, 24},
        {B_InverterSelecao, 122, 3, 24, 24},
        {cxGrid1, 0, topoSelecao + alturaSelecao, largura, height() - topoSelecao - alturaSelecao},
    });
}

} // namespace dispatcher
