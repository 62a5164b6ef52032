// The design of the order window's invoice tab: the invoice grid (with its containers and their
// products) filling the tab under the row of its buttons.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/ui/Design.h"

#include <utility>

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::desenhaInvoices() {
    ui::TPanel* painel = &ui::designStrip(*this, *TabInvoices, "pnlBotoesInvoices", ui::TAlign::alTop, {});
    painel->setHeight(32);
    // Each button as wide as the longest of the hints it shows.
    const std::pair<ui::TSpeedButton*, int> botoes[] = {
        {b_adiciona, 64},
        {b_modifica, 64},
        {b_exclui, 64},
        {b_LiberarExpedicao, 196},
        {b_LiberarFaturamento, 218},
        {b_MoverContainer, 210},
        {b_CopiarContainer, 120},
    };
    int esquerda = 4;
    for (auto [botao, largura] : botoes) {
        botao->setParent(painel);
        botao->setBounds(esquerda, 3, largura, 26);
        esquerda += largura + 2;
    }
    cxGrid1->setAlign(ui::TAlign::alClient);
}

} // namespace exportorders
