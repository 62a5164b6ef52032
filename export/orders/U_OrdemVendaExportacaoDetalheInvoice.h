// The invoice window of an export order: one invoice row of the order window's invoice dataset with
// its transport, declaration, dispatcher, billing and commission data, the courier dispatches to the
// bank, the orders generated for it, its exchange-contract advances and applications, its expenses
// and its history.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/PageControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    // Clears the namespace-level pointer when it points here.
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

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
    // The default agent of the company (its export parameters), 0 when none is set.
    int BuscaAgentePadrao(const std::string& codigoEmpresa);

    // The opening: every showing re-reads the window's datasets for the invoice and sets every lock.
    void FormShow(ui::TComponent* sender);
    void FormActivate(ui::TComponent* sender);
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    void B_GravaClick(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);
    void PageControl1Change(ui::TComponent* sender);
    // The captions and the dead-line date by the invoice's transport mode.
    void atualiza_labels();
    void cxDBRadioGroup1Click(ui::TComponent* sender);
    void RadioGroupTipoComissaoPropertiesChange(ui::TComponent* sender);

    // The lookups: search buttons, F3 and the exits that fill the names.
    void btnCompanhiaClick(ui::TComponent* sender);
    void btnPortoOrigemClick(ui::TComponent* sender);
    void btnPortoDestinoClick(ui::TComponent* sender);
    void btnDespachanteClick(ui::TComponent* sender);
    void SpeedButton4Click(ui::TComponent* sender);
    void btnAgenteClick(ui::TComponent* sender);
    void edtCompanhiaExit(ui::TComponent* sender);
    void edtPortoOrigemExit(ui::TComponent* sender);
    void edtPortoDestinoExit(ui::TComponent* sender);
    void edtDespachanteExit(ui::TComponent* sender);
    // A typed company the user may not use is refused: its message, the name cleared, the focus kept.
    void DBEdit10Exit(ui::TComponent* sender);
    void edtAgenteExit(ui::TComponent* sender);

    // The courier dispatches: each post and delete is written at once, apart from the invoice's save.
    void b_adicionaClick(ui::TComponent* sender);
    void b_excluiClick(ui::TComponent* sender);
    void Q_InvoiceEnvioBancoAfterInsert(data::TDataSet& DataSet);
    void Q_InvoiceEnvioBancoAfterPost(data::TDataSet& DataSet);
    void Q_InvoiceEnvioBancoAfterDelete(data::TDataSet& DataSet);

private:
    using Edit = ui::TDBEdit;
    using Data = ui::TcxDBDateEdit;
    using Texto = ui::TDBText;
    using Rotulo = ui::TLabel;
    using Busca = ui::TSpeedButton;

public:
    std::unique_ptr<data::TQuery> Q_OrdemVenda = consulta<data::TQuery>("Q_OrdemVenda");
    std::unique_ptr<data::TQuery> Q_Total = consulta<data::TQuery>("Q_Total");
    std::unique_ptr<data::TQuery> Q_TipoExportacao = consulta<data::TQuery>("Q_TipoExportacao");
    std::unique_ptr<data::TQuery> Q_InvoiceEnvioBanco = consulta<data::TQuery>("Q_InvoiceEnvioBanco");
    std::unique_ptr<data::TUpdateSQL> Upd_InvoiceEnvioBanco =
        std::make_unique<data::TUpdateSQL>("Upd_InvoiceEnvioBanco");
    std::unique_ptr<data::TQuery> Q_PedidosGerados = consulta<data::TQuery>("Q_PedidosGerados");
    std::unique_ptr<data::TDataSource> DS_OrdemVenda = std::make_unique<data::TDataSource>(*Q_OrdemVenda);
    std::unique_ptr<data::TDataSource> DS_Total = std::make_unique<data::TDataSource>(*Q_Total);
    std::unique_ptr<data::TDataSource> DS_TipoExportacao =
        std::make_unique<data::TDataSource>(*Q_TipoExportacao);
    std::unique_ptr<data::TDataSource> DS_InvoiceEnvioBanco =
        std::make_unique<data::TDataSource>(*Q_InvoiceEnvioBanco);
    std::unique_ptr<data::TDataSource> DS_PedidosGerados =
        std::make_unique<data::TDataSource>(*Q_PedidosGerados);

    // "Geral": transport, bill of lading, dates and values.
    Edit* edtNumeroReserva = cria<Edit>(TabSheet1, "edtNumeroReserva");
    Rotulo* lbNavio = cria<Rotulo>(TabSheet1, "lbNavio");
    Edit* edtNavio = cria<Edit>(TabSheet1, "edtNavio");
    Rotulo* lbDeadLineCarga = cria<Rotulo>(TabSheet1, "lbDeadLineCarga");
    Data* dtDeadLineCarga = cria<Data>(TabSheet1, "dtDeadLineCarga");
    Texto* txtValorFrete = cria<Texto>(TabSheet1, "txtValorFrete");
    Data* dtExpectativaSaida = cria<Data>(TabSheet1, "dtExpectativaSaida");
    Data* dtExpectativaChegada = cria<Data>(TabSheet1, "dtExpectativaChegada");
    Rotulo* lbValorMoedaVenda = cria<Rotulo>(TabSheet1, "lbValorMoedaVenda");
    Texto* txtValorMoedaVenda = cria<Texto>(TabSheet1, "txtValorMoedaVenda");
    Edit* DBEdit3 = cria<Edit>(TabSheet1, "DBEdit3");
    Rotulo* lbNumeroBL = cria<Rotulo>(TabSheet1, "lbNumeroBL");
    Edit* edtNumeroBL = cria<Edit>(TabSheet1, "edtNumeroBL");
    Rotulo* lbDataBL = cria<Rotulo>(TabSheet1, "lbDataBL");
    Data* dtDataBL = cria<Data>(TabSheet1, "dtDataBL");
    ui::TcxDBRadioGroup* cxDBRadioGroup1 = cria<ui::TcxDBRadioGroup>(TabSheet1, "cxDBRadioGroup1");
    Rotulo* lbCompanhia = cria<Rotulo>(TabSheet1, "lbCompanhia");
    Edit* edtCompanhia = cria<Edit>(TabSheet1, "edtCompanhia");
    Busca* btnCompanhia = cria<Busca>(TabSheet1, "btnCompanhia");
    Texto* txtCompanhia = cria<Texto>(TabSheet1, "txtCompanhia");
    Rotulo* lbPortoOrigem = cria<Rotulo>(TabSheet1, "lbPortoOrigem");
    Edit* edtPortoOrigem = cria<Edit>(TabSheet1, "edtPortoOrigem");
    Busca* btnPortoOrigem = cria<Busca>(TabSheet1, "btnPortoOrigem");
    Texto* txtPortoOrigem = cria<Texto>(TabSheet1, "txtPortoOrigem");
    Rotulo* lbPortoDestino = cria<Rotulo>(TabSheet1, "lbPortoDestino");
    Edit* edtPortoDestino = cria<Edit>(TabSheet1, "edtPortoDestino");
    Busca* btnPortoDestino = cria<Busca>(TabSheet1, "btnPortoDestino");
    Texto* txtPortoDestino = cria<Texto>(TabSheet1, "txtPortoDestino");
    ui::TDBMemo* memoObservacao = cria<ui::TDBMemo>(TabSheet1, "memoObservacao");
    Edit* edtDespachante = cria<Edit>(TabSheet1, "edtDespachante");
    Busca* btnDespachante = cria<Busca>(TabSheet1, "btnDespachante");
    Texto* txtDespachante = cria<Texto>(TabSheet1, "txtDespachante");
    // The billing company; the order window locks both once an order of the invoice is billed.
    Edit* DBEdit10 = cria<Edit>(TabSheet1, "DBEdit10");
    Busca* SpeedButton4 = cria<Busca>(TabSheet1, "SpeedButton4");
    Texto* txtEmpresaFaturamento = cria<Texto>(TabSheet1, "txtEmpresaFaturamento");
    Texto* txtSituacao = cria<Texto>(TabSheet1, "txtSituacao");
    Data* dtDeadLineDraft = cria<Data>(TabSheet1, "dtDeadLineDraft");
    Data* dtDataDocs = cria<Data>(TabSheet1, "dtDataDocs");
    Edit* edtValorPrevisto = cria<Edit>(TabSheet1, "edtValorPrevisto");
    ui::TGroupBox* grpDeclaracaoExportacao = cria<ui::TGroupBox>(TabSheet1, "grpDeclaracaoExportacao");
    Edit* edtNumeroDE = cria<Edit>(grpDeclaracaoExportacao, "edtNumeroDE");
    Data* dtDataDE = cria<Data>(grpDeclaracaoExportacao, "dtDataDE");
    ui::TcxDBLookupComboBox* dbTipoExportacao =
        cria<ui::TcxDBLookupComboBox>(grpDeclaracaoExportacao, "dbTipoExportacao");
    Data* dtDataAverbacao = cria<Data>(grpDeclaracaoExportacao, "dtDataAverbacao");
    Edit* edtNumeroRUC = cria<Edit>(grpDeclaracaoExportacao, "edtNumeroRUC");
    ui::TGroupBox* grpOrdemVenda = cria<ui::TGroupBox>(TabSheet1, "grpOrdemVenda");
    Texto* txtOrdemVenda = cria<Texto>(grpOrdemVenda, "txtOrdemVenda");
    Texto* txtOrdemVendaDescricao = cria<Texto>(grpOrdemVenda, "txtOrdemVendaDescricao");
    Texto* txtOrdemVendaEmpresa = cria<Texto>(grpOrdemVenda, "txtOrdemVendaEmpresa");
    Texto* txtReferenciaFrigorifico = cria<Texto>(grpOrdemVenda, "txtReferenciaFrigorifico");
    Texto* txtReferenciaCliente = cria<Texto>(grpOrdemVenda, "txtReferenciaCliente");
    Texto* txtShippingMarks = cria<Texto>(grpOrdemVenda, "txtShippingMarks");
    ui::TGroupBox* grpTotais = cria<ui::TGroupBox>(TabSheet1, "grpTotais");
    Texto* txtAdiantamento = cria<Texto>(grpTotais, "txtAdiantamento");
    Texto* txtValorLiquido = cria<Texto>(grpTotais, "txtValorLiquido");
    Texto* txtComissao = cria<Texto>(grpTotais, "txtComissao");
    Texto* txtValorTotal = cria<Texto>(grpTotais, "txtValorTotal");
    Texto* txtSaldoAplicar = cria<Texto>(grpTotais, "txtSaldoAplicar");

    // "Comissão".
    Edit* DBEditPercentInvoice = cria<Edit>(TabSheet2, "DBEditPercentInvoice");
    ui::TcxDBRadioGroup* RadioGroupTipoComissao =
        cria<ui::TcxDBRadioGroup>(TabSheet2, "RadioGroupTipoComissao");
    ui::TDBMemo* DBMemoDadosBancInvoirce = cria<ui::TDBMemo>(TabSheet2, "DBMemoDadosBancInvoirce");
    Edit* edtAgente = cria<Edit>(TabSheet2, "edtAgente");
    Busca* btnAgente = cria<Busca>(TabSheet2, "btnAgente");
    Texto* txtAgente = cria<Texto>(TabSheet2, "txtAgente");

    // "Envio de Documentos": the grid's context menu is the base's PopupMenu2.
    ui::TcxGrid* cxGridEnvioBanco = cria<ui::TcxGrid>(tabEnvioDocumentos, "cxGridEnvioBanco");
    Grade* cxGridEnvioBancoDBTableView1 = ui::create<Grade>(*this, "cxGridEnvioBancoDBTableView1");
    Coluna* cxGridEnvioBancoNUMERO_COURRIER =
        cxGridEnvioBancoDBTableView1->createColumn("cxGridEnvioBancoNUMERO_COURRIER");
    Coluna* cxGridEnvioBancoDETALHES = cxGridEnvioBancoDBTableView1->createColumn("cxGridEnvioBancoDETALHES");
    Busca* b_adiciona = cria<Busca>(tabEnvioDocumentos, "b_adiciona");
    Busca* b_exclui = cria<Busca>(tabEnvioDocumentos, "b_exclui");

    // The panel above the history grid.
    ui::TPanel* pnlHistorico = cria<ui::TPanel>(tabHistorico, "pnlHistorico");
    Data* dtDataAprovacao = cria<Data>(pnlHistorico, "dtDataAprovacao");
    Data* dtDataAssinatura = cria<Data>(pnlHistorico, "dtDataAssinatura");

    // "Pedidos Gerados": read-only, banded, grouped by container, shipping list and order.
    ui::TcxGrid* cxGridPedidosGerados = cria<ui::TcxGrid>(tabPedidosGerados, "cxGridPedidosGerados");
    ui::TcxGridDBBandedTableView* cxGridPedidosGeradosDBBandedTableView1 =
        ui::create<ui::TcxGridDBBandedTableView>(*this, "cxGridPedidosGeradosDBBandedTableView1");

private:
    void montaJanela();
    void montaGrades();
    void montaConsultasJanela();
    void ligaBuscas();
    // The opening's locks; each sets its controls both ways at every showing.
    void aplicaTravasAbertura();
    void padraoAgente();
    void travaComissao(bool travada);
    void reabreInvoice(data::TQuery& q, const char* parametro);
    // The invoice's transport mode as a bound value of the transport lookups.
    db::Params parametroModo() const;
    // The current row of the order window's invoice dataset, and of the order header.
    data::TQuery& invoice() const;
    data::TQuery& cabecalhoOrdem() const;
    // The parameter row's column as an integer, 0 for null or no row.
    int parametroExportacao(const char* coluna) const;
    // Writes the courier dispatch change the cache holds and forgets it; on failure puts the cache back.
    void gravaEnvioBanco(bool exclusao);
    // The controls of the invoice row take `fonte` (nothing: they let the row go); see montaJanela.
    void ligaInvoice(data::TDataSource* fonte);
    std::vector<std::function<void(data::TDataSource*)>> ligacoesInvoice;
    data::TDataSource* fonteInvoice = nullptr;
    bool ativacaoDaAbertura = false;

public:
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
