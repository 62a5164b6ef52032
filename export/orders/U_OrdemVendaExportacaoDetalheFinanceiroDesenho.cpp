// The design of the order window's financial tabs: the shipment closing above the linked exchange
// contracts, the financial summary, the contract-interest payables and the discounts; the payment
// orders above their movements, their invoices and contracts, and the summary by bank history.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/ui/Design.h"

#include <tuple>

namespace exportorders {

namespace {

// A group with its caption in `aba` (a tab or a panel of one), on the edge `lado` (its height or width
// `tamanho`), the view filling it.
ui::TGroupBox& grupoFinanceiro(ui::TComponent& dono, ui::TWinControl& aba, const char* nome,
                               const char* titulo, ui::TAlign lado, int tamanho, ui::TcxGrid& grade) {
    auto* grupo = ui::create<ui::TGroupBox>(dono, &aba, nome);
    grupo->setCaption(titulo);
    grupo->setAlign(lado);
    if (lado == ui::TAlign::alLeft || lado == ui::TAlign::alRight)
        grupo->setWidth(tamanho);
    else if (lado != ui::TAlign::alClient)
        grupo->setHeight(tamanho);
    grade.setParent(grupo);
    grade.setAlign(ui::TAlign::alClient);
    return *grupo;
}

} // namespace

void TF_OrdemVendaExportacaoDetalhe::desenhaFinanceiro() {
    // "Financeiro": the closing's button, who closed it and when, and the balance of the contracts.
    auto* encerramento = ui::create<ui::TPanel>(*this, TabFinanceiro, "pnlEncerramentoExpedicao");
    encerramento->setAlign(ui::TAlign::alTop);
    encerramento->setHeight(34);
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{SpeedButton15, DBText16, lbSaldoAplicacaoContrato})
        controle->setParent(encerramento);
    ui::applyDesign({
        {SpeedButton15, 4, 4, 230, 26},
        {DBText16, 240, 10, 300, 15},
        {lbSaldoAplicacaoContrato, 560, 10, 200, 15},
    });
    grupoFinanceiro(*this, *TabFinanceiro, "grpResumoFinanceiro", "Resumo Financeiro", ui::TAlign::alTop, 70,
                    *grdResumoFinanceiro);
    pnlResumoFinanceiroOP->setAlign(ui::TAlign::alTop);
    pnlResumoFinanceiroOP->setHeight(4);
    // The payables and the discounts side by side below the contracts.
    auto* abaixo = ui::create<ui::TPanel>(*this, TabFinanceiro, "pnlTitulosDescontos");
    abaixo->setAlign(ui::TAlign::alBottom);
    abaixo->setHeight(140);
    GroupBoxDesconto->setParent(abaixo);
    GroupBoxDesconto->setAlign(ui::TAlign::alRight);
    GroupBoxDesconto->setWidth(480);
    grupoFinanceiro(*this, *abaixo, "grpTitulosPagar", " Títulos a Pagar - Juros de Contrato ",
                    ui::TAlign::alClient, 0, *grdTitulosPagar);
    grupoFinanceiro(*this, *TabFinanceiro, "grpContratoCambio", "Contratos de Câmbio Vinculados",
                    ui::TAlign::alClient, 0, *grdContratoCambio);
    // An advance or an application: the flag as a check box.
    for (int i = 0; i < grdContratoCambioDBTableView1->columnCount(); ++i)
        if (ui::TcxGridDBColumn* coluna = grdContratoCambioDBTableView1->column(i);
            coluna->fieldName() == "ADIANTAMENTO")
            coluna->setCheckBox(1, 0);

    // "Ordens Pagamento": the payment orders on top; their movements on the left, their invoices with
    // the linked contracts on the right; the summary by bank history and the totals' titles below.
    auto* totais = ui::create<ui::TPanel>(*this, tabOrdensPagamento, "pnlTotaisOrdemPagamento");
    totais->setAlign(ui::TAlign::alBottom);
    totais->setHeight(24);
    int esquerda = 4;
    for (ui::TLabel* rotulo :
         {lblAdiantamentos, lblSaldoBalance, lblMovDebito, lblMovCredito, lblTotalLiquido}) {
        rotulo->setParent(totais);
        rotulo->setBounds(esquerda, 5, 190, 15);
        esquerda += 196;
    }
    grdResumoHistorico->setAlign(ui::TAlign::alBottom);
    grdResumoHistorico->setHeight(86);
    grupoFinanceiro(*this, *tabOrdensPagamento, "grpOrdemPagamento", " Ordem Pagamento ", ui::TAlign::alTop,
                    120, *cxGridOrdensPagamento);
    grupoFinanceiro(*this, *tabOrdensPagamento, "grpMovimentacaoFinanceira", " Movimentações Financeiras",
                    ui::TAlign::alLeft, 420, *grdMovimentacao);
    ui::TGroupBox& invoices = grupoFinanceiro(*this, *tabOrdensPagamento, "grpInvoiceOrdemPagamento",
                                              " Invoice ", ui::TAlign::alClient, 0, *grdInvoice);
    grdInvoiceContrato->setParent(&invoices);
    grdInvoiceContrato->setAlign(ui::TAlign::alBottom);
    grdInvoiceContrato->setHeight(86);
}

} // namespace exportorders
