// The record window of one expense forecast of an invoice, on the invoice window's forecast row: the
// company, the forecast date, the accounting account with its lookup and search, and the value.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", forms::TF_DetailGrid5> {
public:
    // The controls bind to `DS_DespesasPrevisao`, the invoice window's source over its forecasts; the
    // invoice window owns this window and outlives it.
    explicit TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(data::TDataSource& DS_DespesasPrevisao);

private:
    template <class T> T* cria(const char* nome) { return ui::create<T>(*this, this, nome); }

public:
    ui::TLabel* lblEmpresa = cria<ui::TLabel>("lblEmpresa");
    ui::TDBText* dbtEmpresa = cria<ui::TDBText>("dbtEmpresa");
    ui::TLabel* lblDataPrevisao = cria<ui::TLabel>("lblDataPrevisao");
    ui::TcxDBDateEdit* edtDataPrevisao = cria<ui::TcxDBDateEdit>("edtDataPrevisao");
    ui::TLabel* lblContaContabil = cria<ui::TLabel>("lblContaContabil");
    ui::TDBEdit* edtContaContabil = cria<ui::TDBEdit>("edtContaContabil");
    ui::TSpeedButton* btnContaContabil = cria<ui::TSpeedButton>("btnContaContabil");
    ui::TDBEdit* edtDescricaoContaContabil = cria<ui::TDBEdit>("edtDescricaoContaContabil");
    ui::TLabel* lblValor = cria<ui::TLabel>("lblValor");
    ui::TDBEdit* edtValor = cria<ui::TDBEdit>("edtValor");

    // Leaving the account edit while the forecast is edited or inserted: the typed account number
    // names an active account without child accounts of the forecast's company or of its head office;
    // found, its key and description are set, else both are cleared.
    void edtContaContabilExit(ui::TComponent* sender);
    // The search on the same accounts; a choice is written into the account number and looked up.
    void btnContaContabilClick(ui::TComponent* sender);
    // Locks the window for viewing: the new and save actions, the date, the account and the value.
    void BloqueiaEdicao();

private:
    // The place of every control, the fields' labels and the tab order (the window's design).
    void desenha();
    data::TDataSource& dados_;
};

// The forecast window while an action shows it.
extern TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao*
    F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;

} // namespace exportorders
