// The invoice window of an export order: one invoice row of the order window's invoice dataset with
// its transport, declaration, dispatcher, billing and commission data, the courier dispatches to the
// bank, the orders generated for it, its exchange-contract advances and applications, its expenses
// and its history.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/PageControl.h"

#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheInvoice
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheInvoice", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its invoice dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheInvoice(TF_OrdemVendaExportacaoDetalhe& ordem);

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    template <class T> std::unique_ptr<T> consulta(const char* nome) {
        auto q = std::make_unique<T>(nome);
        q->setDatabaseName("Data_Base");
        return q;
    }
    using Aba = ui::TTabSheet;
    using Grade = ui::TcxGridDBTableView;
    using Coluna = ui::TcxGridDBColumn;

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    // The tabs; each part of the window puts its controls on its own tab.
    ui::TPageControl* PageControl1 = cria<ui::TPageControl>(this, "PageControl1");
    Aba* TabSheet1 = cria<Aba>(PageControl1, "TabSheet1");
    Aba* TabSheet2 = cria<Aba>(PageControl1, "TabSheet2");
    Aba* tabEnvioDocumentos = cria<Aba>(PageControl1, "tabEnvioDocumentos");
    Aba* tabContratoCambio = cria<Aba>(PageControl1, "tabContratoCambio");
    Aba* tabHistorico = cria<Aba>(PageControl1, "tabHistorico");
    Aba* tabDespesas = cria<Aba>(PageControl1, "tabDespesas");
    Aba* tabPedidosGerados = cria<Aba>(PageControl1, "tabPedidosGerados");

    // --- The window, its general, commission, dispatch and generated-orders tabs.

    // The trade-integration flag the order window stores before showing the window to change an
    // invoice under the integration; 0 otherwise.
    double Parametro_OSGT = 0;
    // Recomputes the totals shown on the general tab from the advances, the applications, the
    // invoice's value and the order's commission.
    void AtualizaTotais();
    // Reads the invoice's stored situation back into the row.
    void AtualizaSituacaoInvoice();
    // Makes every column of `visao` editable or read-only.
    void BloqueiaColunasGrade(ui::TcxGridDBTableView& visao, bool editavel);

    // --- The exchange-contract tab: advances and applications.

    std::unique_ptr<data::TQuery> Q_Adiantamento = consulta<data::TQuery>("Q_Adiantamento");
    std::unique_ptr<data::TQuery> Q_Aplicacao = consulta<data::TQuery>("Q_Aplicacao");
    std::unique_ptr<data::TDataSource> DS_Adiantamento = std::make_unique<data::TDataSource>(*Q_Adiantamento);
    std::unique_ptr<data::TDataSource> DS_Aplicacao = std::make_unique<data::TDataSource>(*Q_Aplicacao);
    Grade* DTVAdiantamento = ui::create<Grade>(*this, "DTVAdiantamento");
    Grade* DTVAplicacao = ui::create<Grade>(*this, "DTVAplicacao");
    // The footer items of VALOR in both grids (the totals read them).
    int somaAdiantamento = -1;
    int somaAplicacao = -1;
    // The tab's permission, applied at every opening.
    void PermissaoContratoCambio();

    // --- The expense and history tabs.

    std::unique_ptr<data::TQuery> Q_DespesasPrevisao = consulta<data::TQuery>("Q_DespesasPrevisao");
    std::unique_ptr<data::TQuery> Q_NotasDespesa = consulta<data::TQuery>("Q_NotasDespesa");
    std::unique_ptr<data::TQuery> Q_Despesas = consulta<data::TQuery>("Q_Despesas");
    std::unique_ptr<data::TQuery> Q_OrdemVendaHistorico = consulta<data::TQuery>("Q_OrdemVendaHistorico");
    std::unique_ptr<data::TDataSource> DS_DespesasPrevisao =
        std::make_unique<data::TDataSource>(*Q_DespesasPrevisao);
    std::unique_ptr<data::TDataSource> DS_NotasDespesa = std::make_unique<data::TDataSource>(*Q_NotasDespesa);
    std::unique_ptr<data::TDataSource> DS_Despesas = std::make_unique<data::TDataSource>(*Q_Despesas);
    std::unique_ptr<data::TDataSource> DS_OrdemVendaHistorico =
        std::make_unique<data::TDataSource>(*Q_OrdemVendaHistorico);
    Grade* grdDespesasPrevisaoDBTableView1 = ui::create<Grade>(*this, "grdDespesasPrevisaoDBTableView1");
    Grade* cxGrid5DBTableView1 = ui::create<Grade>(*this, "cxGrid5DBTableView1");
    Grade* cxGridDBResumoDespesas = ui::create<Grade>(*this, "cxGridDBResumoDespesas");
    Grade* DBTVHistoricoInvoice = ui::create<Grade>(*this, "DBTVHistoricoInvoice");
    // The tab "Despesas"'s inner tab "Despesas Previstas" (the tab change makes it active).
    ui::TPageControl* PageControlDespesas = cria<ui::TPageControl>(tabDespesas, "PageControlDespesas");
    Aba* tabDespesasPrevistas = cria<Aba>(PageControlDespesas, "tabDespesasPrevistas");
    Aba* tabDespesasRealizadas = cria<Aba>(PageControlDespesas, "tabDespesasRealizadas");
    Aba* tabResumoDespesas = cria<Aba>(PageControlDespesas, "tabResumoDespesas");

private:
    void ligaContratoCambio();
    void ligaDespesasHistorico();
};

extern TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice;

} // namespace exportorders
