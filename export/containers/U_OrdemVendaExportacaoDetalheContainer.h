// The container window of an export order: one container row of the order window's container dataset
// with its stuffing, warehouse, carrier, seals, exchange, freight and insurance, the items packed in it
// (its own item dataset, with their shipping sequence, totals and checks), its sanitary certificates,
// its shipping marks and, for an indirect export, the supplier's entry invoices it refers to.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/PageControl.h"

#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;
class TF_OrdemVendaExportacaoDetalheContainerProduto;

class TF_OrdemVendaExportacaoDetalheContainer
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheContainer", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its container dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheContainer(TF_OrdemVendaExportacaoDetalhe& ordem);
    // Releases the item window and clears the namespace-level pointer when it points here.
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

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
    using Coluna = ui::TcxGridDBColumn;

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    // The container's items: this window's own cached query on NOVRA_VEN.CONTAINER_PRODUTO (not the
    // order window's dataset of the same name); the item window and the shipping criteria window edit
    // its current row.
    std::unique_ptr<data::TQuery> Q_ContainerProduto = consulta<data::TQuery>("Q_ContainerProduto");
    std::unique_ptr<data::TUpdateSQL> Upd_ContainerProduto =
        std::make_unique<data::TUpdateSQL>("Upd_ContainerProduto");
    std::unique_ptr<data::TDataSource> DS_ContainerProduto =
        std::make_unique<data::TDataSource>(*Q_ContainerProduto);

    // The item window, made with this window and owned by it.
    TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

    // The tabs: the items, the certificates, the indirect export, the shipping marks and the shipping
    // remark; the header panel above them.
    ui::TPanel* pnlCabecalho = cria<ui::TPanel>(this, "pnlCabecalho");
    ui::TPageControl* PageControl1 = cria<ui::TPageControl>(this, "PageControl1");
    Aba* tabProdutos = cria<Aba>(PageControl1, "tabProdutos");
    Aba* tabCertificados = cria<Aba>(PageControl1, "tabCertificados");
    Aba* tabExportacaoIndireta = cria<Aba>(PageControl1, "tabExportacaoIndireta");
    Aba* tabShipingMarks = cria<Aba>(PageControl1, "tabShipingMarks");
    Aba* tabObservacaoExpedicao = cria<Aba>(PageControl1, "tabObservacaoExpedicao");

    // The item grid: banded, read-only but for "Expedir"; its columns and bands are set up with the
    // item rules, the opening shows and hides them.
    ui::TcxGrid* cxGridProduto = cria<ui::TcxGrid>(tabProdutos, "cxGridProduto");
    ui::TcxGridDBBandedTableView* DTVProduto = ui::create<ui::TcxGridDBBandedTableView>(*this, "DTVProduto");
    Coluna* DTVProdutoCODIGO_EMPRESA = DTVProduto->createColumn("DTVProdutoCODIGO_EMPRESA");
    Coluna* DTVProdutoSEQUENCIA_EMBARQUE = DTVProduto->createColumn("DTVProdutoSEQUENCIA_EMBARQUE");
    Coluna* DTVProdutoCODIGO_PRODUTO = DTVProduto->createColumn("DTVProdutoCODIGO_PRODUTO");
    Coluna* DTVProdutoDESCRICAO_PRODUTO = DTVProduto->createColumn("DTVProdutoDESCRICAO_PRODUTO");
    Coluna* DTVProdutoDESCRICAO_TIPO_UNIDADE = DTVProduto->createColumn("DTVProdutoDESCRICAO_TIPO_UNIDADE");
    Coluna* DTVProdutoQUANTIDADE = DTVProduto->createColumn("DTVProdutoQUANTIDADE");
    Coluna* DTVProdutoLOCAL_EXPEDICAO = DTVProduto->createColumn("DTVProdutoLOCAL_EXPEDICAO");
    Coluna* DTVProdutoQUANTIDADE_EXPEDIDO = DTVProduto->createColumn("DTVProdutoQUANTIDADE_EXPEDIDO");
    Coluna* DTVProdutoPESO_EXPEDIDO = DTVProduto->createColumn("DTVProdutoPESO_EXPEDIDO");
    Coluna* DTVProdutoPESO_BRUTO_EXPEDIDO = DTVProduto->createColumn("DTVProdutoPESO_BRUTO_EXPEDIDO");
    Coluna* DTVProdutoVALOR_UNITARIO_FOB = DTVProduto->createColumn("DTVProdutoVALOR_UNITARIO_FOB");
    Coluna* DTVProdutoVALOR = DTVProduto->createColumn("DTVProdutoVALOR");
    Coluna* DTVProdutoVALOR_TOTAL_FOB = DTVProduto->createColumn("DTVProdutoVALOR_TOTAL_FOB");
    Coluna* DTVProdutoVALOR_FRETE = DTVProduto->createColumn("DTVProdutoVALOR_FRETE");
    Coluna* DTVProdutoVALOR_TOTAL = DTVProduto->createColumn("DTVProdutoVALOR_TOTAL");
    Coluna* DTVProdutoVALOR_DESCONTO_TRANSFERENCIA =
        DTVProduto->createColumn("DTVProdutoVALOR_DESCONTO_TRANSFERENCIA");
    Coluna* DTVProdutoVALOR_TOTAL_FOB_TRANSFERENCIA =
        DTVProduto->createColumn("DTVProdutoVALOR_TOTAL_FOB_TRANSFERENCIA");
    Coluna* DTVProdutoVALOR_TOTAL_TRANSFERENCIA =
        DTVProduto->createColumn("DTVProdutoVALOR_TOTAL_TRANSFERENCIA");
    Coluna* DTVProdutoCRITERIOS = DTVProduto->createColumn("DTVProdutoCRITERIOS");
    // The item buttons beside the grid.
    ui::TSpeedButton* b_adiciona = cria<ui::TSpeedButton>(tabProdutos, "b_adiciona");
    ui::TSpeedButton* b_altera = cria<ui::TSpeedButton>(tabProdutos, "b_altera");
    ui::TSpeedButton* b_exclui = cria<ui::TSpeedButton>(tabProdutos, "b_exclui");

    // --- The window: its header, the opening, the stuffing-type and exchange rules, the item buttons,
    // certificates, shipping marks, the indirect export, the lookups, saving and leaving.

    void ligaJanela();

    // The header, bound to the order window's DS_Container while the window shows (hidden, it neither
    // follows the order window's moves nor needs its columns).
    ui::TDBEdit* edtNumeroContainer = cria<ui::TDBEdit>(pnlCabecalho, "edtNumeroContainer");
    ui::TDBEdit* edtDataEstufagem = cria<ui::TDBEdit>(pnlCabecalho, "edtDataEstufagem");
    ui::TcxDBRadioGroup* rgTipoEstufagem = cria<ui::TcxDBRadioGroup>(pnlCabecalho, "rgTipoEstufagem");
    ui::TDBEdit* edtArmazem = cria<ui::TDBEdit>(pnlCabecalho, "edtArmazem");
    ui::TSpeedButton* btnArmazem = cria<ui::TSpeedButton>(pnlCabecalho, "btnArmazem");
    ui::TDBText* txtArmazem = cria<ui::TDBText>(pnlCabecalho, "txtArmazem");
    ui::TDBEdit* edtTransportadora = cria<ui::TDBEdit>(pnlCabecalho, "edtTransportadora");
    ui::TSpeedButton* btnTransportadora = cria<ui::TSpeedButton>(pnlCabecalho, "btnTransportadora");
    ui::TDBText* txtTransportadora = cria<ui::TDBText>(pnlCabecalho, "txtTransportadora");
    ui::TDBEdit* edtPlacaVeiculo = cria<ui::TDBEdit>(pnlCabecalho, "edtPlacaVeiculo");
    ui::TDBEdit* edtLacre = cria<ui::TDBEdit>(pnlCabecalho, "edtLacre");
    ui::TDBEdit* edtLacreSif = cria<ui::TDBEdit>(pnlCabecalho, "edtLacreSif");
    ui::TcxDBRadioGroup* rgCambio = cria<ui::TcxDBRadioGroup>(pnlCabecalho, "rgCambio");
    ui::TDBEdit* edtDataTaxaCambio = cria<ui::TDBEdit>(pnlCabecalho, "edtDataTaxaCambio");
    ui::TDBEdit* edtValorTaxaCambio = cria<ui::TDBEdit>(pnlCabecalho, "edtValorTaxaCambio");
    ui::TDBEdit* edtNumeroRiex = cria<ui::TDBEdit>(pnlCabecalho, "edtNumeroRiex");
    ui::TLabel* lblFrete = cria<ui::TLabel>(pnlCabecalho, "lblFrete");
    ui::TDBEdit* edtValorFrete = cria<ui::TDBEdit>(pnlCabecalho, "edtValorFrete");
    ui::TDBEdit* edtValorSeguro = cria<ui::TDBEdit>(pnlCabecalho, "edtValorSeguro");
    ui::TLabel* lblTituloPagar = cria<ui::TLabel>(pnlCabecalho, "lblTituloPagar");
    ui::TDBText* txtNumeroTitulo = cria<ui::TDBText>(pnlCabecalho, "txtNumeroTitulo");
    ui::TLabel* lblVencimento = cria<ui::TLabel>(pnlCabecalho, "lblVencimento");
    ui::TDBText* txtDataVencimento = cria<ui::TDBText>(pnlCabecalho, "txtDataVencimento");
    ui::TLabel* lblFreteCompanhia = cria<ui::TLabel>(pnlCabecalho, "lblFreteCompanhia");
    ui::TDBEdit* edtFreteCompanhia = cria<ui::TDBEdit>(pnlCabecalho, "edtFreteCompanhia");
    ui::TDBEdit* edtMarca = cria<ui::TDBEdit>(pnlCabecalho, "edtMarca");
    ui::TDBText* txtDataAbate = cria<ui::TDBText>(pnlCabecalho, "txtDataAbate");
    ui::TDBText* txtDataAbateFinal = cria<ui::TDBText>(pnlCabecalho, "txtDataAbateFinal");
    ui::TDBText* txtDataProducao = cria<ui::TDBText>(pnlCabecalho, "txtDataProducao");
    ui::TDBText* txtDataProducaoFinal = cria<ui::TDBText>(pnlCabecalho, "txtDataProducaoFinal");
    ui::TDBText* txtDataValidade = cria<ui::TDBText>(pnlCabecalho, "txtDataValidade");
    ui::TDBText* txtDataValidadeFinal = cria<ui::TDBText>(pnlCabecalho, "txtDataValidadeFinal");
    ui::TcxDBCheckBox* cbFaturamentoAntecipado =
        cria<ui::TcxDBCheckBox>(pnlCabecalho, "cbFaturamentoAntecipado");
    ui::TcxDBCheckBox* cbDestacaValores = cria<ui::TcxDBCheckBox>(pnlCabecalho, "cbDestacaValores");
    ui::TGroupBox* grpFaturamento = cria<ui::TGroupBox>(pnlCabecalho, "grpFaturamento");
    ui::TDBText* txtNumeroNota = cria<ui::TDBText>(grpFaturamento, "txtNumeroNota");
    ui::TDBText* txtTransportadoraNota = cria<ui::TDBText>(grpFaturamento, "txtTransportadoraNota");
    ui::TDBText* txtPlacaVeiculoNota = cria<ui::TDBText>(grpFaturamento, "txtPlacaVeiculoNota");
    ui::TDBText* txtMotorista = cria<ui::TDBText>(grpFaturamento, "txtMotorista");
    ui::TDBText* txtPlacaCarreta = cria<ui::TDBText>(grpFaturamento, "txtPlacaCarreta");
    ui::TDBMemo* memoObservacaoExpedicao =
        cria<ui::TDBMemo>(tabObservacaoExpedicao, "memoObservacaoExpedicao");

    // The certificates: their grid, buttons and popup menu.
    ui::TcxGrid* cxGridCertificado = cria<ui::TcxGrid>(tabCertificados, "cxGridCertificado");
    ui::TcxGridDBTableView* DTVCertificado = ui::create<ui::TcxGridDBTableView>(*this, "DTVCertificado");
    Coluna* DTVCertificadoDESCRICAO_TIPO = DTVCertificado->createColumn("DTVCertificadoDESCRICAO_TIPO");
    Coluna* DTVCertificadoNUMERO = DTVCertificado->createColumn("DTVCertificadoNUMERO");
    ui::TSpeedButton* btnAddContainerCertificado =
        cria<ui::TSpeedButton>(tabCertificados, "btnAddContainerCertificado");
    ui::TSpeedButton* btnExcluiContainerCertificado =
        cria<ui::TSpeedButton>(tabCertificados, "btnExcluiContainerCertificado");
    ui::TPopupMenu* PopupMenuCertificado = ui::create<ui::TPopupMenu>(*this, "PopupMenuCertificado");
    ui::TMenuItem* AdicionaCertificado1 =
        ui::addMenuItem(*this, PopupMenuCertificado->items(), "AdicionaCertificado1", "&Adiciona",
                        ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* ExcluiCertificado1 =
        ui::addMenuItem(*this, PopupMenuCertificado->items(), "ExcluiCertificado1", "&Exclui",
                        ui::shortCut(ui::VK_DELETE, ui::Ctrl));

    // The shipping marks: their grid, buttons and popup menu.
    ui::TcxGrid* cxGridShiping = cria<ui::TcxGrid>(tabShipingMarks, "cxGridShiping");
    ui::TcxGridDBTableView* DTVShiping = ui::create<ui::TcxGridDBTableView>(*this, "DTVShiping");
    Coluna* DTVShipingSHIPING_MARK = DTVShiping->createColumn("DTVShipingSHIPING_MARK");
    ui::TSpeedButton* btnAddShiping = cria<ui::TSpeedButton>(tabShipingMarks, "btnAddShiping");
    ui::TSpeedButton* btnExcluirShiping = cria<ui::TSpeedButton>(tabShipingMarks, "btnExcluirShiping");
    ui::TPopupMenu* PopupMenuShiping = ui::create<ui::TPopupMenu>(*this, "PopupMenuShiping");
    ui::TMenuItem* AdicionaShiping1 = ui::addMenuItem(*this, PopupMenuShiping->items(), "AdicionaShiping1",
                                                      "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* ExcluiShiping1 = ui::addMenuItem(*this, PopupMenuShiping->items(), "ExcluiShiping1",
                                                    "&Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));

    // The indirect export: the switch, the supplier and the referenced entry invoices.
    ui::TcxDBCheckBox* DBCB_ExportacaoIndireta =
        cria<ui::TcxDBCheckBox>(tabExportacaoIndireta, "DBCB_ExportacaoIndireta");
    ui::TDBEdit* edtFornecedor = cria<ui::TDBEdit>(tabExportacaoIndireta, "edtFornecedor");
    ui::TSpeedButton* btnFornecedor = cria<ui::TSpeedButton>(tabExportacaoIndireta, "btnFornecedor");
    ui::TDBText* txtFornecedor = cria<ui::TDBText>(tabExportacaoIndireta, "txtFornecedor");
    ui::TGroupBox* grpNotasReferenciadas =
        cria<ui::TGroupBox>(tabExportacaoIndireta, "grpNotasReferenciadas");
    ui::TcxGrid* cxGridNotas = cria<ui::TcxGrid>(grpNotasReferenciadas, "cxGridNotas");
    ui::TcxGridDBTableView* DTVNotas = ui::create<ui::TcxGridDBTableView>(*this, "DTVNotas");
    ui::TSpeedButton* B_IncluiNota = cria<ui::TSpeedButton>(grpNotasReferenciadas, "B_IncluiNota");
    ui::TSpeedButton* B_ExcluiNota = cria<ui::TSpeedButton>(grpNotasReferenciadas, "B_ExcluiNota");
    ui::TPopupMenu* PopupMenuNotas = ui::create<ui::TPopupMenu>(*this, "PopupMenuNotas");
    ui::TMenuItem* AdicionaNota1 = ui::addMenuItem(*this, PopupMenuNotas->items(), "AdicionaNota1",
                                                   "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* ExcluiNota1 = ui::addMenuItem(*this, PopupMenuNotas->items(), "ExcluiNota1", "&Exclui",
                                                 ui::shortCut(ui::VK_DELETE, ui::Ctrl));

    // The window's own datasets: the three child tables written at once after each post or delete,
    // and the read-only freight title, shipping order and places of shipment.
    std::unique_ptr<data::TQuery> Q_ContainerCertificado = consulta<data::TQuery>("Q_ContainerCertificado");
    std::unique_ptr<data::TUpdateSQL> Upd_ContainerCertificado =
        std::make_unique<data::TUpdateSQL>("Upd_ContainerCertificado");
    std::unique_ptr<data::TDataSource> DS_ContainerCertificado =
        std::make_unique<data::TDataSource>(*Q_ContainerCertificado);
    std::unique_ptr<data::TQuery> Q_ShipingMarks = consulta<data::TQuery>("Q_ShipingMarks");
    std::unique_ptr<data::TUpdateSQL> Upd_ShipingMarks =
        std::make_unique<data::TUpdateSQL>("Upd_ShipingMarks");
    std::unique_ptr<data::TDataSource> DS_ShipingMarks = std::make_unique<data::TDataSource>(*Q_ShipingMarks);
    std::unique_ptr<data::TQuery> Q_ExportIndireta = consulta<data::TQuery>("Q_ExportIndireta");
    std::unique_ptr<data::TUpdateSQL> Upd_ExportIndireta =
        std::make_unique<data::TUpdateSQL>("Upd_ExportIndireta");
    std::unique_ptr<data::TDataSource> DS_ExportIndireta =
        std::make_unique<data::TDataSource>(*Q_ExportIndireta);
    std::unique_ptr<data::TQuery> Q_TituloPagar = consulta<data::TQuery>("Q_TituloPagar");
    std::unique_ptr<data::TQuery> Q_Consulta_Pedido = consulta<data::TQuery>("Q_Consulta_Pedido");
    std::unique_ptr<data::TQuery> Q_DescricaoLocal = consulta<data::TQuery>("Q_DescricaoLocal");
    std::unique_ptr<data::TDataSource> DS_DescricaoLocal =
        std::make_unique<data::TDataSource>(*Q_DescricaoLocal);

    void FormShow(ui::TComponent* sender);
    // The base close step first; then an indirect export without a referenced entry invoice stays.
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    void B_GravaClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);
    void b_adicionaClick(ui::TComponent* sender);
    void b_alteraClick(ui::TComponent* sender);
    void b_excluiClick(ui::TComponent* sender);
    void btnAddContainerCertificadoClick(ui::TComponent* sender);
    void btnExcluiContainerCertificadoClick(ui::TComponent* sender);
    void btnAddShipingClick(ui::TComponent* sender);
    void btnExcluirShipingClick(ui::TComponent* sender);
    void DBCB_ExportacaoIndiretaClick(ui::TComponent* sender);
    void B_IncluiNotaClick(ui::TComponent* sender);
    void B_ExcluiNotaClick(ui::TComponent* sender);
    void btnArmazemClick(ui::TComponent* sender);
    void edtArmazemExit(ui::TComponent* sender);
    void btnTransportadoraClick(ui::TComponent* sender);
    void edtTransportadoraExit(ui::TComponent* sender);
    void btnFornecedorClick(ui::TComponent* sender);
    void edtFornecedorExit(ui::TComponent* sender);
    // The exchange rule on the radio's state: date and rate open only for a negotiated exchange whose
    // shipping order (after a release) is not finished.
    void rgCambioClick(ui::TComponent* sender);

private:
    void HabilitaBotoesItens();
    void AtualizaTipoEstufagem();
    void AjustaLarguraBandas();
    void montaCabecalho();
    void montaAbas();
    // The window's design: places, sizes, labels and tab order (its own file).
    void desenha();
    void ligaBuscasContainer();
    void ligaCabecalho(data::TDataSource* fonte);
    data::TQuery& container() const;
    // The export parameter as a number, 0 when there is no parameter row or the value is empty.
    int parametroContainer(const char* coluna) const;
    // Closes `q` and reopens it for the container's ID_CONTAINER.
    void reabreDoContainer(data::TQuery& q);
    // SITUACAO of the stored container's shipping order; empty when it has none.
    std::string situacaoPedido();
    // A container being inserted (or, with `tambemEditado`, edited) is saved and put back into edit,
    // so that the child rows written next refer to a stored container.
    void gravaContainerAntes(bool tambemEditado);
    void habilitaExportacaoIndireta(bool habilitada);
    void habilitaFornecedorPorNotas();
    // `situacao`: the shipping order's situation when already read, else it is read when needed.
    void aplicaCambio(bool negociado, const std::string* situacao = nullptr);
    void escreveEscolha(ui::TcxDBRadioGroup& radio);
    // The item window's release flag, integration switch and enabled states for this container.
    void preparaJanelaItem();
    // Writes a child dataset's change at once; a failure keeps it in the cache and raises.
    void gravaFilhoJa(data::TQuery& q, bool excluindo);
    void reafirmaTipoCertificado();
    // "Deseja excluir registro?" Yes deletes the current row of `q` (written at once).
    void excluiFilho(data::TQuery& q);
    std::vector<std::function<void(data::TDataSource*)>> ligacoesCabecalho_;
    data::TDataSource* fonteCabecalho_ = nullptr;
    // This opening came under the trade integration with containers locked.
    bool travadoIntegracao_ = false;

public:
    // --- The container's items: the item dataset's statement and rules (defaults, check before
    // posting, after posting and around deleting), the shipping sequence, the totals, the repair of
    // stored items without id, and the item grid's columns, bands and footer.

    void ligaItens();
    // The shipping sequence a new item of `codigoEmpresa` takes in the container: that company's
    // sequence when it already has items there, else the largest sequence plus 1 (1 for none).
    // `tipoTransferencia` is accepted and not used.
    int SugereSequenciaEmpresa(const rtl::Variant& idContainer, const rtl::Variant& codigoEmpresa,
                               const std::string& tipoTransferencia);
    // Sets SEQUENCIA_EMBARQUE of a new item, or of an edited item whose company changed.
    void setaSequenciaEmbarque();
    // The current item's totals while it is being inserted or edited (display values, not rounded).
    void CalculaTotalProduto();

    // The opening's item step: reopens the items of container `idContainer` and, when some stored
    // item has no id, repairs them (GeraIdItensContainer), which reopens them again.
    void AbreItens(const rtl::Variant& idContainer);

    // The item dataset's rules. A new item takes its key, container, order, invoice, company, shipping
    // sequence and defaults. The check before posting refuses, with its message, an unknown company, a
    // missing sequence, a product not in the order, a price not of the order's items of the product
    // (unless prices may change) and a sequence another company of the container holds; a refusal
    // keeps the item in edit. A posted or deleted item is written at once (with the freight
    // apportionment in the same transaction), then the order window's invoice totals are recomputed;
    // a failed write keeps the user's values (in edit) or brings the deleted item back. An item with
    // shipping criteria is not deleted.
    void Q_ContainerProdutoAfterOpen(data::TDataSet& DataSet);
    void Q_ContainerProdutoAfterInsert(data::TDataSet& DataSet);
    void Q_ContainerProdutoBeforePost(data::TDataSet& DataSet);
    void Q_ContainerProdutoAfterPost(data::TDataSet& DataSet);
    void Q_ContainerProdutoBeforeDelete(data::TDataSet& DataSet);
    void Q_ContainerProdutoAfterDelete(data::TDataSet& DataSet);

    // The list the "Expedir" column shows its codes from (the first field is the code, the second the
    // text): the open dataset of the database named Q_DescricaoLocal, bound when the items open.
    std::unique_ptr<data::TDataSource> DS_DescricaoLocalItens = std::make_unique<data::TDataSource>();

private:
    // Gives ids to the container's stored items that have none (each stored row by its own identity),
    // links the criteria without id whose product and company match exactly one item, reopens the
    // items and lists the criteria left without item.
    void GeraIdItensContainer();
    void ligaGradeItens();
    void ligaListaExpedir();
    // Writes the cached item change now (see Q_ContainerProdutoAfterPost).
    void gravaItemJa(bool excluindo);
    // Applies one item change and, for an insert or modify under the sea-freight parameters, runs the
    // freight apportionment for it.
    void aplicaItem(data::TUpdateKind kind, data::TUpdateAction& action);
    // The apportionment rewrote the container's products since the items were read: once the save
    // is stored, the items take the stored values as read, so that their next save does not take
    // the procedure's freight for another user's change.
    bool freteRateado = false;
    // The order window's export-parameter column; null without a row.
    rtl::Variant parametroItens(const char* coluna) const;

public:
    // --- End of the parts' sections.
};

extern TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer;

} // namespace exportorders
