// The design of the exchange-contract movement record window: the key, company, contract and invoice
// rows on top, the invoice's company when it differs, then dates, nota, rate, amount and advance. The
// two balances sit in one right-hand column, each at a top the other's panel leaves free, because
// invoice mode swaps the contract and invoice rows and the two balance rows by their tops.
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"

#include "platform/ui/Design.h"

namespace exportsettings {

namespace {

// Where the labels end and the fields start, and the right-hand column of the balances.
constexpr int campo = 130;
constexpr int rotuloSaldo = 350;
constexpr int colunaSaldo = 514;

// The three panels' rows, by their tops. The contract balance is on the contract row of pnlTop, the
// invoice balance on the first row of Panel1; swapped, each lands where its new panel has nothing on
// the right.
constexpr int linhaCodigo = 8, linhaEmpresa = 32, linhaContrato = 56, linhaInvoice = 80;
constexpr int linhaVinculacao = 8, linhaNota = 32, linhaLiquidacao = 56, linhaCotacao = 80, linhaValor = 104,
              linhaAdiantamento = 128;

// A label the window has, right-aligned on its control's line, naming it when it is an input.
void rotulo(ui::TLabel& label, ui::TControl* controle, int topo, int esquerda = 8, int largura = campo - 12) {
    label.setAlignment(ui::TAlignment::taRightJustify);
    if (controle != nullptr && controle->isWindowed())
        label.setFocusControl(static_cast<ui::TWinControl*>(controle));
    label.setBounds(esquerda, topo + 3, largura, ui::designLabelHeight);
}

} // namespace

void TF_MovimentoContratoCambioDetalhe::desenha() {
    setBounds(0, 0, 630, 330);
    pnlTop->setAlign(ui::TAlign::alTop);
    pnlTop2->setAlign(ui::TAlign::alTop);
    Panel1->setAlign(ui::TAlign::alClient);
    ui::applyDesign({
        {B_DesfazLiquidacao, 210, 0, 120, 26},
        // Below the tool bar, in this order from the top.
        {pnlTop, 0, 40, 630, 108},
        {pnlTop2, 0, 148, 630, 28},
        {Panel1, 0, 176, 630, 160},
        // pnlTop
        {DBText1, campo, linhaCodigo + 3, 100, 15},
        {DBText2, campo, linhaEmpresa + 3, 484, 15},
        {DBEdit1, campo, linhaContrato, 90, 21},
        {SpeedButton1, campo + 92, linhaContrato, 21, 21},
        {DBText3, campo + 116, linhaContrato + 3, 100, 15},
        {DBEdit2, campo, linhaInvoice, 90, 21},
        {SpeedButton2, campo + 92, linhaInvoice, 21, 21},
        {DBText4, campo + 116, linhaInvoice + 3, 100, 15},
        {edtSaldoVincular, colunaSaldo, linhaContrato, 100, 21},
        // pnlTop2
        {DBText6, campo, 7, 484, 15},
        // Panel1
        {cxDBDateEdit1, campo, linhaVinculacao, 110, 21},
        {edtNotaFiscal, campo, linhaNota, 90, 21},
        {btnNotaFiscal, campo + 92, linhaNota, 21, 21},
        {DBText5, campo + 116, linhaNota + 3, 368, 15},
        {cxDBDateEdit2, campo, linhaLiquidacao, 110, 21},
        {edtCotacao, campo, linhaCotacao, 120, 21},
        {DBEdit3, campo, linhaValor, 120, 21},
        {DBCheckBox1, campo, linhaAdiantamento, 120, 17},
        {edtSaldoFinanceiroInvoice, colunaSaldo, linhaVinculacao, 100, 21},
    });
    rotulo(*Label1, DBText1, linhaCodigo);
    rotulo(*Label2, DBText2, linhaEmpresa);
    rotulo(*Label3, DBEdit1, linhaContrato);
    rotulo(*Label4, DBEdit2, linhaInvoice);
    rotulo(*lblSaldoVincular, edtSaldoVincular, linhaContrato, rotuloSaldo, colunaSaldo - 4 - rotuloSaldo);
    rotulo(*Label9, DBText6, 4);
    rotulo(*Label5, cxDBDateEdit1, linhaVinculacao);
    rotulo(*Label7, edtNotaFiscal, linhaNota);
    rotulo(*Label8, cxDBDateEdit2, linhaLiquidacao);
    rotulo(*lbCotacao, edtCotacao, linhaCotacao);
    rotulo(*Label6, DBEdit3, linhaValor);
    rotulo(*lblSaldoFinanceiroInvoice, edtSaldoFinanceiroInvoice, linhaVinculacao, rotuloSaldo,
           colunaSaldo - 4 - rotuloSaldo);
}

} // namespace exportsettings
