// The design of the order window's invoice tab: the invoice grid (with its containers and their
// products) filling the tab beside the side panel of its buttons.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::desenhaInvoices() {
    auto* painel = ui::create<ui::TPanel>(*this, TabInvoices, "pnlBotoesInvoices");
    painel->setAlign(ui::TAlign::alRight);
    painel->setWidth(100);
    int topo = 4;
    for (ui::TSpeedButton* botao : {b_adiciona, b_modifica, b_exclui, b_LiberarExpedicao,
                                    b_LiberarFaturamento, b_MoverContainer, b_CopiarContainer}) {
        botao->setParent(painel);
        botao->setBounds(6, topo, 88, 28);
        topo += 32;
    }
    cxGrid1->setAlign(ui::TAlign::alClient);
}

} // namespace exportorders
