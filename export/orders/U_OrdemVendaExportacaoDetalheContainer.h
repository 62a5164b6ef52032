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
    // The order window's export-parameter column; null without a row.
    rtl::Variant parametroItens(const char* coluna) const;

public:
    // --- End of the parts' sections.
};

extern TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer;

} // namespace exportorders
