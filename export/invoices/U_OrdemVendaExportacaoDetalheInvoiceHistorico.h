// The record window of one history entry of an invoice, on the invoice window's history row: the date,
// the description and the invoice situation with its lookup and search.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheInvoiceHistorico", forms::TF_DetailGrid5> {
public:
    // The controls bind to `DS_OrdemVendaHistorico`, the invoice window's source over its history; the
    // invoice window owns this window and outlives it.
    explicit TF_OrdemVendaExportacaoDetalheInvoiceHistorico(data::TDataSource& DS_OrdemVendaHistorico);

private:
    template <class T> T* cria(const char* nome) { return ui::create<T>(*this, this, nome); }

public:
    ui::TLabel* lblData = cria<ui::TLabel>("lblData");
    ui::TcxDBDateEdit* edtData = cria<ui::TcxDBDateEdit>("edtData");
    ui::TLabel* lblDescricao = cria<ui::TLabel>("lblDescricao");
    ui::TDBMemo* memDescricao = cria<ui::TDBMemo>("memDescricao");
    ui::TLabel* lblSituacao = cria<ui::TLabel>("lblSituacao");
    ui::TDBEdit* dbSituacao = cria<ui::TDBEdit>("dbSituacao");
    ui::TSpeedButton* btnSituacao = cria<ui::TSpeedButton>("btnSituacao");
    ui::TDBEdit* edtDescricaoSituacao = cria<ui::TDBEdit>("edtDescricaoSituacao");

    // While the row is edited: DESCRICAO_SITUACAO := the situation's description (null when unknown).
    void dbSituacaoExit(ui::TComponent* sender);
    // F3 clicks the search button while it is visible and enabled.
    void dbSituacaoKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    // The search of the situations; a choice is written into the row and looked up.
    void btnSituacaoClick(ui::TComponent* sender);
    // Locks the window for viewing: date, situation, description, the new and save actions and both
    // context menus.
    void BloqueiaEdicao();

private:
    // The place of every control, the fields' labels and the tab order (the window's design).
    void desenha();
    data::TDataSource& dados_;
};

// The history window while an action shows it.
extern TF_OrdemVendaExportacaoDetalheInvoiceHistorico* F_OrdemVendaExportacaoDetalheInvoiceHistorico;

} // namespace exportorders
