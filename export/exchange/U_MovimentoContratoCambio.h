// The exchange-contract movement list: its cached movement view and writes, the companies of the user,
// the starting values of a new movement, the save and delete checks, and the invoice mode through which
// the invoice window adds, changes or deletes one movement of an invoice without showing the list.
#pragma once

#include "forms/base/C_EntryGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <string>

namespace exportsettings {

class TF_MovimentoContratoCambioDetalhe;

class TF_MovimentoContratoCambio : public ui::Derive<"TF_MovimentoContratoCambio", forms::TF_EntryGrid5> {
public:
    TF_MovimentoContratoCambio();
    ~TF_MovimentoContratoCambio() override;

    std::unique_ptr<data::TQuery> Q_Empresa = std::make_unique<data::TQuery>("Q_Empresa");
    std::unique_ptr<data::TDataSource> DS_Empresa = std::make_unique<data::TDataSource>(*Q_Empresa);

    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, Panel1, "Label1");
    ui::TDBLookupComboBox* DBLookupComboBox1 =
        ui::create<ui::TDBLookupComboBox>(*this, Panel1, "DBLookupComboBox1");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, Panel1, "Label2");
    ui::TcxDateEdit* cxDateEdit1 = ui::create<ui::TcxDateEdit>(*this, Panel1, "cxDateEdit1");
    ui::TcxDateEdit* cxDateEdit2 = ui::create<ui::TcxDateEdit>(*this, Panel1, "cxDateEdit2");
    ui::TcxGrid* cxGrid1 = ui::create<ui::TcxGrid>(*this, this, "cxGrid1");
    ui::TcxGridDBTableView* cxGrid1DBTableView1 =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGrid1DBTableView1");

    // Invoice mode, set by the invoice window before it opens the movements.
    bool CadastroInvoice = false;
    std::string OperacaoContrato = "C";
    double vId_Invoice = 0;
    int vAdiantamentoInvoice = 0;
    bool vPermitirLiquidar = false;

    // The record window, made by FormCreate with this list as owner and released by FormDestroy.
    TF_MovimentoContratoCambioDetalhe* F_MovimentoContratoCambioDetalhe = nullptr;

    // Restricts the view to the invoice's movements, or to one movement, from its next opening on; the
    // key is bound (the query must be closed). Each restriction is added once; a second call of the
    // same one only changes its key.
    void RestringeInvoice(const rtl::Variant& idInvoice);
    void RestringeMovimento(const rtl::Variant& idMovimento);
    // The selected company: codigo_empresa of Q_Empresa's current row; null when it has none.
    rtl::Variant EmpresaSelecionada() const;

    void FormCreate(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void InverterCamposInvoiceContratoCambio();
    // New and delete first check the user's insert and delete rights: without one, a warning and the
    // silent abort.
    void B_NovoClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void B_LocalizaClick(ui::TComponent* sender);
    void DBLookupComboBox1CloseUp(ui::TComponent* sender);
    void cxDateEdit2Exit(ui::TComponent* sender);
    void cxGrid1DBTableView1DblClick(ui::TComponent* sender);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    void MainTableAfterOpen(data::TDataSet& DataSet);
    // The save checks in order; a failing one shows its box and aborts silently.
    void MainTableBeforePost(data::TDataSet& DataSet);
    void MainTableBeforeDelete(data::TDataSet& DataSet);

private:
    void restringe(const char* coluna, const char* parametro, const rtl::Variant& chave);
    // The nota check of a save: fills the nota's key and text; false when the save must stop.
    void verificaNotaFiscal(data::TDataSet& DataSet);
    void verificaSaldos(data::TDataSet& DataSet);
    void verificaContrato(data::TDataSet& DataSet);
    // The rights of the connection's user, read now; `acao` names the action in the refusal.
    void exigeDireito(bool negado, const char* acao);
    bool restricoes_ = false;
    // Set while B_LocalizaClick runs: the base takes the focus away, and leaving the end date would
    // search again inside this search.
    bool localizando_ = false;
};

// The list window while it exists (the invoice window's one in invoice mode).
extern TF_MovimentoContratoCambio* F_MovimentoContratoCambio;

} // namespace exportsettings
