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
    // The place of every control, the fields' labels and the tab order (the window's design).
    void desenha();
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
    // The controls of the invoice row: on the order window's invoice dataset, held while the window
    // is hidden (see montaJanela); the radio groups take the order window's source at each showing.
    std::unique_ptr<data::TDataSource> DS_InvoiceJanela;
    void ligaRadiosInvoice(data::TDataSource* fonte);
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

    std::unique_ptr<data::TUpdateSQL> Upd_Adiantamento =
        std::make_unique<data::TUpdateSQL>("Upd_Adiantamento");
    std::unique_ptr<data::TUpdateSQL> Upd_Aplicacao = std::make_unique<data::TUpdateSQL>("Upd_Aplicacao");
    ui::TGroupBox* grpAdiantamentoContrato =
        cria<ui::TGroupBox>(tabContratoCambio, "grpAdiantamentoContrato");
    ui::TPanel* pnlAdiantamentoContrato =
        cria<ui::TPanel>(grpAdiantamentoContrato, "pnlAdiantamentoContrato");
    ui::TButton* btnIncluirAdiantamentoContrato =
        cria<ui::TButton>(pnlAdiantamentoContrato, "btnIncluirAdiantamentoContrato");
    ui::TButton* btnExcluirAdiantamentoContrato =
        cria<ui::TButton>(pnlAdiantamentoContrato, "btnExcluirAdiantamentoContrato");
    ui::TButton* btnAlteraAdiantamentoContrato =
        cria<ui::TButton>(pnlAdiantamentoContrato, "btnAlteraAdiantamentoContrato");
    ui::TcxGrid* cxGridAdiantamento = cria<ui::TcxGrid>(grpAdiantamentoContrato, "cxGridAdiantamento");
    Coluna* DTVAdiantamentoDATA_MOVIMENTO = DTVAdiantamento->createColumn("DTVAdiantamentoDATA_MOVIMENTO");
    Coluna* DTVAdiantamentoCODIGO_BANCO = DTVAdiantamento->createColumn("DTVAdiantamentoCODIGO_BANCO");
    Coluna* DTVAdiantamentoNOME_BANCO = DTVAdiantamento->createColumn("DTVAdiantamentoNOME_BANCO");
    Coluna* DTVAdiantamentoNUMERO_CONTRATO = DTVAdiantamento->createColumn("DTVAdiantamentoNUMERO_CONTRATO");
    Coluna* DTVAdiantamentoVALOR = DTVAdiantamento->createColumn("DTVAdiantamentoVALOR");
    Coluna* DTVAdiantamentoOBSERVACAO = DTVAdiantamento->createColumn("DTVAdiantamentoOBSERVACAO");
    ui::TGroupBox* grpAplicacoesContrato = cria<ui::TGroupBox>(tabContratoCambio, "grpAplicacoesContrato");
    ui::TPanel* pnlAplicacoesContrato = cria<ui::TPanel>(grpAplicacoesContrato, "pnlAplicacoesContrato");
    ui::TButton* btnIncluirAplicacoesContrato =
        cria<ui::TButton>(pnlAplicacoesContrato, "btnIncluirAplicacoesContrato");
    ui::TButton* btnExcluirAplicacoesContrato =
        cria<ui::TButton>(pnlAplicacoesContrato, "btnExcluirAplicacoesContrato");
    ui::TButton* btnAlterarAplicacoesContrato =
        cria<ui::TButton>(pnlAplicacoesContrato, "btnAlterarAplicacoesContrato");
    ui::TcxGrid* cxGridAplicacao = cria<ui::TcxGrid>(grpAplicacoesContrato, "cxGridAplicacao");
    Coluna* DTVAplicacaoDATA_MOVIMENTO = DTVAplicacao->createColumn("DTVAplicacaoDATA_MOVIMENTO");
    Coluna* DTVAplicacaoCODIGO_BANCO = DTVAplicacao->createColumn("DTVAplicacaoCODIGO_BANCO");
    Coluna* DTVAplicacaoNOME_BANCO = DTVAplicacao->createColumn("DTVAplicacaoNOME_BANCO");
    Coluna* DTVAplicacaoNUMERO_CONTRATO = DTVAplicacao->createColumn("DTVAplicacaoNUMERO_CONTRATO");
    Coluna* DTVAplicacaoVALOR_TAXA = DTVAplicacao->createColumn("DTVAplicacaoVALOR_TAXA");
    Coluna* DTVAplicacaoVALOR = DTVAplicacao->createColumn("DTVAplicacaoVALOR");
    Coluna* DTVAplicacaoVALOR_REAIS = DTVAplicacao->createColumn("DTVAplicacaoVALOR_REAIS");
    Coluna* DTVAplicacaoOBSERVACAO = DTVAplicacao->createColumn("DTVAplicacaoOBSERVACAO");
    // The footer item of VALOR_REAIS in the applications grid.
    int somaAplicacaoReais = -1;

    // Closes and reopens the kind's query on the invoice's movements, then the totals on the grids'
    // sums unless `atualizaTotais` is false (a caller that re-reads both grids refreshes them once).
    void ReabreContratoCambio(data::TQuery& consulta, bool atualizaTotais = true);
    // What the movement window does with the movement: create one, change or delete the current row.
    enum class TModoMovimentoContrato { Novo, Altera, Exclui };
    // Adds, changes or deletes one movement of the invoice through the movement window in invoice
    // mode, never shown; it is released and the kind's query reopened also when the operation fails.
    void AbreMovimentoContratoCambio(TModoMovimentoContrato modo, bool adiantamento);

    void Q_AdiantamentoAfterInsert(data::TDataSet& DataSet);
    void Q_AplicacaoAfterInsert(data::TDataSet& DataSet);
    void Q_AdiantamentoAfterOpen(data::TDataSet& DataSet);
    void Q_AplicacaoAfterOpen(data::TDataSet& DataSet);
    // The contract of the row's bank and number within the company group; none stops the post.
    void Q_AdiantamentoBeforePost(data::TDataSet& DataSet);
    void Q_AplicacaoBeforePost(data::TDataSet& DataSet);
    // The change is written at once; a failed write keeps the row in edit with its values.
    void Q_AdiantamentoAfterPost(data::TDataSet& DataSet);
    void Q_AplicacaoAfterPost(data::TDataSet& DataSet);
    void Q_AdiantamentoAfterDelete(data::TDataSet& DataSet);
    void Q_AplicacaoAfterDelete(data::TDataSet& DataSet);
    void DTVAdiantamentoCODIGO_BANCOPropertiesButtonClick(ui::TcxGridDBColumn& sender, int buttonIndex);
    void DTVAplicacaoCODIGO_BANCOPropertiesButtonClick(ui::TcxGridDBColumn& sender, int buttonIndex);
    void DTVAdiantamentoCODIGO_BANCOPropertiesValidate(ui::TcxGridDBColumn& sender,
                                                       rtl::Variant& displayValue, std::string& errorText,
                                                       bool& error);
    void DTVAplicacaoCODIGO_BANCOPropertiesValidate(ui::TcxGridDBColumn& sender, rtl::Variant& displayValue,
                                                    std::string& errorText, bool& error);
    void DTVAdiantamentoNUMERO_CONTRATOPropertiesButtonClick(ui::TcxGridDBColumn& sender, int buttonIndex);
    void DTVAplicacaoNUMERO_CONTRATOPropertiesButtonClick(ui::TcxGridDBColumn& sender, int buttonIndex);
    void DTVAdiantamentoKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    void DTVAplicacaoKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    void DTVAplicacaoNUMERO_CONTRATOPropertiesValidate(ui::TcxGridDBColumn& sender,
                                                       rtl::Variant& displayValue, std::string& errorText,
                                                       bool& error);
    void DTVAplicacaoVALORPropertiesValidate(ui::TcxGridDBColumn& sender, rtl::Variant& displayValue,
                                             std::string& errorText, bool& error);
    void btnIncluirAdiantamentoContratoClick(ui::TComponent* sender);
    void btnIncluirAplicacoesContratoClick(ui::TComponent* sender);
    void btnAlteraAdiantamentoContratoClick(ui::TComponent* sender);
    void btnAlterarAplicacoesContratoClick(ui::TComponent* sender);
    void btnExcluirAdiantamentoContratoClick(ui::TComponent* sender);
    void btnExcluirAplicacoesContratoClick(ui::TComponent* sender);

private:
    data::TQuery& consultaContrato(bool adiantamento) {
        return adiantamento ? *Q_Adiantamento : *Q_Aplicacao;
    }
    // The order's header row (the order window's main table).
    data::TDataSet& ordemContrato() const;
    rtl::Variant empresaOrdemContrato() const;
    // Saves the invoice row with the base save and puts it back into edit.
    void gravaInvoiceContrato();
    void montaContratoCambio(bool adiantamento);
    void novoMovimentoContrato(data::TDataSet& DataSet, bool adiantamento);
    void resolveContrato(data::TDataSet& DataSet, bool adiantamento);
    void gravaMovimentoContrato(data::TDataSet& DataSet);
    void gravaExclusaoContrato(data::TDataSet& DataSet);
    // The totals after a stored change; their failure leaves them closed (no balance) but the change stored.
    void totaisAposGravacaoContrato();
    void pesquisaBancoContrato(bool adiantamento);
    void digitaBancoContrato(bool adiantamento, const rtl::Variant& digitado);
    void pesquisaNumeroContrato(bool adiantamento);
    // VALOR_TAXA and VALOR_REAIS of an application from the rate.
    void aplicaTaxaContrato(data::TDataSet& DataSet, const rtl::Variant& taxa);
    void incluiMovimentoContrato(bool adiantamento);
    void alteraMovimentoContrato(bool adiantamento);
    void excluiMovimentoGradeContrato(bool adiantamento);
    // The invoice's balance to apply: the totals' "Saldo a Aplicar" (0 while they are closed).
    double saldoAplicarContrato() const;

public:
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
    std::unique_ptr<data::TUpdateSQL> UPD_DespesasPrevisao =
        std::make_unique<data::TUpdateSQL>("UPD_DespesasPrevisao");
    std::unique_ptr<data::TUpdateSQL> Upd_OrdemVendaHistorico =
        std::make_unique<data::TUpdateSQL>("Upd_OrdemVendaHistorico");
    // The forecasts: the panel's three buttons (one handler; the sender decides) and the grid.
    ui::TPanel* pnlDespesasPrevisao = cria<ui::TPanel>(tabDespesasPrevistas, "pnlDespesasPrevisao");
    ui::TSpeedButton* btnInserirDespesasPrevisao =
        cria<ui::TSpeedButton>(pnlDespesasPrevisao, "btnInserirDespesasPrevisao");
    ui::TSpeedButton* btnExcluirDespesasPrevisao =
        cria<ui::TSpeedButton>(pnlDespesasPrevisao, "btnExcluirDespesasPrevisao");
    ui::TSpeedButton* btnAlterarDespesasPrevisao =
        cria<ui::TSpeedButton>(pnlDespesasPrevisao, "btnAlterarDespesasPrevisao");
    ui::TcxGrid* grdDespesasPrevisao = cria<ui::TcxGrid>(tabDespesasPrevistas, "grdDespesasPrevisao");
    Coluna* grdDespesasPrevisaoDBTableView1CONTA_CONTABIL =
        grdDespesasPrevisaoDBTableView1->createColumn("grdDespesasPrevisaoDBTableView1CONTA_CONTABIL");
    Coluna* grdDespesasPrevisaoDBTableView1CODIGO_EMPRESA =
        grdDespesasPrevisaoDBTableView1->createColumn("grdDespesasPrevisaoDBTableView1CODIGO_EMPRESA");
    Coluna* grdDespesasPrevisaoDBTableView1DATA_PREVISAO =
        grdDespesasPrevisaoDBTableView1->createColumn("grdDespesasPrevisaoDBTableView1DATA_PREVISAO");
    Coluna* grdDespesasPrevisaoDBTableView1VALOR =
        grdDespesasPrevisaoDBTableView1->createColumn("grdDespesasPrevisaoDBTableView1VALOR");
    // The realized expenses.
    ui::TcxGrid* cxGrid5 = cria<ui::TcxGrid>(tabDespesasRealizadas, "cxGrid5");
    Coluna* cxGrid5DBTableView1CONTA_CONTABIL =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1CONTA_CONTABIL");
    Coluna* cxGrid5DBTableView1CODIGO_EMPRESA =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1CODIGO_EMPRESA");
    Coluna* cxGrid5DBTableView1NOTA_ENTRADA =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1NOTA_ENTRADA");
    Coluna* cxGrid5DBTableView1DATA_ENTRADA =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1DATA_ENTRADA");
    Coluna* cxGrid5DBTableView1RAZAO_SOCIAL =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1RAZAO_SOCIAL");
    Coluna* cxGrid5DBTableView1VALOR = cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1VALOR");
    // The summary by account.
    ui::TcxGrid* cxGridResumoDespesas = cria<ui::TcxGrid>(tabResumoDespesas, "cxGridResumoDespesas");
    Coluna* cxGridDBResumoDespesasCONTA_CONTABIL =
        cxGridDBResumoDespesas->createColumn("cxGridDBResumoDespesasCONTA_CONTABIL");
    Coluna* cxGridDBResumoDespesasPREVISTO =
        cxGridDBResumoDespesas->createColumn("cxGridDBResumoDespesasPREVISTO");
    Coluna* cxGridDBResumoDespesasREALIZADO =
        cxGridDBResumoDespesas->createColumn("cxGridDBResumoDespesasREALIZADO");
    Coluna* cxGridDBResumoDespesasDIFERENCA =
        cxGridDBResumoDespesas->createColumn("cxGridDBResumoDespesasDIFERENCA");
    // The history: the panel's three buttons (one handler; the sender decides), the grid and its menu.
    ui::TPanel* pnlBotoesHistorico = cria<ui::TPanel>(tabHistorico, "pnlBotoesHistorico");
    ui::TSpeedButton* b_Add_Documento = cria<ui::TSpeedButton>(pnlBotoesHistorico, "b_Add_Documento");
    ui::TSpeedButton* b_exl_Documento = cria<ui::TSpeedButton>(pnlBotoesHistorico, "b_exl_Documento");
    ui::TSpeedButton* b_Alt_Documento = cria<ui::TSpeedButton>(pnlBotoesHistorico, "b_Alt_Documento");
    ui::TcxGrid* cxGridHistorico = cria<ui::TcxGrid>(tabHistorico, "cxGridHistorico");
    Coluna* DBTVHistoricoInvoiceDATA = DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceDATA");
    Coluna* DBTVHistoricoInvoiceDESCRICAO_SITUACAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceDESCRICAO_SITUACAO");
    Coluna* DBTVHistoricoInvoiceDESCRICAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceDESCRICAO");
    Coluna* DBTVHistoricoInvoiceDATA_CRIACAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceDATA_CRIACAO");
    Coluna* DBTVHistoricoInvoiceUSUARIO_CRIACAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceUSUARIO_CRIACAO");
    Coluna* DBTVHistoricoInvoiceDATA_ALTERACAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceDATA_ALTERACAO");
    Coluna* DBTVHistoricoInvoiceUSUARIO_ALTERACAO =
        DBTVHistoricoInvoice->createColumn("DBTVHistoricoInvoiceUSUARIO_ALTERACAO");
    ui::TPopupMenu* PopupMenuHistorico = ui::create<ui::TPopupMenu>(*this, "PopupMenuHistorico");
    ui::TMenuItem* NovoHistorico = ui::addMenuItem(*this, PopupMenuHistorico->items(), "NovoHistorico",
                                                   "&Novo", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* AlterarHistorico =
        ui::addMenuItem(*this, PopupMenuHistorico->items(), "AlterarHistorico", "&Alterar");
    ui::TMenuItem* ExcluirHistorico = ui::addMenuItem(*this, PopupMenuHistorico->items(), "ExcluirHistorico",
                                                      "&Excluir", ui::shortCut('S', ui::Ctrl));
    ui::TMenuItem* N1Historico = ui::addMenuItem(*this, PopupMenuHistorico->items(), "N1Historico", "-");
    ui::TMenuItem* SairHistorico = ui::addMenuItem(*this, PopupMenuHistorico->items(), "SairHistorico",
                                                   "&Sair", ui::shortCut(ui::VK_ESCAPE));
    // The footer items of the three expense grids, in column order.
    int somaDespesasPrevisao = -1;
    int somaNotasDespesa = -1;
    int somaPrevisto = -1;
    int somaRealizado = -1;
    int somaDiferenca = -1;

    // Forecast actions: "Inclui Item", "Exclui Item" or "Altera Item" by the sender. The forecast
    // window lives for the action only; the forecast list is re-read and the invoice's situation
    // refreshed afterwards, also when the action fails.
    void btnInserirDespesasPrevisaoClick(ui::TComponent* sender);
    void Q_DespesasPrevisaoAfterInsert(data::TDataSet& DataSet);
    // A forecast posted or deleted outside a save of its own is written at once and then forgotten by
    // the cache; a failed write leaves the change cached (the row stays) and raises.
    void Q_DespesasPrevisaoAfterPost(data::TDataSet& DataSet);
    void Q_DespesasPrevisaoAfterDelete(data::TDataSet& DataSet);
    void Q_DespesasBeforeOpen(data::TDataSet& DataSet);
    // History actions, as the forecast actions; the invoice's situation is refreshed afterwards.
    void b_Add_DocumentoClick(ui::TComponent* sender);
    void Q_OrdemVendaHistoricoAfterInsert(data::TDataSet& DataSet);
    void Q_OrdemVendaHistoricoAfterEdit(data::TDataSet& DataSet);
    // Refuses a history row without situation.
    void Q_OrdemVendaHistoricoBeforePost(data::TDataSet& DataSet);
    void cxGridDBResumoDespesasCustomDrawCell(ui::TcxGridDBTableView& view, ui::TcxCustomDrawCell& cell);
    // Closes, binds the invoice's key and opens one of the tab's queries.
    void AbreConsultaDespesas(data::TQuery& consulta);
    // The invoice's trade integration forbids changing it (UTILIZA_INTEGRACAO_OSGT <> 0 and
    // OSGT_PERMITE_EDITAR_INVOICE <> 1 in the order's export parameters).
    bool IntegracaoBloqueiaInvoice() const;
    // The key of the invoice the window shows.
    rtl::Variant IdInvoiceDespesas() const;

private:
    // Runs `acao`, then `depois` also when `acao` fails (its error is then the one raised).
    static void ExecutaAcaoDespesas(const std::function<void()>& acao, const std::function<void()>& depois);
    void ligaAbaHistorico();

public:
private:
    void ligaContratoCambio();
    void ligaDespesasHistorico();
};

extern TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice;

} // namespace exportorders
