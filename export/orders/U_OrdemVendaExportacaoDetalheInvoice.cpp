// The invoice window of an export order: creation and its general tabs.
#include "export/orders/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

// Builds the invoice window on top of its order window, captioning the tabs and then wiring the
// exchange-contract, expense and history parts.
TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice = nullptr;

TF_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice(
    TF_OrdemVendaExportacaoDetalhe& o)
    : ordem(o) {
    setName("F_OrdemVendaExportacaoDetalheInvoice");
    setCaption("Detalhes Invoice");
    TabSheet1->setCaption("Geral");
    TabSheet2->setCaption("Comissão");
    tabEnvioDocumentos->setCaption("Envio de Documentos");
    tabContratoCambio->setCaption("Contrato de Câmbio");
    tabHistorico->setCaption("Histórico");
    tabDespesas->setCaption("Despesas");
    tabPedidosGerados->setCaption("Pedidos Gerados");
    // The member initialisers have already created the tabs, queries and grid views by now, so
    // these calls may use them; no query is opened in this constructor's own body.
    ligaContratoCambio();
    ligaDespesasHistorico();
}

void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaTotais() {}

void TF_OrdemVendaExportacaoDetalheInvoice::AtualizaSituacaoInvoice() {}

void TF_OrdemVendaExportacaoDetalheInvoice::BloqueiaColunasGrade(ui::TcxGridDBTableView&, bool) {}

} // namespace exportorders
