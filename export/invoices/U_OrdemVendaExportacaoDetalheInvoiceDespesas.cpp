// The invoice window's expense tab: the forecasts by account with their record window, the realized
// expenses of the linked entry invoices and the summary of both; and the wiring of the history tab.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/invoices/ConsultasInvoiceDespesas.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/ui/Colors.h"

#include <functional>
#include <tuple>
#include <utility>

namespace exportorders {

namespace {

// Groups `visao` by its hidden account column, makes it read-only, and gives its value columns the
// cells' format and the footer's sums; the sums' items are returned in column order.
std::vector<int> montaGradeDespesas(ui::TcxGrid& grade, ui::TcxGridDBTableView& visao,
                                    data::TDataSource& dados, ui::TcxGridDBColumn& conta,
                                    std::initializer_list<ui::TcxGridDBColumn*> valores) {
    grade.createLevel()->setGridView(&visao);
    visao.dataController().setDataSource(&dados);
    // Nothing is edited in the grid itself. For the forecasts, changes go through the record
    // window that the buttons and the double click open.
    visao.setOptionsData({.editing = false, .inserting = false, .deleting = false});
    ui::TcxGridOptionsView vista = visao.optionsView();
    vista.footer = true;
    vista.groupByBox = false;
    visao.setOptionsView(vista);
    // Hiding the column does not undo the grouping: the account shows in the group rows instead of
    // being repeated in each line.
    conta.setVisible(false);
    conta.setGroupIndex(0);
    std::vector<int> somas;
    for (ui::TcxGridDBColumn* valor : valores) {
        valor->setDisplayFormat(",0.00");
        somas.push_back(visao.addFooterSummary(*valor, ui::TcxSummaryKind::skSum, "0.00"));
    }
    return somas;
}

} // namespace

// Sets up the expense tabs, and part of the history, in one pass: texts and update statements
// first, then events, columns, grids and buttons. Nothing is opened here. The openings happen
// later, through AbreConsultaDespesas or when the window is shown, and they rely on the SQL and
// handlers set here.
void TF_OrdemVendaExportacaoDetalheInvoice::ligaDespesasHistorico() {
    tabDespesasPrevistas->setCaption("Despesas Previstas");
    tabDespesasRealizadas->setCaption("Despesas Realizadas");
    tabResumoDespesas->setCaption("Resumo Despesas");
    PageControlDespesas->setAlign(ui::TAlign::alClient);
    for (ui::TTabSheet* aba : {tabDespesasPrevistas, tabDespesasRealizadas, tabResumoDespesas})
        aba->setPageControl(PageControlDespesas);
    // The texts have to be in place before any opening, because AbreConsultaDespesas and
    // Q_DespesasBeforeOpen look up the invoice parameter that comes with them.
    const std::tuple<data::TQuery*, std::string> sqls[] = {
        {Q_DespesasPrevisao.get(), SelectDespesasPrevisaoInvoice()},
        {Q_NotasDespesa.get(), SelectNotasDespesaInvoice()},
        {Q_Despesas.get(), SelectResumoDespesasInvoice()},
        {Q_OrdemVendaHistorico.get(), SelectHistoricoInvoice()},
    };
    for (const auto& [consulta, sql] : sqls)
        consulta->SQL().setText(sql);
    // With cached updates a Post or Delete changes only the memory copy. The three statements of
    // the update object reach the database when the cache is applied, which is why AfterPost and
    // AfterDelete are wired below.
    Q_DespesasPrevisao->setCachedUpdates(true);
    Q_DespesasPrevisao->setUpdateObject(UPD_DespesasPrevisao.get());
    UPD_DespesasPrevisao->InsertSQL().setText(InsertDespesaPrevisaoInvoice());
    UPD_DespesasPrevisao->ModifySQL().setText(ModifyDespesaPrevisaoInvoice());
    UPD_DespesasPrevisao->DeleteSQL().setText(DeleteDespesaPrevisaoInvoice());
    // The history uses the same scheme of cached rows and three statements, through its own update
    // object.
    Q_OrdemVendaHistorico->setCachedUpdates(true);
    Q_OrdemVendaHistorico->setUpdateObject(Upd_OrdemVendaHistorico.get());
    Upd_OrdemVendaHistorico->InsertSQL().setText(InsertHistoricoInvoice());
    Upd_OrdemVendaHistorico->ModifySQL().setText(ModifyHistoricoInvoice());
    Upd_OrdemVendaHistorico->DeleteSQL().setText(DeleteHistoricoInvoice());
    // AfterInsert fills the new row before the user sees it; the other two send the cached change
    // to the database as soon as the row is posted or deleted.
    Q_DespesasPrevisao->AfterInsert = [this](data::TDataSet& d) { Q_DespesasPrevisaoAfterInsert(d); };
    Q_DespesasPrevisao->AfterPost = [this](data::TDataSet& d) { Q_DespesasPrevisaoAfterPost(d); };
    Q_DespesasPrevisao->AfterDelete = [this](data::TDataSet& d) { Q_DespesasPrevisaoAfterDelete(d); };
    // The summary fetches its own key at each opening, so whoever opens it need not pass the
    // invoice.
    Q_Despesas->BeforeOpen = [this](data::TDataSet& d) { Q_DespesasBeforeOpen(d); };

    // One row per column: the view's column, the field it reads and its title. The field names
    // have to match those the three SELECTs return. The account columns are listed too, since the
    // grouping reads them although they are hidden.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {grdDespesasPrevisaoDBTableView1CONTA_CONTABIL, "CONTA_CONTABIL", "Conta Contábil"},
        {grdDespesasPrevisaoDBTableView1CODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa"},
        {grdDespesasPrevisaoDBTableView1DATA_PREVISAO, "DATA_PREVISAO", "Data Prevista"},
        {grdDespesasPrevisaoDBTableView1VALOR, "VALOR", "Valor"},
        {cxGrid5DBTableView1CONTA_CONTABIL, "CONTA_CONTABIL", "Conta Contábil"},
        {cxGrid5DBTableView1CODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa"},
        {cxGrid5DBTableView1NOTA_ENTRADA, "NOTA_ENTRADA", "Nota Entrada"},
        {cxGrid5DBTableView1DATA_ENTRADA, "DATA_ENTRADA", "Data Entrada"},
        {cxGrid5DBTableView1RAZAO_SOCIAL, "RAZAO_SOCIAL", "Fornecedor"},
        {cxGrid5DBTableView1VALOR, "VALOR", "Valor"},
        {cxGridDBResumoDespesasCONTA_CONTABIL, "CONTA_CONTABIL", "Conta Contábil"},
        {cxGridDBResumoDespesasPREVISTO, "PREVISTO", "Valor Previsto"},
        {cxGridDBResumoDespesasREALIZADO, "REALIZADO", "Valor Realizado"},
        {cxGridDBResumoDespesasDIFERENCA, "DIFERENCA", "Diferença"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    // A single value column gives a vector of one item, so front() is the index of its footer sum.
    somaDespesasPrevisao =
        montaGradeDespesas(*grdDespesasPrevisao, *grdDespesasPrevisaoDBTableView1, *DS_DespesasPrevisao,
                           *grdDespesasPrevisaoDBTableView1CONTA_CONTABIL,
                           {grdDespesasPrevisaoDBTableView1VALOR})
            .front();
    somaNotasDespesa = montaGradeDespesas(*cxGrid5, *cxGrid5DBTableView1, *DS_NotasDespesa,
                                          *cxGrid5DBTableView1CONTA_CONTABIL, {cxGrid5DBTableView1VALOR})
                           .front();
    const std::vector<int> somasResumo = montaGradeDespesas(
        *cxGridResumoDespesas, *cxGridDBResumoDespesas, *DS_Despesas, *cxGridDBResumoDespesasCONTA_CONTABIL,
        {cxGridDBResumoDespesasPREVISTO, cxGridDBResumoDespesasREALIZADO, cxGridDBResumoDespesasDIFERENCA});
    // The positions follow the braced list above: 0 is the forecast, 1 the realized and 2 the
    // difference. A column inserted or moved in that list shifts these indexes as well.
    somaPrevisto = somasResumo[0];
    somaRealizado = somasResumo[1];
    somaDiferenca = somasResumo[2];
    cxGridDBResumoDespesas->OnCustomDrawCell = [this](ui::TcxGridDBTableView& v, ui::TcxCustomDrawCell& c) {
        cxGridDBResumoDespesasCustomDrawCell(v, c);
    };

    pnlDespesasPrevisao->setAlign(ui::TAlign::alTop);
    grdDespesasPrevisao->setAlign(ui::TAlign::alClient);
    const std::tuple<ui::TSpeedButton*, const char*> botoes[] = {
        {btnInserirDespesasPrevisao, "Inclui Item"},
        {btnExcluirDespesasPrevisao, "Exclui Item"},
        {btnAlterarDespesasPrevisao, "Altera Item"},
    };
    // Each button is 90 wide and the step is 94, which leaves a gap of 4: the left edges fall at
    // 4, 98 and 192.
    int esquerda = 4;
    for (auto [botao, texto] : botoes) {
        botao->setCaption(texto);
        botao->setBounds(esquerda, 4, 90, 25);
        esquerda += 94;
        // All three buttons share one handler, which tells them apart by the sender, so the sender
        // has to be passed on unchanged.
        botao->OnClick = [this](ui::TComponent* sender) { btnInserirDespesasPrevisaoClick(sender); };
    }
    // A double click poses as the change button. Passing on its own sender would match no branch
    // of the handler, and nothing would open unless the integration lock applied.
    grdDespesasPrevisaoDBTableView1->OnDblClick = [this](ui::TComponent*) {
        btnInserirDespesasPrevisaoClick(btnAlterarDespesasPrevisao);
    };
    ligaAbaHistorico();
}

// Gives the key that the expense queries filter on and that a new forecast stores. The window's
// own table comes first; without one, the order window's invoice query is used. A closed or empty
// dataset gives Null, so callers must be ready for a missing key.
rtl::Variant TF_OrdemVendaExportacaoDetalheInvoice::IdInvoiceDespesas() const {
    const data::TQuery* invoice = MainTable != nullptr ? MainTable : ordem.Q_Invoice.get();
    if (!invoice->Active() || invoice->IsEmpty()) return rtl::Null();
    return invoice->FieldValues("ID_INVOICE");
}

// Says whether the integration makes the invoice view-only. With use 1 and permission 0 it locks;
// with use 1 and permission 1 it does not; with use 0 the permission does not matter. Without a
// parameter row nothing is locked.
bool TF_OrdemVendaExportacaoDetalheInvoice::IntegracaoBloqueiaInvoice() const {
    const data::TQuery& parametros = *ordem.Q_ParametroExportacao;
    if (!parametros.Active() || parametros.IsEmpty()) return false;
    const auto numero = [&](const char* coluna) {
        const data::TField& campo = parametros.FieldByName(coluna);
        // A null column counts as 0. An empty permission therefore locks when the integration is
        // in use, while an empty use flag never does.
        return campo.IsNull() ? 0.0 : campo.AsFloat();
    };
    return numero("UTILIZA_INTEGRACAO_OSGT") != 0 && numero("OSGT_PERMITE_EDITAR_INVOICE") != 1;
}

// Reopens one query on the current invoice. It closes first because a new parameter value takes
// effect only at the next opening, and a query without an id_invoice parameter is simply opened
// again.
void TF_OrdemVendaExportacaoDetalheInvoice::AbreConsultaDespesas(data::TQuery& consulta) {
    consulta.Close();
    if (data::TParam* parametro = consulta.Params().FindParam("id_invoice"); parametro != nullptr) {
        const rtl::Variant id = IdInvoiceDespesas();
        // The history takes the key as an integer.
        if (&consulta == Q_OrdemVendaHistorico.get() && !id.isNull())
            parametro->setAsInteger(id.asInteger());
        else
            parametro->setValue(id);
    }
    consulta.Open();
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasBeforeOpen(data::TDataSet&) {
    Q_Despesas->ParamByName("ID_INVOICE").setValue(IdInvoiceDespesas());
}

// Completes a forecast just inserted, while the row is still in insert state and can take values.
// The key is drawn here, before the user has confirmed anything.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_INVOICE_DESPESA_PREVISAO")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_INVOICE_DESPESA_PREVISAO"));
    const data::TQuery& cabecalho = *ordem.MainTable;
    // The company is that of the order's header. The record window later reads it from this row to
    // look up and search accounts, so it has to be set before the user reaches the account.
    DataSet.FieldByName("CODIGO_EMPRESA").setValue(cabecalho.FieldValues("CODIGO_EMPRESA"));
    // The order window's company label shows the list box's company row.
    const data::TField* empresa = ordem.dbtEmpresa->field();
    // The record window shows this name in its company label. If the order's label is bound to no
    // field, the name stays null and the row is still created.
    DataSet.FieldByName("RAZAO_SOCIAL").setValue(empresa != nullptr ? empresa->Value() : rtl::Null());
    DataSet.FieldByName("ID_INVOICE").setValue(IdInvoiceDespesas());
    DataSet.FieldByName("USUARIO_CRIACAO").setValue(frame::UsuarioBanco());
    DataSet.FieldByName("DATA_CRIACAO").setAsDateTime(frame::DataHoraServidor());
}

namespace {

// Writes the forecast's cached change at once and forgets it, unless a save of the record window
// holds the transaction (that save writes, commits and forgets it). A failed write is rolled back and
// the change stays cached, so the row is neither lost nor shown as stored.
void gravaDespesaPrevisaoJa(data::TQuery& previsao) {
    // With nothing pending there is nothing to write. The transaction test keeps this handler,
    // which also fires for posts made inside a save, from writing the same change a second time.
    if (!previsao.UpdatesPending() || previsao.database().InTransaction()) return;
    forms::GravaAlteracoesAgora(previsao);
}

} // namespace

void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterPost(data::TDataSet&) {
    gravaDespesaPrevisaoJa(*Q_DespesasPrevisao);
}

// By now the row has left the dataset and its deletion exists only in the cache, so without this
// step the database would still hold it.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_DespesasPrevisaoAfterDelete(data::TDataSet&) {
    gravaDespesaPrevisaoJa(*Q_DespesasPrevisao);
}

// Runs for the cells of the whole summary view and touches the difference column only. A
// difference of -150 is drawn in red; 0, a positive value or a null keeps the normal colour.
void TF_OrdemVendaExportacaoDetalheInvoice::cxGridDBResumoDespesasCustomDrawCell(
    ui::TcxGridDBTableView&, ui::TcxCustomDrawCell& cell) {
    if (&cell.column != cxGridDBResumoDespesasDIFERENCA) return;
    const rtl::Variant diferenca = cell.value(*cxGridDBResumoDespesasDIFERENCA);
    if (!diferenca.isNull() && diferenca.asDouble() < 0) cell.style.textColor = ui::clRed;
}

// Serves the three buttons and the double click: creates the record window over the forecast
// source, runs the action the sender stands for, then cleans up and re-reads through
// ExecutaAcaoDespesas.
void TF_OrdemVendaExportacaoDetalheInvoice::btnInserirDespesasPrevisaoClick(ui::TComponent* sender) {
    ui::ComponentRef<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao> janela(
        ui::createForm<TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao>(*this, *DS_DespesasPrevisao));
    F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao = janela.get();
    const auto acao = [&] {
        // Changing and deleting need a current row, so on a closed or empty query they do nothing.
        // Inserting does not depend on it.
        const bool temLinhas = Q_DespesasPrevisao->Active() && !Q_DespesasPrevisao->IsEmpty();
        // This test comes before the sender tests, so under the lock every button, including
        // insert and delete, only shows the current row. The window is locked before it receives
        // the row.
        if (IntegracaoBloqueiaInvoice()) {
            janela->BloqueiaEdicao();
            if (temLinhas) janela->AlteraRegistro(*Q_DespesasPrevisao);
        } else if (sender == btnInserirDespesasPrevisao) {
            janela->NovoRegistro(*Q_DespesasPrevisao);
        } else if (sender == btnAlterarDespesasPrevisao) {
            if (temLinhas) janela->AlteraRegistro(*Q_DespesasPrevisao);
        } else if (sender == btnExcluirDespesasPrevisao) {
            if (temLinhas) janela->ExcluiRegistro(*Q_DespesasPrevisao, true, 0);
        }
    };
    // Order matters: the window's controls are bound to the forecast source, so it is freed before
    // that query is closed and reopened. The pointer is asked for again because the window may
    // already be gone by then.
    const auto depois = [&] {
        if (TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao* aberta = janela.get())
            ui::freeComponent(aberta);
        F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao = nullptr;
        AbreConsultaDespesas(*Q_DespesasPrevisao);
        AtualizaSituacaoInvoice();
    };
    // Both lambdas capture local variables by reference. That holds because they are run before
    // this call returns; they must not be stored for later.
    ExecutaAcaoDespesas(acao, depois);
}

// Runs `depois` exactly once, whether `acao` succeeds or throws. An error in `depois` reaches the
// caller only when the action itself went well.
void TF_OrdemVendaExportacaoDetalheInvoice::ExecutaAcaoDespesas(const std::function<void()>& acao,
                                                                const std::function<void()>& depois) {
    try {
        acao();
    } catch (...) {
        // The action's error is the one reported; the steps after it still run.
        try {
            depois();
        } catch (...) {
        }
        // The inner handler has ended here, so the bare throw passes on the action's exception and
        // not the one swallowed above.
        throw;
    }
    // Kept outside the try block: inside it, a failure of `depois` would land in the catch and run
    // it a second time.
    depois();
}

} // namespace exportorders
