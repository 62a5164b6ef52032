// The export order detail window: the header of the list's cached row with its tabs, the order's
// datasets that the tabs load the first time they are chosen, the export parameters of the order's
// company and the enabling rules they drive, and the small operations the order's sub-windows call.
#pragma once

#include "export/documents/RelatorioOrdemVenda.h"
#include "forms/base/C_DetailGrid5.h"
#include "forms/base/PesquisaGlobal.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/PageControl.h"

#include <functional>
#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoDetalheInvoice;
class TF_OrdemVendaExportacaoDetalheContainer;

class TF_OrdemVendaExportacaoDetalhe
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalhe", forms::TF_DetailGrid5> {
public:
    // The header controls bind to the list's DS_MainTable, DS_Empresa and dsSemanas; the list outlives
    // the window (it frees the window when it is destroyed).
    explicit TF_OrdemVendaExportacaoDetalhe(TF_OrdemVendaExportacao& lista);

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
    using Edit = ui::TDBEdit;
    using Busca = ui::TSpeedButton;
    using Grade = ui::TcxGridDBTableView;
    using Coluna = ui::TcxGridDBColumn;

public:
    // The order datasets, declared before the controls that show them.
    std::unique_ptr<data::TQuery> Q_ParametroExportacao = consulta<data::TQuery>("Q_ParametroExportacao");
    std::unique_ptr<data::TQuery> Q_ParametroMatriz = consulta<data::TQuery>("Q_ParametroMatriz");
    std::unique_ptr<data::TQuery> Q_Integracao_OSGT = consulta<data::TQuery>("Q_Integracao_OSGT");
    std::unique_ptr<data::TUpdateSQL> upd_Integracao_OSGT = std::make_unique<data::TUpdateSQL>();
    std::unique_ptr<data::TDataSource> DS_Integracao_OSGT =
        std::make_unique<data::TDataSource>(*Q_Integracao_OSGT);
    std::unique_ptr<data::TQuery> Q_TipoExportacao = consulta<data::TQuery>("Q_TipoExportacao");
    std::unique_ptr<data::TDataSource> DS_TipoExportacao =
        std::make_unique<data::TDataSource>(*Q_TipoExportacao);
    std::unique_ptr<data::TQuery> Q_Produto = consulta<data::TQuery>("Q_Produto");
    std::unique_ptr<data::TQuery> Q_Anexos = consulta<data::TQuery>("Q_Anexos");
    std::unique_ptr<data::TQuery> Q_ContraMarca = consulta<data::TQuery>("Q_ContraMarca");
    std::unique_ptr<data::TQuery> Q_OrdemLinhaOP = consulta<data::TQuery>("Q_OrdemLinhaOP");
    // The order's produced labels; the label step of the production tab gives it its statement.
    std::unique_ptr<data::TQuery> Q_EtqOv = consulta<data::TQuery>("Q_EtqOv");
    std::unique_ptr<data::TQuery> Q_OrdemCompra = consulta<data::TQuery>("Q_OrdemCompra");
    std::unique_ptr<data::TQuery> Q_Invoice = consulta<data::TQuery>("Q_Invoice");
    std::unique_ptr<data::TQuery> Q_Container = consulta<data::TQuery>("Q_Container");
    std::unique_ptr<data::TQuery> Q_ContainerProduto = consulta<data::TQuery>("Q_ContainerProduto");
    std::unique_ptr<data::TQuery> Q_Desconto = consulta<data::TQuery>("Q_Desconto");
    std::unique_ptr<data::TQuery> Q_ContratoCambio = consulta<data::TQuery>("Q_ContratoCambio");
    // The financial summary and payment-order datasets; the financial views give them their
    // statements.
    std::unique_ptr<data::TQuery> Q_ResumoFinanceiro = consulta<data::TQuery>("Q_ResumoFinanceiro");
    std::unique_ptr<data::TQuery> Q_TitulosPagarJurosContrato =
        consulta<data::TQuery>("Q_TitulosPagarJurosContrato");
    std::unique_ptr<data::TQuery> Q_OrdensPagamento = consulta<data::TQuery>("Q_OrdensPagamento");
    std::unique_ptr<data::TQuery> qryOPInvoice = consulta<data::TQuery>("qryOPInvoice");
    std::unique_ptr<data::TQuery> qryInvoiceContrato = consulta<data::TQuery>("qryInvoiceContrato");
    std::unique_ptr<data::TQuery> qryMovimentacaoFinanceira =
        consulta<data::TQuery>("qryMovimentacaoFinanceira");
    std::unique_ptr<data::TQuery> qryResumoFinanceiroHistorico =
        consulta<data::TQuery>("qryResumoFinanceiroHistorico");
    std::unique_ptr<data::TQuery> Q_OrdemVendaDocumento = consulta<data::TQuery>("Q_OrdemVendaDocumento");
    std::unique_ptr<data::TQuery> qryDocsAnexos = consulta<data::TQuery>("qryDocsAnexos");
    // The proforma link's statements and the save's check of pending queue updates.
    std::unique_ptr<data::TQuery> Q_Proforma = consulta<data::TQuery>("Q_Proforma");
    std::unique_ptr<data::TQuery> Q_VerificaOrdemProducao = consulta<data::TQuery>("Q_VerificaOrdemProducao");
    std::unique_ptr<data::TQuery> Q_AtualizaEmpresaProducaoProforma =
        consulta<data::TQuery>("Q_AtualizaEmpresaProducaoProforma");
    std::unique_ptr<data::TQuery> Q_VerificaIntegracaoFila =
        consulta<data::TQuery>("Q_VerificaIntegracaoFila");
    std::unique_ptr<data::TDataSource> DS_Produto = std::make_unique<data::TDataSource>(*Q_Produto);
    std::unique_ptr<data::TDataSource> DS_OrdemLinhaOP = std::make_unique<data::TDataSource>(*Q_OrdemLinhaOP);
    std::unique_ptr<data::TDataSource> DS_Invoice = std::make_unique<data::TDataSource>(*Q_Invoice);
    std::unique_ptr<data::TDataSource> DS_Container = std::make_unique<data::TDataSource>(*Q_Container);
    std::unique_ptr<data::TDataSource> DS_ContainerProduto =
        std::make_unique<data::TDataSource>(*Q_ContainerProduto);
    std::unique_ptr<data::TDataSource> DS_OrdensPagamento =
        std::make_unique<data::TDataSource>(*Q_OrdensPagamento);
    std::unique_ptr<data::TDataSource> DS_ContraMarca = std::make_unique<data::TDataSource>(*Q_ContraMarca);
    std::unique_ptr<data::TDataSource> DS_DocsAnexos = std::make_unique<data::TDataSource>(*qryDocsAnexos);

    ui::TSpeedButton* B_Imprimir = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Imprimir");
    ui::TSpeedButton* B_Integrar_OSGT = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Integrar_OSGT");

    // Header, above the tabs.
    ui::TPanel* pnlCabecalho = cria<ui::TPanel>(this, "pnlCabecalho");
    ui::TDBText* dbtEmpresa = cria<ui::TDBText>(pnlCabecalho, "dbtEmpresa");
    ui::TDBText* dbtOrdemVenda = cria<ui::TDBText>(pnlCabecalho, "dbtOrdemVenda");
    Edit* DBEdit1 = cria<Edit>(pnlCabecalho, "DBEdit1");
    ui::TDBText* dbtUsuario = cria<ui::TDBText>(pnlCabecalho, "dbtUsuario");
    ui::TcxDBRadioGroup* rgCategoria = cria<ui::TcxDBRadioGroup>(pnlCabecalho, "rgCategoria");
    ui::TPanel* pnlTipo = cria<ui::TPanel>(pnlCabecalho, "pnlTipo");
    ui::TcxDBRadioGroup* rdgTipo = cria<ui::TcxDBRadioGroup>(pnlTipo, "rdgTipo");
    ui::TLabel* lblIntegracao = cria<ui::TLabel>(pnlCabecalho, "lblIntegracao");
    ui::TDBText* dbIntegracao = cria<ui::TDBText>(pnlCabecalho, "dbIntegracao");
    ui::TLabel* lblOperacao = cria<ui::TLabel>(pnlCabecalho, "lblOperacao");
    ui::TDBText* dbOperacao = cria<ui::TDBText>(pnlCabecalho, "dbOperacao");

    ui::TPageControl* PageControl1 = cria<ui::TPageControl>(this, "PageControl1");
    Aba* TabDados = cria<Aba>(PageControl1, "TabDados");
    ui::TPageControl* PageControl2 = cria<ui::TPageControl>(TabDados, "PageControl2");
    Aba* tabNegociacao = cria<Aba>(PageControl2, "tabNegociacao");
    Edit* DBEdit4 = cria<Edit>(tabNegociacao, "DBEdit4");
    Busca* b_cliente = cria<Busca>(tabNegociacao, "b_cliente");
    Edit* dbeComprador = cria<Edit>(tabNegociacao, "dbeComprador");
    Busca* b_Comprador = cria<Busca>(tabNegociacao, "b_Comprador");
    Edit* DBEdit5 = cria<Edit>(tabNegociacao, "DBEdit5");
    Busca* b_consignatario = cria<Busca>(tabNegociacao, "b_consignatario");
    Edit* DBEdit15 = cria<Edit>(tabNegociacao, "DBEdit15");
    Busca* b_notificado = cria<Busca>(tabNegociacao, "b_notificado");
    Edit* DBEdit14 = cria<Edit>(tabNegociacao, "DBEdit14");
    Busca* b_despachante = cria<Busca>(tabNegociacao, "b_despachante");
    Edit* DBEdit6 = cria<Edit>(tabNegociacao, "DBEdit6");
    Busca* b_pais = cria<Busca>(tabNegociacao, "b_pais");
    Edit* dbedtDestinoAbate = cria<Edit>(tabNegociacao, "dbedtDestinoAbate");
    Busca* btnDestinoAbate = cria<Busca>(tabNegociacao, "btnDestinoAbate");
    Edit* edtPortoDestino = cria<Edit>(tabNegociacao, "edtPortoDestino");
    Busca* btnPortoDestino = cria<Busca>(tabNegociacao, "btnPortoDestino");
    ui::TDBText* txtPortoDestino = cria<ui::TDBText>(tabNegociacao, "txtPortoDestino");
    Edit* edtIdioma = cria<Edit>(tabNegociacao, "edtIdioma");
    Busca* btnIdioma = cria<Busca>(tabNegociacao, "btnIdioma");
    ui::TDBText* descricao_idioma = cria<ui::TDBText>(tabNegociacao, "descricao_idioma");
    ui::TDBText* DBTextComprador = cria<ui::TDBText>(tabNegociacao, "DBTextComprador");
    Busca* SpeedButton9 = cria<Busca>(tabNegociacao, "SpeedButton9");
    ui::TDBText* txtProforma = cria<ui::TDBText>(tabNegociacao, "txtProforma");
    // The header lookups' own controls.
    Edit* DBEdit8 = cria<Edit>(tabNegociacao, "DBEdit8");
    Busca* b_incoterms = cria<Busca>(tabNegociacao, "b_incoterms");
    Edit* DBEdit10 = cria<Edit>(tabNegociacao, "DBEdit10");
    Busca* b_FormaPagamento = cria<Busca>(tabNegociacao, "b_FormaPagamento");
    ui::TcxDBRadioGroup* rgPrePagamento = cria<ui::TcxDBRadioGroup>(tabNegociacao, "rgPrePagamento");
    Edit* DBEdit11 = cria<Edit>(tabNegociacao, "DBEdit11");
    Busca* b_moeda = cria<Busca>(tabNegociacao, "b_moeda");
    Edit* edtProforma = cria<Edit>(tabNegociacao, "edtProforma");
    Busca* btnProforma = cria<Busca>(tabNegociacao, "btnProforma");
    ui::TLabel* lblTipoExportacao = cria<ui::TLabel>(tabNegociacao, "lblTipoExportacao");
    ui::TcxDBLookupComboBox* dbTipoExportacao =
        cria<ui::TcxDBLookupComboBox>(tabNegociacao, "dbTipoExportacao");
    ui::TGroupBox* GroupBoxComissao = cria<ui::TGroupBox>(tabNegociacao, "GroupBoxComissao");
    Edit* DBEdit12 = cria<Edit>(GroupBoxComissao, "DBEdit12");
    Busca* b_agente = cria<Busca>(GroupBoxComissao, "b_agente");
    Edit* DBEdit13 = cria<Edit>(GroupBoxComissao, "DBEdit13");
    ui::TcxDBRadioGroup* rgTipoComissao = cria<ui::TcxDBRadioGroup>(GroupBoxComissao, "rgTipoComissao");
    Aba* tabCondicao = cria<Aba>(PageControl2, "tabCondicao");
    ui::TDBComboBox* cmbValidity = cria<ui::TDBComboBox>(tabCondicao, "cmbValidity");
    ui::TDBComboBox* cmbTemperature = cria<ui::TDBComboBox>(tabCondicao, "cmbTemperature");
    ui::TDBComboBox* cmbPacking = cria<ui::TDBComboBox>(tabCondicao, "cmbPacking");
    Aba* tabDadosBancarios = cria<Aba>(PageControl2, "tabDadosBancarios");
    ui::TDBMemo* DBMemo1 = cria<ui::TDBMemo>(tabDadosBancarios, "DBMemo1");
    Aba* tabExigencias = cria<Aba>(PageControl2, "tabExigencias");
    ui::TDBMemo* edtObservacaoExigencia = cria<ui::TDBMemo>(tabExigencias, "edtObservacaoExigencia");
    // Maintains the catalogue of standard requirement texts.
    Busca* btnAddObservacaoExigencia = cria<Busca>(tabExigencias, "btnAddObservacaoExigencia");

    Aba* TabProdutos = cria<Aba>(PageControl1, "TabProdutos");
    ui::TcxGrid* cxGrdProduto = cria<ui::TcxGrid>(TabProdutos, "cxGrdProduto");
    Grade* DTVProduto = ui::create<Grade>(*this, "DTVProduto");
    Coluna* DTVProdutoVALOR_UNITARIO = DTVProduto->createColumn("DTVProdutoVALOR_UNITARIO");
    Coluna* DTVProdutoVALOR_UNITARIO_FOB = DTVProduto->createColumn("DTVProdutoVALOR_UNITARIO_FOB");
    Coluna* DTVProdutoVALOR_FRETE = DTVProduto->createColumn("DTVProdutoVALOR_FRETE");
    Busca* btnCopiar = cria<Busca>(TabProdutos, "btnCopiar");
    Busca* b_AdicionaProduto = cria<Busca>(TabProdutos, "b_AdicionaProduto");
    Busca* b_ExcluiProduto = cria<Busca>(TabProdutos, "b_ExcluiProduto");
    Busca* SpeedButton8 = cria<Busca>(TabProdutos, "SpeedButton8");

    Aba* tbContraMarca = cria<Aba>(PageControl1, "tbContraMarca");
    ui::TcxGrid* grdContraMarca = cria<ui::TcxGrid>(tbContraMarca, "grdContraMarca");

    Aba* TabLinhaProducao = cria<Aba>(PageControl1, "TabLinhaProducao");
    ui::TcxGrid* cxGrdProducao = cria<ui::TcxGrid>(TabLinhaProducao, "cxGrdProducao");
    Grade* DbtvProducao = ui::create<Grade>(*this, "DbtvProducao");
    Coluna* DbtvProducaoLIBERADO = DbtvProducao->createColumn("DbtvProducaoLIBERADO");

    Aba* tabOrdemCompra = cria<Aba>(PageControl1, "tabOrdemCompra");

    Aba* TabInvoices = cria<Aba>(PageControl1, "TabInvoices");
    ui::TcxGrid* cxGrid1 = cria<ui::TcxGrid>(TabInvoices, "cxGrid1");
    Grade* DTVInvoice = ui::create<Grade>(*this, "DTVInvoice");
    Coluna* DTVInvoiceVALOR_MOEDA_NACIONAL = DTVInvoice->createColumn("DTVInvoiceVALOR_MOEDA_NACIONAL");
    Coluna* DTVInvoiceVALOR_MOEDA_VENDA = DTVInvoice->createColumn("DTVInvoiceVALOR_MOEDA_VENDA");
    Busca* b_adiciona = cria<Busca>(TabInvoices, "b_adiciona");
    Busca* b_modifica = cria<Busca>(TabInvoices, "b_modifica");
    Busca* b_exclui = cria<Busca>(TabInvoices, "b_exclui");
    Grade* DTVContainer = ui::create<Grade>(*this, "DTVContainer");
    Coluna* DTVContainerVALOR_FRETE = DTVContainer->createColumn("DTVContainerVALOR_FRETE");
    Grade* DTVContainerProduto = ui::create<Grade>(*this, "DTVContainerProduto");
    Coluna* DTVContainerProdutoVALOR = DTVContainerProduto->createColumn("DTVContainerProdutoVALOR");
    Coluna* DTVContainerProdutoVALOR_UNITARIO_FOB =
        DTVContainerProduto->createColumn("DTVContainerProdutoVALOR_UNITARIO_FOB");
    Coluna* DTVContainerProdutoVALOR_TOTAL_FOB =
        DTVContainerProduto->createColumn("DTVContainerProdutoVALOR_TOTAL_FOB");
    Coluna* DTVContainerProdutoVALOR_FRETE =
        DTVContainerProduto->createColumn("DTVContainerProdutoVALOR_FRETE");
    // The invoice grid's popup menu.
    ui::TPopupMenu* PopupMenuInvoice = ui::create<ui::TPopupMenu>(*this, "PopupMenuInvoice");
    ui::TMenuItem* Adiciona1Invoice = ui::addMenuItem(*this, PopupMenuInvoice->items(), "Adiciona1Invoice",
                                                      "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Exclui1Invoice = ui::addMenuItem(*this, PopupMenuInvoice->items(), "Exclui1Invoice",
                                                    "&Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));

    Aba* TabFinanceiro = cria<Aba>(PageControl1, "TabFinanceiro");
    ui::TLabel* lbSaldoAplicacaoContrato = cria<ui::TLabel>(TabFinanceiro, "lbSaldoAplicacaoContrato");
    ui::TPanel* pnlResumoFinanceiroOP = cria<ui::TPanel>(TabFinanceiro, "pnlResumoFinanceiroOP");
    Busca* SpeedButton15 = cria<Busca>(TabFinanceiro, "SpeedButton15");

    Aba* TabDocumento = cria<Aba>(PageControl1, "TabDocumento");
    Busca* B_ImprimeDocumento = cria<Busca>(TabDocumento, "B_ImprimeDocumento");

    Aba* TabDocsAnexos = cria<Aba>(PageControl1, "TabDocsAnexos");
    ui::TcxGrid* cxGrdDocsAnexos = cria<ui::TcxGrid>(TabDocsAnexos, "cxGrdDocsAnexos");

    Aba* tabOrdensPagamento = cria<Aba>(PageControl1, "tabOrdensPagamento");
    ui::TcxGrid* cxGridOrdensPagamento = cria<ui::TcxGrid>(tabOrdensPagamento, "cxGridOrdensPagamento");
    Grade* cxGridOrdensPagamentoDBBandedTableView1 =
        ui::create<Grade>(*this, "cxGridOrdensPagamentoDBBandedTableView1");
    Coluna* cxGridOrdensPagamentoDBBandedTableView1NUMERO_CONTA =
        cxGridOrdensPagamentoDBBandedTableView1->createColumn(
            "cxGridOrdensPagamentoDBBandedTableView1NUMERO_CONTA");
    ui::TLabel* lblAdiantamentos = cria<ui::TLabel>(tabOrdensPagamento, "lblAdiantamentos");
    ui::TLabel* lblSaldoBalance = cria<ui::TLabel>(tabOrdensPagamento, "lblSaldoBalance");
    ui::TLabel* lblMovDebito = cria<ui::TLabel>(tabOrdensPagamento, "lblMovDebito");
    ui::TLabel* lblMovCredito = cria<ui::TLabel>(tabOrdensPagamento, "lblMovCredito");
    ui::TLabel* lblTotalLiquido = cria<ui::TLabel>(tabOrdensPagamento, "lblTotalLiquido");

    // The unit-value column's styles: read-only on the FOB basis (grey), typed otherwise.
    static constexpr ui::TcxCellStyle cxStyle15{ui::clBtnFace, ui::clWindowText};
    static constexpr ui::TcxCellStyle cxStyle20{ui::clWindow, ui::clWindowText};
    // The style DTVProdutoVALOR_UNITARIO draws with.
    ui::TcxCellStyle estiloValorUnitario = cxStyle20;

    // True when the company uses proformas and the category is "Com Contrato" (read by the header's
    // validation).
    bool obrigaInformarProforma = false;
    std::string TempDir;
    std::string TempNovra;

    void FormShow(ui::TComponent* sender);
    void FormActivate(ui::TComponent* sender);
    // Clears the per-tab load flags: every tab reloads the next time it is chosen.
    void reiniciaControlesTela();
    // Reopens the company's export parameters and applies the proforma rules; reads the head office's
    // row when the company is a branch. Nothing without an open header.
    void buscaParametrosExp();
    void rgCategoriaClick(ui::TComponent* sender);
    void rgCategoriaPropertiesChange(ui::TComponent* sender);
    void TabDadosShow(ui::TComponent* sender);
    // `OnOff`: the agent, commission and bank-data fields may be changed (no invoice yet).
    void ConfiguraCamposComissao(bool OnOff);
    void GroupBoxComissaoEnter(ui::TComponent* sender);
    void PageControl1Change(ui::TComponent* sender);
    // Reopens the current payment order's invoices, contracts and movements.
    void AbreMovimentosOrdemPagamento();
    // Deletes the production distribution of `empresa` in the order; true.
    bool ExcluiDistribuicaoEmpresa(const rtl::Variant& idOrdemVenda, const rtl::Variant& empresa);
    void btnCopiarClick(ui::TComponent* sender);
    void btnAddObservacaoExigenciaClick(ui::TComponent* sender);
    // Writes the current attached document (qryDocsAnexos) into the user's private folder under its
    // stored name's last component and opens it with its program.
    void AbreDocumentoAnexo();
    // The invoice grid's footer sum of VALOR_MOEDA_VENDA (0 when empty or unreadable) less the total
    // applied of the exchange contracts, as decimals.
    double saldoAplicacaoContrato() const;
    // The invoice grid's footer item of VALOR_MOEDA_VENDA.
    int somaValorMoedaVenda = -1;
    // The head office of the order's company, as the last opening found it.
    int empresaMatriz = 0;
    // The header's proforma number when the window opened.
    std::string numeroProformaOld;
    // The proforma number whose production companies replace the order's when the never-saved order
    // is saved; empty when the save writes none. Dropped when the window closes or the header's number
    // no longer is this one at the save.
    std::string empresasProformaPendentes;

    // The header field lookups: each search button, F3 in its code edit, and the exit that fills the
    // description (and refuses an inactive partner or an unknown market, port, language).
    void b_clienteClick(ui::TComponent* sender);
    void b_CompradorClick(ui::TComponent* sender);
    void b_consignatarioClick(ui::TComponent* sender);
    void b_notificadoClick(ui::TComponent* sender);
    void b_despachanteClick(ui::TComponent* sender);
    void b_paisClick(ui::TComponent* sender);
    void b_incotermsClick(ui::TComponent* sender);
    void b_FormaPagamentoClick(ui::TComponent* sender);
    void b_moedaClick(ui::TComponent* sender);
    void b_agenteClick(ui::TComponent* sender);
    void btnDestinoAbateClick(ui::TComponent* sender);
    void btnPortoDestinoClick(ui::TComponent* sender);
    void btnIdiomaClick(ui::TComponent* sender);
    void DBEdit4Exit(ui::TComponent* sender);
    void DBEdit5Exit(ui::TComponent* sender);
    void DBEdit15Exit(ui::TComponent* sender);
    void DBEdit14Exit(ui::TComponent* sender);
    void DBEdit6Exit(ui::TComponent* sender);
    void DBEdit8Exit(ui::TComponent* sender);
    void DBEdit10Exit(ui::TComponent* sender);
    void DBEdit11Exit(ui::TComponent* sender);
    void DBEdit12Exit(ui::TComponent* sender);
    void dbedtDestinoAbateExit(ui::TComponent* sender);
    void edtPortoDestinoExit(ui::TComponent* sender);
    void edtIdiomaExit(ui::TComponent* sender);
    void dbeCompradorExit(ui::TComponent* sender);
    // F3 (any shift state) presses the edit's search button while that button is enabled.
    void DBEdit4KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void dbeCompradorKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit5KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit15KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit14KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit6KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit8KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit10KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit11KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit12KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void dbedtDestinoAbateKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void edtPortoDestinoKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // The destination market's description beside its edit.
    ui::TDBText* descricao_destino_abate = cria<ui::TDBText>(tabNegociacao, "descricao_destino_abate");

    // The names the header's code exits fill, each beside its code.
    ui::TDBText* txtRazaoSocialCliente = cria<ui::TDBText>(tabNegociacao, "txtRazaoSocialCliente");
    ui::TDBText* txtRazaoSocialConsignatario =
        cria<ui::TDBText>(tabNegociacao, "txtRazaoSocialConsignatario");
    ui::TDBText* txtRazaoSocialNotificado = cria<ui::TDBText>(tabNegociacao, "txtRazaoSocialNotificado");
    ui::TDBText* txtRazaoSocialDespachante = cria<ui::TDBText>(tabNegociacao, "txtRazaoSocialDespachante");
    ui::TDBText* txtDescricaoPais = cria<ui::TDBText>(tabNegociacao, "txtDescricaoPais");
    ui::TDBText* txtDescricaoIncoterms = cria<ui::TDBText>(tabNegociacao, "txtDescricaoIncoterms");
    ui::TDBText* txtDescricaoFormaPagamento = cria<ui::TDBText>(tabNegociacao, "txtDescricaoFormaPagamento");
    ui::TDBText* txtDescricaoMoeda = cria<ui::TDBText>(tabNegociacao, "txtDescricaoMoeda");
    ui::TDBText* txtRazaoSocialAgente = cria<ui::TDBText>(GroupBoxComissao, "txtRazaoSocialAgente");
    // The header columns the rules read and the order's print shows, each in its control (the
    // observation and the inner label's text are on the products' tab).
    ui::TcxDBRadioGroup* rgTipoConsignatario =
        cria<ui::TcxDBRadioGroup>(tabNegociacao, "rgTipoConsignatario");
    Edit* edtMarca = cria<Edit>(tabNegociacao, "edtMarca");
    Edit* edtReferenciaFrigorifico = cria<Edit>(tabNegociacao, "edtReferenciaFrigorifico");
    Edit* edtReferenciaCliente = cria<Edit>(tabNegociacao, "edtReferenciaCliente");
    Edit* edtObservacaoIncoterms = cria<Edit>(tabNegociacao, "edtObservacaoIncoterms");
    Edit* edtValorAdiantamento = cria<Edit>(tabNegociacao, "edtValorAdiantamento");
    // The preferred exchange contract: its number and, optionally, its bank; the save finds the
    // contract.
    Edit* edtContratoPreferencia = cria<Edit>(tabNegociacao, "edtContratoPreferencia");
    Edit* edtBancoPreferencia = cria<Edit>(tabNegociacao, "edtBancoPreferencia");
    ui::TDBText* txtNomeBancoPreferencia = cria<ui::TDBText>(tabNegociacao, "txtNomeBancoPreferencia");
    Edit* edtShipperBL = cria<Edit>(tabNegociacao, "edtShipperBL");
    Edit* edtShippingMarks = cria<Edit>(tabNegociacao, "edtShippingMarks");
    // The shipping window: start and final year with their weeks (the list's 52 weeks), the shipment
    // date's text, the insurance and the conditions' observation.
    Edit* edtShipAnoInicio = cria<Edit>(tabCondicao, "edtShipAnoInicio");
    ui::TDBLookupComboBox* cmbShipSemanaInicio =
        cria<ui::TDBLookupComboBox>(tabCondicao, "cmbShipSemanaInicio");
    Edit* edtShipAnoFinal = cria<Edit>(tabCondicao, "edtShipAnoFinal");
    ui::TDBLookupComboBox* cmbShipSemanaFinal =
        cria<ui::TDBLookupComboBox>(tabCondicao, "cmbShipSemanaFinal");
    Edit* edtShipmentsDate = cria<Edit>(tabCondicao, "edtShipmentsDate");
    Edit* edtInsurance = cria<Edit>(tabCondicao, "edtInsurance");
    ui::TDBMemo* memObservacaoCondicao = cria<ui::TDBMemo>(tabCondicao, "memObservacaoCondicao");
    // The requirements: whether there are any, inspection, inspector, import licence, other
    // instructions.
    ui::TcxDBCheckBox* chkExigencia = cria<ui::TcxDBCheckBox>(tabExigencias, "chkExigencia");
    ui::TcxDBCheckBox* chkRequerInspecao = cria<ui::TcxDBCheckBox>(tabExigencias, "chkRequerInspecao");
    Edit* edtInspetor = cria<Edit>(tabExigencias, "edtInspetor");
    Edit* edtLicencaImportacao = cria<Edit>(tabExigencias, "edtLicencaImportacao");
    ui::TDBMemo* memOutrasInstrucoes = cria<ui::TDBMemo>(tabExigencias, "memOutrasInstrucoes");

    // Rules of the header's validation that other steps share: the agent has a commission type; the
    // proforma may change (no production-order item exists for the order).
    bool AgentePossuiTipoComissao(const rtl::Variant& CodigoAgente);
    bool permiteAlterarProforma();

    // The proforma link: search, exit checks, copying its terms, and the locks of the fields it fixes.
    void btnProformaClick(ui::TComponent* sender);
    void edtProformaKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    void edtProformaExit(ui::TComponent* sender);
    void AplicaDadosProforma(const std::string& novo, const std::string& anterior);
    void BloqueiaCamposProforma();

    // Saving, save-and-new, leaving and closing.
    // A never-saved order's save opens the transaction, writes the production companies of the
    // proforma its link remembered, then saves the header in it: both are stored or neither is, and
    // a failure keeps them remembered for the retry.
    void Grava() override;
    void B_GravaClick(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    bool SemAtualizacaoPendente(const rtl::Variant& idOrdemVenda);

    // The export type's tab rule, which the production step builds.
    void rdgTipoClick(ui::TComponent* sender);

    // The trade-integration queue. B_Integrar_OSGTClick saves the order and queues its inclusion.
    void B_Integrar_OSGTClick(ui::TComponent* sender);
    // Inserts and posts a pending queue row of the order with `tipoTransacao` ('I' inclusion, 'U'
    // update): the row gets its defaults, is written at once and the texts show it. The order's save
    // queues its updates through it. Errors of the defaults abort silently after their message;
    // errors of the write propagate with nothing stored.
    void EnfileiraIntegracao(const std::string& tipoTransacao);
    void Q_Integracao_OSGTAfterInsert(data::TDataSet& DataSet);
    void Q_Integracao_OSGTAfterPost(data::TDataSet& DataSet);
    void Q_Integracao_OSGTAfterOpen(data::TDataSet& DataSet);

    // --- Invoice rows of the order: the invoice dataset's rules and numbering, the totals kept in the
    // grid, the side panel and the keyboard expand and collapse.

    void ligaInvoices();
    std::unique_ptr<data::TUpdateSQL> Upd_Invoice = std::make_unique<data::TUpdateSQL>("Upd_Invoice");
    std::unique_ptr<data::TQuery> Q_VerificaPedFaturado = consulta<data::TQuery>("Q_VerificaPedFaturado");
    // The grid's levels: invoices, their containers, the containers' products.
    ui::TcxGridLevel* cxGrid1Level1 = cxGrid1->createLevel("cxGrid1Level1");
    ui::TcxGridLevel* cxGrid1Level2 = cxGrid1Level1->createLevel("cxGrid1Level2");
    ui::TcxGridLevel* cxGrid1Level3 = cxGrid1Level2->createLevel("cxGrid1Level3");
    Coluna* DTVInvoiceNUMERO_INVOICE = DTVInvoice->createColumn("DTVInvoiceNUMERO_INVOICE");
    Coluna* DTVInvoiceNUMERO_RESERVA = DTVInvoice->createColumn("DTVInvoiceNUMERO_RESERVA");
    Coluna* DTVInvoiceDESC_MODO_TRANSPORTE = DTVInvoice->createColumn("DTVInvoiceDESC_MODO_TRANSPORTE");
    Coluna* DTVInvoiceNOME_NAVIO = DTVInvoice->createColumn("DTVInvoiceNOME_NAVIO");
    Coluna* DTVInvoiceDEAD_LINE_CARGA = DTVInvoice->createColumn("DTVInvoiceDEAD_LINE_CARGA");
    Coluna* DTVInvoiceNUMERO_BL = DTVInvoice->createColumn("DTVInvoiceNUMERO_BL");
    Coluna* DTVInvoiceDATA_BL = DTVInvoice->createColumn("DTVInvoiceDATA_BL");
    Coluna* DTVInvoiceDATA_EXPECTATIVA_SAIDA = DTVInvoice->createColumn("DTVInvoiceDATA_EXPECTATIVA_SAIDA");
    Coluna* DTVInvoiceDATA_EXPECTATIVA_CHEGADA =
        DTVInvoice->createColumn("DTVInvoiceDATA_EXPECTATIVA_CHEGADA");
    Coluna* DTVInvoiceVALOR_FRETE = DTVInvoice->createColumn("DTVInvoiceVALOR_FRETE");
    ui::TMenuItem* Modifica1Invoice = ui::addMenuItem(*this, PopupMenuInvoice->items(), "Modifica1Invoice",
                                                      "&Modifica", ui::shortCut(ui::VK_RETURN));

    void Q_InvoiceAfterOpen(data::TDataSet& DataSet);
    void Q_InvoiceBeforeInsert(data::TDataSet& DataSet);
    void Q_InvoiceAfterInsert(data::TDataSet& DataSet);
    void Q_InvoiceBeforeEdit(data::TDataSet& DataSet);
    void Q_InvoiceAfterEdit(data::TDataSet& DataSet);
    void Q_InvoiceBeforePost(data::TDataSet& DataSet);
    // A stored invoice's change is written at once: in the transaction the caller has open (a save
    // that commits it), else in one of its own; then the cache forgets it. A failed write keeps the
    // change and puts the row back into edit with the user's values.
    void Q_InvoiceAfterPost(data::TDataSet& DataSet);
    // An invoice that still has containers is not deleted: the message, and the silent abort.
    void Q_InvoiceBeforeDelete(data::TDataSet& DataSet);
    // As after a post; a failed delete brings the row back.
    void Q_InvoiceAfterDelete(data::TDataSet& DataSet);
    void Q_InvoiceAfterScroll(data::TDataSet& DataSet);
    // The current invoice's totals from its containers, written into its row as read values (no change
    // to store); into the edit buffer while the row is being edited.
    void RecalculaTotalInvoice();
    // The negotiated-exchange check of a container row: date and rate are required.
    void validaCambio(data::TDataSet& container);
    void b_adicionaClick(ui::TComponent* sender);
    void b_modificaClick(ui::TComponent* sender);
    void b_excluiClick(ui::TComponent* sender);
    // The popup items click their button while it is enabled.
    void Adiciona1Click(ui::TComponent* sender);
    void Modifica1Click(ui::TComponent* sender);
    void Exclui1Click(ui::TComponent* sender);
    // The keyboard expand and collapse: the focus handlers keep the record about to be focused, the key
    // handlers collapse it (left arrow) or expand it (right arrow) with all its children.
    void DTVInvoiceCanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord, bool& AAllow);
    void DTVInvoiceKeyDown(ui::TComponent* Sender, ui::Key& Key, ui::ShiftState Shift);
    void DTVContainerCanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord, bool& AAllow);
    void DTVContainerKeyDown(ui::TComponent* Sender, ui::Key& Key, ui::ShiftState Shift);
    void grdInvoiceDBTableView1CanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord, bool& AAllow);
    void grdInvoiceDBTableView1KeyDown(ui::TComponent* Sender, ui::Key& Key, ui::ShiftState Shift);

    // The totals kept across an edit of the invoice row.
    rtl::Variant ValorMoedaVenda;
    rtl::Variant ValorMoedaNacional;
    rtl::Variant ValorFrete;
    // A grid record about to be focused: its view and its row there.
    struct TRegistroGrade {
        ui::ComponentRef<ui::TcxGridDBTableView> visao;
        int registro = -1;
    };
    TRegistroGrade RecordInvoice;
    TRegistroGrade RecordContainer;
    TRegistroGrade RecordInvoiceOP;
    // How the container window is to open: on a new container or the current one; under the trade
    // integration, whether its editing controls are enabled.
    struct TAberturaContainer {
        bool novo = false;
        bool integracao = false;
        bool editavel = true;
    };

private:
    void ligaPainelInvoices();
    // The invoice tab's design: the grid filling the tab under the row of its buttons.
    void desenhaInvoices();
    // Writes the pending invoice change at once and forgets it; see Q_InvoiceAfterPost.
    void gravaInvoiceJa(bool excluindo);
    // The statement kind that writes a cached change of the invoice row now (see invoicesSemCommit_).
    void aplicaInvoice(data::TUpdateKind kind, data::TUpdateAction& action);
    void travaEmpresaFaturamento();
    // The invoice's containers of billed orders, made with its statement at the first lock.
    std::unique_ptr<data::TQuery> consultaFaturado_;
    void alternaRegistro(const TRegistroGrade& registro, ui::Key key);
    void ajustaIntegracaoInvoice(bool editaInvoice, bool editaContrato);
    bool nivelInvoiceFocado() const;
    // Inserted invoices written in a transaction of the caller and forgotten by the cache before that
    // transaction ended: when it rolled back, the row is gone, and their next change inserts it again.
    std::vector<double> invoicesSemCommit_;
    // The totals are being written into the row: the row's handlers stand aside.
    bool gravandoTotais_ = false;

public:
    // Opens the container window on Q_Container; empty: the container level's buttons do nothing.
    std::function<void(const TAberturaContainer&)> AbreJanelaContainer;

    // --- The invoice window this window owns and shows for each invoice.

    TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice = nullptr;

    // --- Container rows of the order: the container and container-product datasets' statements,
    // update objects, defaults, checks and after-post steps (freight apportionment, products from the
    // remittance invoice, invoice totals), the grid's columns, look-ups and column states.

    void ligaContainers();
    std::unique_ptr<data::TUpdateSQL> Upd_Container = std::make_unique<data::TUpdateSQL>("Upd_Container");
    std::unique_ptr<data::TUpdateSQL> Upd_ContainerProduto =
        std::make_unique<data::TUpdateSQL>("Upd_ContainerProduto");
    // The number of products already in a container.
    std::unique_ptr<data::TQuery> Q_VerificaProduto = consulta<data::TQuery>("Q_VerificaProduto");
    // Copies the order item's unit type and values of the current product row's product into the row.
    void BuscaDadosProduto();
    // Fills the current warehouse container with the products of its remittance invoice (into the
    // container window's item dataset).
    void BuscaDadosProdutoNFRemessa();

    // The value lists of the product grid's "Valor" and "Unitário FOB" columns.
    std::unique_ptr<data::TQuery> Q_LocalizaItem = consulta<data::TQuery>("Q_LocalizaItem");
    std::unique_ptr<data::TDataSource> DS_LocalizaItem = std::make_unique<data::TDataSource>(*Q_LocalizaItem);
    std::unique_ptr<data::TQuery> Q_LocalizaProduto = consulta<data::TQuery>("Q_LocalizaProduto");
    std::unique_ptr<data::TDataSource> dsLocalizaProduto =
        std::make_unique<data::TDataSource>(*Q_LocalizaProduto);
    // The container grid's columns (VALOR_FRETE is declared with the grid).
    Coluna* DTVContainerNUMERO_CONTAINER = DTVContainer->createColumn("DTVContainerNUMERO_CONTAINER");
    Coluna* DTVContainerDATA_CARREGAMENTO = DTVContainer->createColumn("DTVContainerDATA_CARREGAMENTO");
    Coluna* DTVContainerTIPO_ESTUFAGEM = DTVContainer->createColumn("DTVContainerTIPO_ESTUFAGEM");
    Coluna* DTVContainerID_ARMAZEM_EXPORTACAO =
        DTVContainer->createColumn("DTVContainerID_ARMAZEM_EXPORTACAO");
    Coluna* DTVContainerDESCRICAO_ARMAZEM = DTVContainer->createColumn("DTVContainerDESCRICAO_ARMAZEM");
    Coluna* DTVContainerNOTA_SAIDA = DTVContainer->createColumn("DTVContainerNOTA_SAIDA");
    Coluna* DTVContainerSEQUENCIAL_TRANSPORTADORA =
        DTVContainer->createColumn("DTVContainerSEQUENCIAL_TRANSPORTADORA");
    Coluna* DTVContainerRAZAO_SOCIAL_TRANSPORTADORA =
        DTVContainer->createColumn("DTVContainerRAZAO_SOCIAL_TRANSPORTADORA");
    Coluna* DTVContainerPLACA_VEICULO = DTVContainer->createColumn("DTVContainerPLACA_VEICULO");
    Coluna* DTVContainerLACRE = DTVContainer->createColumn("DTVContainerLACRE");
    Coluna* DTVContainerLACRE_SIF = DTVContainer->createColumn("DTVContainerLACRE_SIF");
    Coluna* DTVContainerDATA_TAXA_CAMBIO = DTVContainer->createColumn("DTVContainerDATA_TAXA_CAMBIO");
    Coluna* DTVContainerVALOR_TAXA_CAMBIO = DTVContainer->createColumn("DTVContainerVALOR_TAXA_CAMBIO");
    Coluna* DTVContainerOBSERVACAO_EXPEDICAO = DTVContainer->createColumn("DTVContainerOBSERVACAO_EXPEDICAO");
    Coluna* DTVContainerSEQUENCIAL_PEDIDO = DTVContainer->createColumn("DTVContainerSEQUENCIAL_PEDIDO");
    Coluna* DTVContainerNUMERO_NOTA = DTVContainer->createColumn("DTVContainerNUMERO_NOTA");
    Coluna* DTVContainerPEDIDO_REFATURAMENTO = DTVContainer->createColumn("DTVContainerPEDIDO_REFATURAMENTO");
    Coluna* DTVContainerNOTA_REFATURAMENTO = DTVContainer->createColumn("DTVContainerNOTA_REFATURAMENTO");
    Coluna* DTVContainerDESCRICAO_SITUACAO = DTVContainer->createColumn("DTVContainerDESCRICAO_SITUACAO");
    Coluna* DTVContainerID_CONTAINER = DTVContainer->createColumn("DTVContainerID_CONTAINER");
    Coluna* DTVContainerID_INVOICE = DTVContainer->createColumn("DTVContainerID_INVOICE");
    Coluna* DTVContainerINICIOU_EXPEDICAO = DTVContainer->createColumn("DTVContainerINICIOU_EXPEDICAO");
    // The product grid's columns (the value columns are declared with the grid).
    Coluna* DTVContainerProdutoCODIGO_EMPRESA =
        DTVContainerProduto->createColumn("DTVContainerProdutoCODIGO_EMPRESA");
    Coluna* DTVContainerProdutoSEQUENCIA_EMBARQUE =
        DTVContainerProduto->createColumn("DTVContainerProdutoSEQUENCIA_EMBARQUE");
    Coluna* DTVContainerProdutoCODIGO_PRODUTO =
        DTVContainerProduto->createColumn("DTVContainerProdutoCODIGO_PRODUTO");
    Coluna* DTVContainerProdutoDESCRICAO_PRODUTO =
        DTVContainerProduto->createColumn("DTVContainerProdutoDESCRICAO_PRODUTO");
    Coluna* DTVContainerProdutoDESCRICAO_TIPO_UNIDADE =
        DTVContainerProduto->createColumn("DTVContainerProdutoDESCRICAO_TIPO_UNIDADE");
    Coluna* DTVContainerProdutoQUANTIDADE =
        DTVContainerProduto->createColumn("DTVContainerProdutoQUANTIDADE");
    Coluna* DTVContainerProdutoQUANTIDADE_EXPEDIDO =
        DTVContainerProduto->createColumn("DTVContainerProdutoQUANTIDADE_EXPEDIDO");
    Coluna* DTVContainerProdutoPESO_EXPEDIDO =
        DTVContainerProduto->createColumn("DTVContainerProdutoPESO_EXPEDIDO");
    Coluna* DTVContainerProdutoPESO_BRUTO_EXPEDIDO =
        DTVContainerProduto->createColumn("DTVContainerProdutoPESO_BRUTO_EXPEDIDO");
    Coluna* DTVContainerProdutoVALOR_TOTAL =
        DTVContainerProduto->createColumn("DTVContainerProdutoVALOR_TOTAL");
    // The two cell styles of the container grids: the view's content (light blue) and the grey of an
    // open column.
    static constexpr ui::TcxCellStyle estiloConteudoContainer{static_cast<ui::TColor>(16768991),
                                                              ui::clWindowText};
    static constexpr ui::TcxCellStyle estiloAbertoContainer{static_cast<ui::TColor>(13619151),
                                                            ui::clWindowText};

    void Q_ContainerAfterOpen(data::TDataSet& DataSet);
    void Q_ContainerBeforeInsert(data::TDataSet& DataSet);
    void Q_ContainerAfterInsert(data::TDataSet& DataSet);
    // The checks in their order; each refusal shows its message and aborts, the row stays in edit.
    void Q_ContainerBeforePost(data::TDataSet& DataSet);
    // Writes the container, the freight apportionment, the remittance products and reopens the
    // products in one transaction (of its own unless one is open): a failed step leaves nothing of the
    // post stored, and the row back in edit with the user's values for a retry.
    void Q_ContainerAfterPost(data::TDataSet& DataSet);
    // A released container (with a shipping order) is not deleted: the message, and the silent abort.
    void Q_ContainerBeforeDelete(data::TDataSet& DataSet);
    // As after a post; a failed delete brings the row back.
    void Q_ContainerAfterDelete(data::TDataSet& DataSet);
    void Q_ContainerAfterScroll(data::TDataSet& DataSet);
    void DTVContainerTIPO_ESTUFAGEMPropertiesChange(ui::TcxGridDBColumn& Sender);
    void DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(ui::TcxGridDBColumn& Sender,
                                                                int AButtonIndex);
    void DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate(ui::TcxGridDBColumn& Sender,
                                                             rtl::Variant& DisplayValue,
                                                             std::string& ErrorText, bool& Error);
    void DTVContainerNOTA_SAIDAPropertiesButtonClick(ui::TcxGridDBColumn& Sender, int AButtonIndex);
    void DTVContainerNOTA_SAIDAPropertiesValidate(ui::TcxGridDBColumn& Sender, rtl::Variant& DisplayValue,
                                                  std::string& ErrorText, bool& Error);
    void DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick(ui::TcxGridDBColumn& Sender,
                                                                    int AButtonIndex);
    void DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(ui::TcxGridDBColumn& Sender,
                                                                 rtl::Variant& DisplayValue,
                                                                 std::string& ErrorText, bool& Error);
    void Q_ContainerProdutoAfterOpen(data::TDataSet& DataSet);
    // A product typed in the grid gets its id and its container.
    void Q_ContainerProdutoAfterInsert(data::TDataSet& DataSet);
    // The product row's change is written at once (see GravaContainerProduto).
    void Q_ContainerProdutoAfterPost(data::TDataSet& DataSet);
    void Q_ContainerProdutoAfterDelete(data::TDataSet& DataSet);
    void DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick(ui::TcxGridDBColumn& Sender,
                                                                int AButtonIndex);
    void DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(ui::TcxGridDBColumn& Sender,
                                                             rtl::Variant& DisplayValue,
                                                             std::string& ErrorText, bool& Error);
    void DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(ui::TcxGridDBColumn& Sender,
                                                                int AButtonIndex);
    void DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(ui::TcxGridDBColumn& Sender,
                                                             rtl::Variant& DisplayValue,
                                                             std::string& ErrorText, bool& Error);
    void DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(ui::TcxGridDBColumn& Sender);
    // Writes the product rows' cached change at once, in a transaction of its own unless one is open;
    // a failure keeps the change (an edited row back in edit, a deleted one back in the grid).
    void GravaContainerProduto(bool excluindo);

private:
    void ligaColunasContainers();
    // A column of the container grids editable or read-only (its search button with it), drawn in
    // `estilo` (null: the view's default).
    void estadoColunaContainer(ui::TcxGridDBColumn& coluna, bool editavel, const ui::TcxCellStyle* estilo);
    // Opens (grey) or locks (read-only, light blue) a column.
    void abreColunaContainer(ui::TcxGridDBColumn& coluna, bool aberta);
    // The warehouse, carrier and plate columns open (the remittance column is the caller's), or these
    // and the remittance column locked.
    void colunasArmazemContainer(bool abre);
    // The products of the current container (Q_VerificaProduto reopened).
    int produtosContainer();
    // The product typed or found: its description, key, order item data and value list.
    void aplicaProdutoContainer(const rtl::Variant& codigo);
    // Writes Q_Container's cached change and runs `passos` in one transaction; see Q_ContainerAfterPost.
    void gravaContainerJa(bool excluindo, const std::function<void()>& passos);
    // The style each container-grid column draws with (none listed: the default).
    std::vector<std::pair<const ui::TcxGridDBColumn*, ui::TcxCellStyle>> estilosContainer_;

public:
    // --- Shipping and billing release, the order's currency lock, and the move and copy dialogs.

    void ligaLiberacao();
    // The release buttons' hints, glyphs and enabled state for a container with these values.
    void setaBotaoLiberarExpedicao(const rtl::Variant& vTipoEstufagem, const rtl::Variant& vIniciouExpedicao,
                                   const rtl::Variant& vNumeroNota, const rtl::Variant& vSequencialPedido);
    // Once a container of the order is released and billed, the order's currency is locked.
    void HabilitaMoeda(const rtl::Variant& vIdOrdemVenda);
    // The side panel's release buttons, toggling between the release and its undo, and the move and
    // copy of the current container.
    Busca* b_LiberarExpedicao = cria<Busca>(TabInvoices, "b_LiberarExpedicao");
    Busca* b_LiberarFaturamento = cria<Busca>(TabInvoices, "b_LiberarFaturamento");
    Busca* b_MoverContainer = cria<Busca>(TabInvoices, "b_MoverContainer");
    Busca* b_CopiarContainer = cria<Busca>(TabInvoices, "b_CopiarContainer");
    ui::TMenuItem* LiberarDesfazerLiberaodaExpedio1 =
        ui::addMenuItem(*this, PopupMenuInvoice->items(), "LiberarDesfazerLiberaodaExpedio1",
                        "Liberar/Desfazer Liberação da Expedição", ui::shortCut('E', ui::Ctrl));
    ui::TMenuItem* LiberarDesfazerLiberaodaFaturamento =
        ui::addMenuItem(*this, PopupMenuInvoice->items(), "LiberarDesfazerLiberaodaFaturamento",
                        "Liberar/Desfazer Liberação do Faturamento", ui::shortCut('F', ui::Ctrl));
    ui::TMenuItem* MoverContainer1 =
        ui::addMenuItem(*this, PopupMenuInvoice->items(), "MoverContainer1", "Mover Container");
    ui::TMenuItem* CopiarContainer1 =
        ui::addMenuItem(*this, PopupMenuInvoice->items(), "CopiarContainer1", "Copiar Container");
    // Hidden glyph holders: release and undo for shipping (1, 2), release and undo for billing (3, 4).
    ui::TImage* Image1 = cria<ui::TImage>(TabInvoices, "Image1");
    ui::TImage* Image2 = cria<ui::TImage>(TabInvoices, "Image2");
    ui::TImage* Image3 = cria<ui::TImage>(TabInvoices, "Image3");
    ui::TImage* Image4 = cria<ui::TImage>(TabInvoices, "Image4");
    // The move and copy dialogs, made with this window and owned by it.
    class TF_OrdemVendaExportacaoDetalheMoverContainer* F_OrdemVendaExportacaoDetalheMoverContainer = nullptr;
    class TF_OrdemVendaExportacaoDetalheCopiarContainer* F_OrdemVendaExportacaoDetalheCopiarContainer =
        nullptr;

    // Shipping: the container is read again; a release or its undo after the question; the errors
    // shown in one message each. The undo reopens the containers and reports its success.
    void b_LiberarExpedicaoClick(ui::TComponent* sender);
    // Billing: likewise, refused before any call without the invoice's origin; errors propagate.
    void b_LiberarFaturamentoClick(ui::TComponent* sender);
    // The menu items click their button while it is enabled.
    void LiberarDesfazerLiberaodaExpedio1Click(ui::TComponent* sender);
    void LiberarDesfazerLiberaodaFaturamentoClick(ui::TComponent* sender);
    // Show the move or copy dialog on the current container; nothing without one.
    void b_MoverContainerClick(ui::TComponent* sender);
    void b_CopiarContainerClick(ui::TComponent* sender);
    void MoverContainer1Click(ui::TComponent* sender);
    void CopiarContainer1Click(ui::TComponent* sender);
    // A product row taking the focus disables both release buttons.
    void DTVContainerProdutoCanFocusRecord(ui::TcxGridDBTableView& Sender, int ARecord, bool& AAllow);
    // The release part of the container view's focus handler: the buttons for the row about to be
    // focused; both disabled when its values cannot be read.
    void setaBotaoFocoContainer(ui::TcxGridDBTableView& Sender, int ARecord);
    // Q_Container and Q_ContainerProduto closed and reopened for the order, the cursor back on
    // `idContainer` when it is still there, then the container's after-scroll handler.
    void ReabreContainersOrdem(const rtl::Variant& idContainer);

private:
    // Runs a release block on the current container (:id_invoice when `comInvoice`, :id_container).
    void executaLiberacao(const std::string& bloco, bool comInvoice);
    void gravaCabecalhoLiberacao();

public:
    // --- The container window this window owns and shows for each container.

    TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer = nullptr;

    // --- The order's discounts.

    // The financial tab's discount group: the grid on Q_Desconto (typed in, or through the discount
    // window its buttons and menu open), written to the database after each post.
    std::unique_ptr<data::TUpdateSQL> Upd_Desconto = std::make_unique<data::TUpdateSQL>("Upd_Desconto");
    std::unique_ptr<data::TDataSource> DS_Desconto = std::make_unique<data::TDataSource>(*Q_Desconto);
    ui::TGroupBox* GroupBoxDesconto = cria<ui::TGroupBox>(TabFinanceiro, "GroupBoxDesconto");
    ui::TcxGrid* cxGrdDesconto = cria<ui::TcxGrid>(GroupBoxDesconto, "cxGrdDesconto");
    Grade* DTV_Desconto = ui::create<Grade>(*this, "DTV_Desconto");
    Coluna* DTV_DescontoNUMERO_INVOICE = DTV_Desconto->createColumn("DTV_DescontoNUMERO_INVOICE");
    Coluna* DTV_DescontoNUMERO_TITULO = DTV_Desconto->createColumn("DTV_DescontoNUMERO_TITULO");
    Coluna* DTV_DescontoVALOR = DTV_Desconto->createColumn("DTV_DescontoVALOR");
    Coluna* DTV_DescontoDATA_TAXA_CAMBIO = DTV_Desconto->createColumn("DTV_DescontoDATA_TAXA_CAMBIO");
    Coluna* DTV_DescontoVALOR_TAXA_CAMBIO = DTV_Desconto->createColumn("DTV_DescontoVALOR_TAXA_CAMBIO");
    Coluna* DTV_DescontoVALOR_MOEDA_NACIONAL = DTV_Desconto->createColumn("DTV_DescontoVALOR_MOEDA_NACIONAL");
    Coluna* DTV_DescontoMOTIVO = DTV_Desconto->createColumn("DTV_DescontoMOTIVO");
    Busca* b_AdicionaDesconto = cria<Busca>(GroupBoxDesconto, "b_AdicionaDesconto");
    Busca* b_ModificaDesconto = cria<Busca>(GroupBoxDesconto, "b_ModificaDesconto");
    Busca* b_ExcluiDesconto = cria<Busca>(GroupBoxDesconto, "b_ExcluiDesconto");
    ui::TPopupMenu* PopupMenuDesconto = ui::create<ui::TPopupMenu>(*this, "PopupMenuDesconto");
    ui::TMenuItem* Adiciona1Desconto = ui::addMenuItem(*this, PopupMenuDesconto->items(), "Adiciona1Desconto",
                                                       "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Modifica1Desconto = ui::addMenuItem(*this, PopupMenuDesconto->items(), "Modifica1Desconto",
                                                       "&Modifica", ui::shortCut(ui::VK_RETURN, ui::Alt));
    ui::TMenuItem* Exclui1Desconto = ui::addMenuItem(*this, PopupMenuDesconto->items(), "Exclui1Desconto",
                                                     "&Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    // The discount window, made with this window and owned by it.
    class TF_OrdemVendaExportacaoDetalheDesconto* F_OrdemVendaExportacaoDetalheDesconto = nullptr;

    void ligaDescontos();
    void b_AdicionaDescontoClick(ui::TComponent* sender);
    void b_ModificaDescontoClick(ui::TComponent* sender);
    // Without the delete right: a warning and nothing deleted.
    void b_ExcluiDescontoClick(ui::TComponent* sender);
    // A new discount: its key, the order, value 0, the rate of the order's currency on the server's day
    // (0 without one) and that day.
    void Q_DescontoAfterInsert(data::TDataSet& DataSet);
    // Without the insert (new row) or update right the post is refused with a warning. The typed
    // invoice and title numbers become ID_INVOICE and SEQUENCIAL_TITULO_RECEBER; a number not of this
    // order (invoice) or not of that invoice (title) is refused with its box. A refusal keeps the row in
    // edit.
    void Q_DescontoBeforePost(data::TDataSet& DataSet);
    void Q_DescontoAfterPost(data::TDataSet& DataSet);
    void Q_DescontoAfterOpen(data::TDataSet& DataSet);
    // Writes the discounts' cached changes at once, in a transaction of its own unless one is open, then
    // forgets them. A failed write is rolled back and raised with the changes kept in the cache (the row
    // keeps its values): the next post or save writes them again.
    void GravaDescontos();
    // VALOR_MOEDA_NACIONAL := VALOR * VALOR_TAXA_CAMBIO on decimals, only while the discount is being
    // edited or inserted.
    void ValorMoedaNacionalDesconto();
    // The searches over the discount's order: its invoices, and the titles of the row's invoice. The
    // chosen number is written into the row (put into edit when needed); nothing when cancelled.
    void PesquisaInvoiceDesconto();
    void PesquisaTituloDesconto();

    // --- Bank data, address complements, the requirement observation, the shipment closing and the
    // financial views.

    void ligaFinanceiro();

    // "Dados Bancários": the beneficiary bank with its name and text, the client's and the
    // co-responsible bank's texts, each with its search.
    ui::TGroupBox* gbBancoBeneficiario = cria<ui::TGroupBox>(tabDadosBancarios, "gbBancoBeneficiario");
    ui::TGroupBox* gbBancoCliente = cria<ui::TGroupBox>(tabDadosBancarios, "gbBancoCliente");
    ui::TGroupBox* gbBancoCoResponsavel = cria<ui::TGroupBox>(tabDadosBancarios, "gbBancoCoResponsavel");
    Edit* DBEdit16 = cria<Edit>(gbBancoBeneficiario, "DBEdit16");
    Busca* b_banco = cria<Busca>(gbBancoBeneficiario, "b_banco");
    ui::TDBText* dbtNomeBanco = cria<ui::TDBText>(gbBancoBeneficiario, "dbtNomeBanco");
    ui::TDBMemo* DBMemo6 = cria<ui::TDBMemo>(gbBancoBeneficiario, "DBMemo6");
    Busca* SpeedButton13 = cria<Busca>(gbBancoBeneficiario, "SpeedButton13");
    ui::TDBMemo* DBMemo3 = cria<ui::TDBMemo>(gbBancoCliente, "DBMemo3");
    Busca* btnBancoCliente = cria<Busca>(gbBancoCliente, "btnBancoCliente");
    ui::TDBMemo* DBMemo4 = cria<ui::TDBMemo>(gbBancoCoResponsavel, "DBMemo4");
    Busca* SpeedButton14 = cria<Busca>(gbBancoCoResponsavel, "SpeedButton14");
    Busca* btnObservacaoExigencia = cria<Busca>(tabExigencias, "btnObservacaoExigencia");
    // The notify party's and the consignee's address complements (SpeedButton9 opens the importer's).
    Busca* SpeedButton10 = cria<Busca>(tabNegociacao, "SpeedButton10");
    Busca* SpeedButton11 = cria<Busca>(tabNegociacao, "SpeedButton11");
    // The shipment closing's user and time, beside SpeedButton15.
    ui::TDBText* DBText16 = cria<ui::TDBText>(TabFinanceiro, "DBText16");

    // The financial views, read-only.
    std::unique_ptr<data::TDataSource> DS_ContratoCambio =
        std::make_unique<data::TDataSource>(*Q_ContratoCambio);
    std::unique_ptr<data::TDataSource> DS_ResumoFinanceiro =
        std::make_unique<data::TDataSource>(*Q_ResumoFinanceiro);
    std::unique_ptr<data::TDataSource> DS_TitulosPagarJurosContrato =
        std::make_unique<data::TDataSource>(*Q_TitulosPagarJurosContrato);
    std::unique_ptr<data::TDataSource> DS_MovimentacaoFinanceira =
        std::make_unique<data::TDataSource>(*qryMovimentacaoFinanceira);
    std::unique_ptr<data::TDataSource> DS_OPInvoice = std::make_unique<data::TDataSource>(*qryOPInvoice);
    std::unique_ptr<data::TDataSource> DS_InvoiceContrato =
        std::make_unique<data::TDataSource>(*qryInvoiceContrato);
    std::unique_ptr<data::TDataSource> DS_ResumoFinanceiroHistorico =
        std::make_unique<data::TDataSource>(*qryResumoFinanceiroHistorico);
    ui::TcxGrid* grdContratoCambio = cria<ui::TcxGrid>(TabFinanceiro, "grdContratoCambio");
    Grade* grdContratoCambioDBTableView1 = ui::create<Grade>(*this, "grdContratoCambioDBTableView1");
    ui::TcxGrid* grdResumoFinanceiro = cria<ui::TcxGrid>(TabFinanceiro, "grdResumoFinanceiro");
    Grade* grdResumoFinanceiroDBTableView1 = ui::create<Grade>(*this, "grdResumoFinanceiroDBTableView1");
    ui::TcxGrid* grdTitulosPagar = cria<ui::TcxGrid>(TabFinanceiro, "grdTitulosPagar");
    Grade* grdTitulosPagarDBTableView1 = ui::create<Grade>(*this, "grdTitulosPagarDBTableView1");
    ui::TcxGrid* grdMovimentacao = cria<ui::TcxGrid>(tabOrdensPagamento, "grdMovimentacao");
    Grade* grdMovimentacaoDBTableView1 = ui::create<Grade>(*this, "grdMovimentacaoDBTableView1");
    ui::TcxGrid* grdInvoice = cria<ui::TcxGrid>(tabOrdensPagamento, "grdInvoice");
    Grade* grdInvoiceDBTableView1 = ui::create<Grade>(*this, "grdInvoiceDBTableView1");
    ui::TcxGrid* grdInvoiceContrato = cria<ui::TcxGrid>(tabOrdensPagamento, "grdInvoiceContrato");
    Grade* grdInvoiceContratoDBTableView1 = ui::create<Grade>(*this, "grdInvoiceContratoDBTableView1");
    ui::TcxGrid* grdResumoHistorico = cria<ui::TcxGrid>(tabOrdensPagamento, "grdResumoHistorico");
    Grade* grdResumoHistoricoDBTableView1 = ui::create<Grade>(*this, "grdResumoHistoricoDBTableView1");

    // The bank code's search and exit (the name of the typed bank, null when there is none) and F3.
    void b_bancoClick(ui::TComponent* sender);
    void DBEdit16Exit(ui::TComponent* sender);
    void DBEdit16KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // The bank texts: a chosen remark replaces the memo's text; a cancelled search changes nothing.
    void SpeedButton13Click(ui::TComponent* sender);
    void btnBancoClienteClick(ui::TComponent* sender);
    void SpeedButton14Click(ui::TComponent* sender);
    void btnObservacaoExigenciaClick(ui::TComponent* sender);
    void SpeedButton9Click(ui::TComponent* sender);
    void SpeedButton10Click(ui::TComponent* sender);
    void SpeedButton11Click(ui::TComponent* sender);
    // Closes the order's shipping, or reopens it. The closing columns and the header's display are
    // stored in one transaction with the header's save: on any failure neither is, the display shows
    // what is stored and the caption stays.
    void SpeedButton15Click(ui::TComponent* sender);

private:
    void ligaVisoesFinanceiro();
    // The financial and payment-order tabs' design: each view in its group, the groups filling the tab.
    void desenhaFinanceiro();
    // Runs the search and replaces `campo` of the header with the text `texto` gives for the chosen
    // value; a cancelled search or no text changes nothing.
    void preencheTextoFinanceiro(ui::TDBMemo& memo, const char* campo, const std::string& sql,
                                 const forms::TParametrosPesquisa& parametros, int campoPadrao,
                                 const std::function<rtl::Variant(const rtl::Variant&)>& texto);
    // Sets ID_ORDEM_VENDA (and, with `comOrdemPagamento`, the current payment order's key) on
    // `consulta` when the window has a header.
    void parametrosOrdemPagamento(data::TQuery& consulta, bool comOrdemPagamento);
    void gravaEncerramento(bool encerra);

public:
    // --- Order items: the item dataset's statements, defaults, checks and writes, the tab's grid,
    // buttons and menu, and the item window this window owns.

    void ligaProdutos();
    class TF_OrdemVendaExportacaoDetalheProduto* F_OrdemVendaExportacaoDetalheProduto = nullptr;

    std::unique_ptr<data::TUpdateSQL> Upd_Produto = std::make_unique<data::TUpdateSQL>("Upd_Produto");
    // The two units the grid's unit column offers; opened just before the item dataset.
    std::unique_ptr<data::TQuery> Q_LookupProduto = consulta<data::TQuery>("Q_LookupProduto");
    std::unique_ptr<data::TDataSource> DS_LookupProduto =
        std::make_unique<data::TDataSource>(*Q_LookupProduto);
    Coluna* DTVProdutoCODIGO_PRODUTO = DTVProduto->createColumn("DTVProdutoCODIGO_PRODUTO");
    Coluna* DTVProdutoDESC_PRODUTO = DTVProduto->createColumn("DTVProdutoDESC_PRODUTO");
    Coluna* DTVProdutoTIPO_UNIDADE = DTVProduto->createColumn("DTVProdutoTIPO_UNIDADE");
    Coluna* DTVProdutoQUANTIDADE = DTVProduto->createColumn("DTVProdutoQUANTIDADE");
    Coluna* DTVProdutoVALOR_TOTAL = DTVProduto->createColumn("DTVProdutoVALOR_TOTAL");
    ui::TPopupMenu* PopupMenuProduto = ui::create<ui::TPopupMenu>(*this, "PopupMenuProduto");
    ui::TMenuItem* Adiciona1Produto = ui::addMenuItem(*this, PopupMenuProduto->items(), "Adiciona1Produto",
                                                      "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Modifica1Produto = ui::addMenuItem(*this, PopupMenuProduto->items(), "Modifica1Produto",
                                                      "&Modifica", ui::shortCut(ui::VK_RETURN, ui::Alt));
    ui::TMenuItem* Exclui1Produto = ui::addMenuItem(*this, PopupMenuProduto->items(), "Exclui1Produto",
                                                    "&Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    // The order row's texts shown on the tab, and the current item's advance.
    ui::TDBMemo* memObservacaoProdutos = cria<ui::TDBMemo>(TabProdutos, "memObservacaoProdutos");
    Edit* edtTextoEtiquetaInterna = cria<Edit>(TabProdutos, "edtTextoEtiquetaInterna");
    ui::TDBText* dbtAdiantamento = cria<ui::TDBText>(TabProdutos, "dbtAdiantamento");

    // The current item's unit value (FOB plus freight when the company prices on an FOB basis) and
    // its total, on decimals; nothing unless the item is being edited or inserted.
    void CalculaTotalProdutoOrdem();
    // An item already stored whose quantity changed may not go below what production made for the
    // order with its product code before the edit (lots for "U", their weight otherwise): else the
    // warning, the item's edit cancelled and the silent abort. True whenever it returns.
    bool ValidaQuantidadeProduzida();
    // "Inclui Item": a header being edited is saved first and put back into edit; then the item
    // window on a new item while the button is enabled.
    void b_AdicionaProdutoClick(ui::TComponent* sender);
    // "Altera Item": the item window on the current item while the button is enabled.
    void SpeedButton8Click(ui::TComponent* sender);
    // "Exclui Item": asks, and on Yes deletes the focused item (written at once).
    void b_ExcluiProdutoClick(ui::TComponent* sender);
    // An order never stored is saved (and put back into edit) before its first item is added.
    void Q_ProdutoBeforeInsert(data::TDataSet& DataSet);
    // The new item's key, order, unit "P" ("Peso"), zero values and RESUMIDO 0.
    void Q_ProdutoAfterInsert(data::TDataSet& DataSet);
    // The product key from the typed code (an unknown code refuses the post with its warning), the
    // total, the print image, the technical sheet and the produced quantity; a refusal keeps the
    // item in edit.
    void Q_ProdutoBeforePost(data::TDataSet& DataSet);
    void Q_ProdutoAfterPost(data::TDataSet& DataSet);
    void Q_ProdutoAfterDelete(data::TDataSet& DataSet);
    void Q_ProdutoAfterOpen(data::TDataSet& DataSet);
    // The grid's product search: nothing while the order has a proforma; a chosen code goes into the
    // item (put into edit when needed) with its description.
    void PesquisaProdutoItemOrdem();
    // Writes the item's cached change at once in a transaction of its own, then forgets it. On error
    // the transaction is rolled back and the error raised: a posted item goes back into edit with its
    // values, a deleted one comes back. While a caller's transaction is open (the item window's save)
    // the caller applies and commits the change and this does nothing, so that a failure of the
    // caller's commit still finds the change in the cache.
    void GravaProdutos(bool excluindo);

    // --- Counter marks: the tab's dataset and grid, its buttons, the counter-mark window; and the
    // copy-items window.

    void ligaContraMarca();
    class TF_OrdemVendaExportacaoDetalheContraMarca* F_OrdemVendaExportacaoDetalheContraMarca = nullptr;
    class TF_OrdemVendaExportacaoCopia* F_OrdemVendaExportacaoCopia = nullptr;
    // Writes the mark row of Q_ContraMarca's current row only; its lines are the mark window's.
    std::unique_ptr<data::TUpdateSQL> upd_ContraMarca = std::make_unique<data::TUpdateSQL>("upd_ContraMarca");
    // The tab's banded view (made with its columns by ligaContraMarca), grouped by DESC_CONTRA_MARCA.
    Grade* grdContraMarcaDBBandedTableView1 = nullptr;
    Coluna* grdContraMarcaDESC_CONTRA_MARCA = nullptr;
    Coluna* grdContraMarcaCODIGO_PRODUTO = nullptr;
    Coluna* grdContraMarcaDESCRICAO_PRODUTO = nullptr;
    Coluna* grdContraMarcaDESC_TIPO_UNIDADE = nullptr;
    Coluna* grdContraMarcaVOLUME = nullptr;
    Coluna* grdContraMarcaPESO = nullptr;
    Busca* AddContraMarca = cria<Busca>(tbContraMarca, "AddContraMarca");
    Busca* AltContraMarca = cria<Busca>(tbContraMarca, "AltContraMarca");
    Busca* ExclContraMarca = cria<Busca>(tbContraMarca, "ExclContraMarca");

    // Add and change: the header posted (a never-stored order saved first) and back in edit, the items
    // loaded, then the mark window unless production has produced for the order; the tab re-read.
    void AddContraMarcaClick(ui::TComponent* sender);
    void AltContraMarcaClick(ui::TComponent* sender);
    // Deletes the current row's mark (asked first) unless production has produced for the order.
    void ExclContraMarcaClick(ui::TComponent* sender);
    // A new mark: its key, the order and the order's market limits (0 when it has none).
    void Q_ContraMarcaAfterInsert(data::TDataSet& DataSet);
    // Production lots exist for the order's production-order items.
    bool PossuiItensProduzidos();

private:
    void abreJanelaContraMarca(bool novo);

public:
    // --- Production companies, the export type's tab rule and the purchase-order tab.

    void ligaProducao();

    // The company grid: one row per company with active production lines; only "Liberado" changes,
    // and its tick posts the row at once. Rows cannot be added.
    Coluna* DbtvProducaoEMPRESA = DbtvProducao->createColumn("DbtvProducaoEMPRESA");
    Coluna* DbtvProducaoRAZAO_SOCIAL = DbtvProducao->createColumn("DbtvProducaoRAZAO_SOCIAL");
    Coluna* DbtvProducaoSIF = DbtvProducao->createColumn("DbtvProducaoSIF");
    // The tick 1 writes the company's release row when it has none; 0 deletes it together with the
    // company's distribution rows (after the user agrees). Written at once, each in one transaction
    // of its own unless one is open; a failure raises with the database's message and the row keeps
    // the user's tick in edit, so that posting again retries.
    void Q_OrdemLinhaOPBeforePost(data::TDataSet& DataSet);
    void Q_OrdemLinhaOPBeforeInsert(data::TDataSet& DataSet);
    void Q_OrdemLinhaOPAfterPost(data::TDataSet& DataSet);
    // A company row still being edited is posted.
    void cxGrdProducaoExit(ui::TComponent* sender);

    // The purchase-order tab: the order's purchase orders, read-only, and the buttons that drive the
    // purchase windows (or link and unlink purchase orders when they are only informed).
    std::unique_ptr<data::TDataSource> DS_OrdemCompra = std::make_unique<data::TDataSource>(*Q_OrdemCompra);
    ui::TcxGrid* cxgOrdemCompra = cria<ui::TcxGrid>(tabOrdemCompra, "cxgOrdemCompra");
    Grade* cxgOrdemCompraTB = ui::create<Grade>(*this, "cxgOrdemCompraTB");
    Busca* b_IncluirOrdemCompra = cria<Busca>(tabOrdemCompra, "b_IncluirOrdemCompra");
    Busca* b_AlteraOrdemCompra = cria<Busca>(tabOrdemCompra, "b_AlteraOrdemCompra");
    Busca* B_ExcluirOrdemCompra = cria<Busca>(tabOrdemCompra, "B_ExcluirOrdemCompra");
    void b_IncluirOrdemCompraClick(ui::TComponent* sender);
    // Act on the tab's current purchase order; nothing on an empty list.
    void b_AlteraOrdemCompraClick(ui::TComponent* sender);
    void B_ExcluirOrdemCompraClick(ui::TComponent* sender);
    void Q_OrdemCompraAfterOpen(data::TDataSet& DataSet);

private:
    void ligaOrdemCompra();
    // The order row saved and put back into edit when it is being edited or inserted.
    void gravaOrdemParaCompra();
    // The purchase windows on this order's purchase orders: kind 'N' new, 'A' change and 'E' delete
    // the tab's current one.
    void abreJanelaCompra(ui::TComponent* sender, char acao);
    // Runs one link or unlink UPDATE for the purchase orders of `numeroOrdem`.
    void atualizaVinculoCompra(const std::string& sql, const rtl::Variant& numeroOrdem);
    // Writes the release row of the current company row (LIBERADO 1) or deletes it (0).
    void liberaEmpresaProducao(data::TDataSet& linha);
    bool liberacaoExiste(const rtl::Variant& id);
    void retiraEmpresaProducao(data::TDataSet& linha);

public:
    // --- Produced labels: their dataset and grid, the selection buttons and the transfer.

    void ligaEtiquetas();
    std::unique_ptr<data::TDataSource> DS_EtqOv = std::make_unique<data::TDataSource>(*Q_EtqOv);
    ui::TPanel* pnlEtiquetas = cria<ui::TPanel>(TabLinhaProducao, "pnlEtiquetas");
    Busca* b_SelecionarTodosEtqOV = cria<Busca>(pnlEtiquetas, "b_SelecionarTodosEtqOV");
    Busca* b_DesmarcarTodosEtqOv = cria<Busca>(pnlEtiquetas, "b_DesmarcarTodosEtqOv");
    Busca* b_InverterSelecaoEtqOV = cria<Busca>(pnlEtiquetas, "b_InverterSelecaoEtqOV");
    Busca* btnTransfEtqOV = cria<Busca>(pnlEtiquetas, "btnTransfEtqOV");
    ui::TcxGrid* cxGrdEtiquetas = cria<ui::TcxGrid>(TabLinhaProducao, "cxGrdEtiquetas");
    Grade* DbtvEtiquetas = ui::create<Grade>(*this, "DbtvEtiquetas");
    Coluna* DbtvEtiquetasLINHA_PRODUCAO = DbtvEtiquetas->createColumn("DbtvEtiquetasLINHA_PRODUCAO");
    Coluna* DbtvEtiquetasDATA_PRODUCAO = DbtvEtiquetas->createColumn("DbtvEtiquetasDATA_PRODUCAO");
    Coluna* DbtvEtiquetasSELECIONADO = DbtvEtiquetas->createColumn("DbtvEtiquetasSELECIONADO");
    Coluna* DbtvEtiquetasCODIGO_PRODUTO = DbtvEtiquetas->createColumn("DbtvEtiquetasCODIGO_PRODUTO");
    Coluna* DbtvEtiquetasDESCRICAO_PRODUTO = DbtvEtiquetas->createColumn("DbtvEtiquetasDESCRICAO_PRODUTO");
    Coluna* DbtvEtiquetasNUMERO_CAIXA = DbtvEtiquetas->createColumn("DbtvEtiquetasNUMERO_CAIXA");
    Coluna* DbtvEtiquetasPECAS = DbtvEtiquetas->createColumn("DbtvEtiquetasPECAS");
    Coluna* DbtvEtiquetasPESO_LIQUIDO = DbtvEtiquetas->createColumn("DbtvEtiquetasPESO_LIQUIDO");
    Coluna* DbtvEtiquetasPESO_BRUTO = DbtvEtiquetas->createColumn("DbtvEtiquetasPESO_BRUTO");
    Coluna* DbtvEtiquetasDATA_ETIQUETA = DbtvEtiquetas->createColumn("DbtvEtiquetasDATA_ETIQUETA");
    Coluna* DbtvEtiquetasUSUARIO_CRIACAO = DbtvEtiquetas->createColumn("DbtvEtiquetasUSUARIO_CRIACAO");
    // Tick (1), untick (0) or invert every label of the current label's production line; the ticks
    // stay in the label dataset's cache.
    void b_SelecionarTodosEtqOVClick(ui::TComponent* sender);
    void b_DesmarcarTodosEtqOvClick(ui::TComponent* sender);
    void b_InverterSelecaoEtqOVClick(ui::TComponent* sender);
    // Posts a pending tick and shows the label transfer window on the label dataset, modally.
    void btnTransfEtqOVClick(ui::TComponent* sender);

private:
    // Sets SELECIONADO of every label of the current label's line to what `marca` gives for its value.
    void marcaEtiquetasLinha(int (*marca)(const rtl::Variant& atual));

public:
    // --- Attachments, document models and attached documents: the three datasets' rules and writes,
    // their grids and buttons, the attachment window and the shipping documents window.
    void ligaAnexos();

    // The "Produtos" tab's image attachments: each post and delete is written at once; a loaded file's
    // name and content are stored in one transaction.
    std::unique_ptr<data::TUpdateSQL> Upd_Anexos = std::make_unique<data::TUpdateSQL>("Upd_Anexos");
    std::unique_ptr<data::TDataSource> DS_Anexos = std::make_unique<data::TDataSource>(*Q_Anexos);
    std::unique_ptr<data::TQuery> Q_LocalizaAnexo = consulta<data::TQuery>("Q_LocalizaAnexo");
    ui::TGroupBox* GroupBoxAnexos = cria<ui::TGroupBox>(TabProdutos, "GroupBoxAnexos");
    ui::TcxGrid* cxGrid5 = cria<ui::TcxGrid>(GroupBoxAnexos, "cxGrid5");
    Grade* cxGrid5DBTableView1 = ui::create<Grade>(*this, "cxGrid5DBTableView1");
    Coluna* cxGrid5DBTableView1DESCRICAO = cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1DESCRICAO");
    Coluna* cxGrid5DBTableView1NOME_ARQUIVO =
        cxGrid5DBTableView1->createColumn("cxGrid5DBTableView1NOME_ARQUIVO");
    Busca* SpeedButton6 = cria<Busca>(GroupBoxAnexos, "SpeedButton6");
    Busca* SpeedButton7 = cria<Busca>(GroupBoxAnexos, "SpeedButton7");
    Busca* SpeedButton5 = cria<Busca>(GroupBoxAnexos, "SpeedButton5");
    void SpeedButton6Click(ui::TComponent* sender);
    // Asks first; Yes deletes the focused attachment in one transaction (a failure brings it back).
    void SpeedButton7Click(ui::TComponent* sender);
    // Writes the current attachment's stored content into the user's private folder and opens it.
    void SpeedButton5Click(ui::TComponent* sender);
    // Loads a .bmp or .jpg file into the current attachment: its name posted and its content written in
    // one transaction; the attachment is left in edit in every case.
    void CarregaArquivoAnexo();
    void Q_AnexosBeforeInsert(data::TDataSet& DataSet);
    void Q_AnexosAfterInsert(data::TDataSet& DataSet);
    void Q_AnexosAfterPost(data::TDataSet& DataSet);

    // The "Documentos" tab's document models: each post and delete is written at once.
    std::unique_ptr<data::TUpdateSQL> Upd_OrdemVendaDocumento =
        std::make_unique<data::TUpdateSQL>("Upd_OrdemVendaDocumento");
    std::unique_ptr<data::TDataSource> DS_OrdemVendaDocumento =
        std::make_unique<data::TDataSource>(*Q_OrdemVendaDocumento);
    ui::TcxGrid* cxGrid6 = cria<ui::TcxGrid>(TabDocumento, "cxGrid6");
    Grade* cxGrid6DBTableView1 = ui::create<Grade>(*this, "cxGrid6DBTableView1");
    Coluna* cxGrid6DBTableView1ID_MODELO_DOCUMENTO =
        cxGrid6DBTableView1->createColumn("cxGrid6DBTableView1ID_MODELO_DOCUMENTO");
    Coluna* cxGrid6DBTableView1MODELO = cxGrid6DBTableView1->createColumn("cxGrid6DBTableView1MODELO");
    Coluna* cxGrid6DBTableView1TIPO = cxGrid6DBTableView1->createColumn("cxGrid6DBTableView1TIPO");
    Busca* B_AdicionaDocumento = cria<Busca>(TabDocumento, "B_AdicionaDocumento");
    Busca* B_ExcluiDocumento = cria<Busca>(TabDocumento, "B_ExcluiDocumento");
    ui::TPopupMenu* PopupMenuDocumento = ui::create<ui::TPopupMenu>(*this, "PopupMenuDocumento");
    ui::TMenuItem* Adiciona1Documento = ui::addMenuItem(
        *this, PopupMenuDocumento->items(), "Adiciona1Documento", "Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Exclui1Documento = ui::addMenuItem(*this, PopupMenuDocumento->items(), "Exclui1Documento",
                                                      "Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    // Does nothing.
    ui::TMenuItem* ImprimeDocumento1 =
        ui::addMenuItem(*this, PopupMenuDocumento->items(), "ImprimeDocumento1", "Imprime Documento");
    void B_AdicionaDocumentoClick(ui::TComponent* sender);
    void B_ExcluiDocumentoClick(ui::TComponent* sender);
    // The shipping documents window, owned by this window, shown modally and released, also when it
    // fails.
    void B_ImprimeDocumentoClick(ui::TComponent* sender);
    // The model search: the models of the groups granted to the user not yet chosen for the order; the
    // choice is written into the row with its description and type.
    void PesquisaModeloDocumento();
    // A typed code passes the search's tests: an unknown, ungranted or already chosen model is refused
    // with a warning and not written; an accepted one brings its description and type.
    void ValidaModeloDocumento(rtl::Variant& valor);
    void Q_OrdemVendaDocumentoBeforeInsert(data::TDataSet& DataSet);
    void Q_OrdemVendaDocumentoAfterInsert(data::TDataSet& DataSet);
    void Q_OrdemVendaDocumentoAfterPost(data::TDataSet& DataSet);

    // The "Documentos Anexos" tab: documents of any type, added and changed in the attachment window
    // (its save writes them), deleted with the detail base's question.
    std::unique_ptr<data::TUpdateSQL> updDocsAnexos = std::make_unique<data::TUpdateSQL>("updDocsAnexos");
    Grade* grdDocsAnexos = ui::create<Grade>(*this, "grdDocsAnexos");
    Coluna* grdDocsAnexosNOME_ARQUIVO = grdDocsAnexos->createColumn("grdDocsAnexosNOME_ARQUIVO");
    Coluna* grdDocsAnexosOBSERVACAO = grdDocsAnexos->createColumn("grdDocsAnexosOBSERVACAO");
    Busca* btnAdicionarDoc = cria<Busca>(TabDocsAnexos, "btnAdicionarDoc");
    Busca* btnAlterarDoc = cria<Busca>(TabDocsAnexos, "btnAlterarDoc");
    Busca* btnExcluirDoc = cria<Busca>(TabDocsAnexos, "btnExcluirDoc");
    // The attachment window, made with this window and owned by it.
    class TF_OrdemVendaExportacaoDetalheDocsAnexos* F_OrdemVendaExportacaoDetalheDocsAnexos = nullptr;
    void btnAdicionarDocClick(ui::TComponent* sender);
    void btnAlterarDocClick(ui::TComponent* sender);
    void btnExcluirDocClick(ui::TComponent* sender);
    void qryDocsAnexosAfterInsert(data::TDataSet& DataSet);
    // A document without a file name is refused with its error box.
    void qryDocsAnexosBeforePost(data::TDataSet& DataSet);

private:
    void ligaAnexosImagem();
    void ligaModelosDocumento();
    void ligaDocsAnexos();
    // Writes the query's change at once; a failed write leaves the row in edit with its values.
    void gravaLinhaAgora(data::TQuery& consulta);
    // Asks "Deseja excluir registro?"; Yes deletes the current row in one transaction.
    void excluiLinhaAgora(data::TQuery& consulta);
    // The attachment window on a new or the current document, then the list read again.
    void abreJanelaDocAnexo(bool novo);
    // Set while a loaded file's name and content are saved together: the post writes nothing itself.
    bool gravandoArquivoAnexo = false;

public:
public:
    // --- Order print: the print query, the two contract layouts and the print window.
    void ligaImpressao();
    // Saves a header being edited or inserted (posted, its cached changes written at once, back in
    // edit), then shows the print window modally and releases it.
    void B_ImprimirClick(ui::TComponent* sender);
    std::unique_ptr<data::TQuery> Q_Relatorio = consulta<data::TQuery>("Q_Relatorio");
    // Layout 'A' (A4, with the trader block) and every other layout (Letter, without it).
    RelatorioOrdemVenda RB_Relatorio{*Q_Relatorio, LayoutOrdemVenda::A};
    RelatorioOrdemVenda ppRep_LayoutB{*Q_Relatorio, LayoutOrdemVenda::B};
    // The logo takes the current company's (none when it has none); the parties' free addresses and
    // the insurance block follow the current row.
    void RB_RelatorioBeforePrint();
    void ppRep_LayoutBBeforePrint();
    void ppHeaderBand1BeforePrint();
    void ppHeaderBand3BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppGroupFooterBand3BeforePrint();

private:
    void carregaLogoContrato(RelatorioOrdemVenda& layout);

public:
    // --- End of the parts' sections.

    // The window's rows and buttons may change the order: it is not shown read-only.
    bool permiteAlterar() const;

private:
    // Installed once every handler is bound: while the window is read-only its order datasets refuse
    // every change silently and its tabs' writing buttons do nothing.
    void protegeSomenteLeitura();
    void ligaIntegracao();
    void ligaCampos();
    void ligaGravacao();
    void ligaProforma();
    // The save's steps before the header is saved: the child rows still being edited are posted, and
    // a changed order whose inclusion was processed queues one update.
    void gravaPendentes();
    void enfileiraAtualizacao();
    // Runs Q_AtualizaEmpresaProducaoProforma for the header's order and proforma.
    void substituiEmpresasProducao();
    // Reopens Q_Proforma for `numero`, the order and its company.
    data::TQuery& abreProforma(const std::string& numero);
    // Refuses the typed proforma: its warning, the three proforma columns cleared, the silent abort.
    [[noreturn]] void recusaProforma(const char* aviso);
    void travaCampo(ui::TDBEdit& edit, ui::TSpeedButton& busca, bool travado);
    // The header has never been stored: it is being inserted, or its first save failed.
    bool ordemNaoGravada() const;
    void ConfiguraAbasCategoria();
    void HabilitaPrePagamento();
    void AplicaValorBaseFob();
    void ConfiguraIntegracao();
    void CarregaValidity();
    void CarregaTemperature();
    void CarregaPacking();
    void carregaCondicoes(ui::TDBComboBox& caixa, const char* coluna);
    void AbreLinhasProducao();
    void AbreEtiquetasOrdem();
    void AjustaColunasTransporte();

    void montaTela();
    // The header's new controls bound to their columns; then the design: every control's place,
    // the labels and the tab order.
    void ligaCabecalho();
    void desenha();
    void montaConsultas();
    data::TQuery& cabecalho() const;
    bool temCabecalho() const;
    bool cabecalhoEmEdicao() const;
    bool comContrato() const;
    // The parameter row's column as an integer, 0 for null or no row.
    int parametro(const char* coluna) const;
    // Closes and reopens `consulta` with the order id in `parametro`.
    void reabrePorOrdem(data::TQuery& consulta, const char* parametro);

    TF_OrdemVendaExportacao& lista_;
    bool abriuProdutosInvoice = false;
    bool abriuProducao = false;
    bool abriuInvoice = false;
    bool abriuFinanceiro = false;
    bool abriuDocumentos = false;
    bool abriuDocsAnexos = false;
    bool vAtivaControleFinanceiroNaOrdemPagamento = false;
    // The linked proforma's company: approval workflow and web acceptance process in use.
    bool vUtilizaAprovacaoWorkflow = false;
    bool vUtilizaProcessoAceiteWEB = false;
};

extern TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe;

// Makes the order detail window the record window of every export order list created after it.
void InstalaOrdemVendaExportacaoDetalhe();

} // namespace exportorders
