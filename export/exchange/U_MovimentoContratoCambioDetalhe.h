// The record window of one exchange-contract movement, on the movement list's cached row: the balances
// of its contract and invoice, the lookups and searches of contract, invoice and nota, the proposed
// amount, the rate of the liquidation day, and the undoing of a liquidation.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <string>

namespace exportsettings {

class TF_MovimentoContratoCambio;

class TF_MovimentoContratoCambioDetalhe
    : public ui::Derive<"TF_MovimentoContratoCambioDetalhe", forms::TF_DetailGrid5> {
public:
    // The controls bind to the list's DS_MainTable and DS_Empresa; the list owns this window.
    explicit TF_MovimentoContratoCambioDetalhe(TF_MovimentoContratoCambio& lista);

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }

public:
    ui::TSpeedButton* B_DesfazLiquidacao = cria<ui::TSpeedButton>(ToolBar1, "B_DesfazLiquidacao");
    ui::TPanel* pnlTop = cria<ui::TPanel>(this, "pnlTop");
    ui::TLabel* Label1 = cria<ui::TLabel>(pnlTop, "Label1");
    ui::TDBText* DBText1 = cria<ui::TDBText>(pnlTop, "DBText1");
    ui::TLabel* Label2 = cria<ui::TLabel>(pnlTop, "Label2");
    ui::TDBText* DBText2 = cria<ui::TDBText>(pnlTop, "DBText2");
    ui::TLabel* Label3 = cria<ui::TLabel>(pnlTop, "Label3");
    ui::TDBEdit* DBEdit1 = cria<ui::TDBEdit>(pnlTop, "DBEdit1");
    ui::TSpeedButton* SpeedButton1 = cria<ui::TSpeedButton>(pnlTop, "SpeedButton1");
    ui::TDBText* DBText3 = cria<ui::TDBText>(pnlTop, "DBText3");
    ui::TLabel* lblSaldoVincular = cria<ui::TLabel>(pnlTop, "lblSaldoVincular");
    ui::TDBEdit* edtSaldoVincular = cria<ui::TDBEdit>(pnlTop, "edtSaldoVincular");
    ui::TLabel* Label4 = cria<ui::TLabel>(pnlTop, "Label4");
    ui::TDBEdit* DBEdit2 = cria<ui::TDBEdit>(pnlTop, "DBEdit2");
    ui::TSpeedButton* SpeedButton2 = cria<ui::TSpeedButton>(pnlTop, "SpeedButton2");
    ui::TDBText* DBText4 = cria<ui::TDBText>(pnlTop, "DBText4");
    ui::TPanel* pnlTop2 = cria<ui::TPanel>(this, "pnlTop2");
    ui::TLabel* Label9 = cria<ui::TLabel>(pnlTop2, "Label9");
    ui::TDBText* DBText6 = cria<ui::TDBText>(pnlTop2, "DBText6");
    ui::TPanel* Panel1 = cria<ui::TPanel>(this, "Panel1");
    ui::TLabel* lblSaldoFinanceiroInvoice = cria<ui::TLabel>(Panel1, "lblSaldoFinanceiroInvoice");
    ui::TDBEdit* edtSaldoFinanceiroInvoice = cria<ui::TDBEdit>(Panel1, "edtSaldoFinanceiroInvoice");
    ui::TLabel* Label5 = cria<ui::TLabel>(Panel1, "Label5");
    ui::TcxDBDateEdit* cxDBDateEdit1 = cria<ui::TcxDBDateEdit>(Panel1, "cxDBDateEdit1");
    ui::TLabel* Label7 = cria<ui::TLabel>(Panel1, "Label7");
    ui::TDBEdit* edtNotaFiscal = cria<ui::TDBEdit>(Panel1, "edtNotaFiscal");
    ui::TSpeedButton* btnNotaFiscal = cria<ui::TSpeedButton>(Panel1, "btnNotaFiscal");
    ui::TDBText* DBText5 = cria<ui::TDBText>(Panel1, "DBText5");
    ui::TLabel* Label8 = cria<ui::TLabel>(Panel1, "Label8");
    ui::TcxDBDateEdit* cxDBDateEdit2 = cria<ui::TcxDBDateEdit>(Panel1, "cxDBDateEdit2");
    ui::TLabel* lbCotacao = cria<ui::TLabel>(Panel1, "lbCotacao");
    ui::TDBNumEdit* edtCotacao = cria<ui::TDBNumEdit>(Panel1, "edtCotacao");
    ui::TLabel* Label6 = cria<ui::TLabel>(Panel1, "Label6");
    ui::TDBEdit* DBEdit3 = cria<ui::TDBEdit>(Panel1, "DBEdit3");
    ui::TDBCheckBox* DBCheckBox1 = cria<ui::TDBCheckBox>(Panel1, "DBCheckBox1");

    std::unique_ptr<data::TQuery> Q_Parametro = std::make_unique<data::TQuery>("Q_Parametro");
    std::unique_ptr<data::TQuery> Q_Total = std::make_unique<data::TQuery>("Q_Total");
    std::unique_ptr<data::TDataSource> DS_Total = std::make_unique<data::TDataSource>(*Q_Total);
    std::unique_ptr<data::TQuery> Q_Invoice = std::make_unique<data::TQuery>("Q_Invoice");
    std::unique_ptr<data::TQuery> Q_Cotacao = std::make_unique<data::TQuery>("Q_Cotacao");

    // The liquidation date when the window opened or the liquidation field was last entered (0: none);
    // the save checks skip the balances of a changed movement while it is set.
    double oldDataLiquidacao = 0;
    // The liquidation date last left in the field: the day of the rate lookup.
    double newDataLiquidacao = 0;
    // The index of the currency of the contract the contract check found last.
    double codigo_indice = 0;

    void FormShow(ui::TComponent* sender);
    void SpeedButton1Click(ui::TComponent* sender);
    void DBEdit1Exit(ui::TComponent* sender);
    void SpeedButton2Click(ui::TComponent* sender);
    void DBEdit2Exit(ui::TComponent* sender);
    void btnNotaFiscalClick(ui::TComponent* sender);
    void edtNotaFiscalExit(ui::TComponent* sender);
    void cxDBDateEdit1Exit(ui::TComponent* sender);
    void cxDBDateEdit2Enter(ui::TComponent* sender);
    void cxDBDateEdit2Exit(ui::TComponent* sender);
    void B_DesfazLiquidacaoClick(ui::TComponent* sender);
    void DesfazLiquidacao();
    // "&Novo" without the insert right: a warning and the silent abort, nothing saved.
    void B_NovoClick(ui::TComponent* sender);
    // Reopens Q_Total on the row's keys and movement date.
    void AtualizaSaldos();
    void Q_ParametroBeforeOpen(data::TDataSet& DataSet);
    void Q_TotalBeforeOpen(data::TDataSet& DataSet);
    void Q_TotalAfterOpen(data::TDataSet& DataSet);
    void Q_CotacaoBeforeOpen(data::TDataSet& DataSet);

private:
    void montaTela();
    // The places and sizes of the controls, their labels and the tab order.
    void desenha();
    void montaEventos();
    // A data edit or date edit: editable on white, or read-only on the button face.
    static void editavel(ui::TWinControl& controle, bool sim);
    // pnlTop2 shows the invoice's company when it may differ from the selected one and does.
    void mostraEmpresaInvoice();
    // The nota lookup of the nota field: fills or clears NOTA_SAIDA and DESC_NOTA_SAIDA.
    void verificaNota();
    // Writes the field unless it already holds the value.
    void atribui(const char* campo, const rtl::Variant& valor);
    rtl::Variant valor(const char* campo) const;
    // A number of the row, null as 0.
    double numero(const char* campo) const;
    double saldo(const char* campo) const;
    int parametro(const char* campo) const;
    bool emInsercao() const;
    // Proposes the smaller of two positive balances as the amount of a new movement still at 0.
    void propoeValor(const char* outroSaldo);

    TF_MovimentoContratoCambio& lista_;
};

} // namespace exportsettings
