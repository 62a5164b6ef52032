// The shipping criteria window of a container item: the periods in which a quantity of the item may be
// shipped, the item's three shipping switches, and the copying of a criterion to the container's other
// products.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxGrid.h"

#include <memory>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheContainerProduto;

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer
    : public ui::Derive<"TF_OrdemVendaExportacaoCriterioExpedicaoContainer", forms::TF_Single_Form5> {
public:
    // Made by the item window (its owner) for one showing on the container window's current item,
    // which is saved (it has its ID_CONTAINER_PRODUTO) and in edit while this window shows.
    explicit TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
        TF_OrdemVendaExportacaoDetalheContainerProduto& item);
    ~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() override;

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Coluna = ui::TcxGridDBColumn;

public:
    TF_OrdemVendaExportacaoDetalheContainerProduto& item;

    // The item's criteria, each post and delete written at once.
    std::unique_ptr<data::TQuery> Q_CriterioExpedicao = std::make_unique<data::TQuery>("Q_CriterioExpedicao");
    std::unique_ptr<data::TUpdateSQL> Upd_CriterioExpedicao =
        std::make_unique<data::TUpdateSQL>("Upd_CriterioExpedicao");
    std::unique_ptr<data::TDataSource> DS_CriterioExpedicao =
        std::make_unique<data::TDataSource>(*Q_CriterioExpedicao);
    // The container's items, ALTERAR ticked where the item holds a criterion equal to the current one;
    // cached and never written (the copies are written by their own statements).
    std::unique_ptr<data::TQuery> Q_Produtos = std::make_unique<data::TQuery>("Q_Produtos");
    std::unique_ptr<data::TDataSource> DS_Produtos = std::make_unique<data::TDataSource>(*Q_Produtos);

    ui::TPanel* pnlBotoes = cria<ui::TPanel>(this, "pnlBotoes");
    ui::TSpeedButton* b_adiciona = cria<ui::TSpeedButton>(pnlBotoes, "b_adiciona");
    ui::TSpeedButton* b_exclui = cria<ui::TSpeedButton>(pnlBotoes, "b_exclui");

    ui::TcxGrid* cxGridCriterio = cria<ui::TcxGrid>(this, "cxGridCriterio");
    ui::TcxGridDBTableView* DTVCriterio = ui::create<ui::TcxGridDBTableView>(*this, "DTVCriterio");
    Coluna* DTVCriterioDATA_INICIAL = DTVCriterio->createColumn("DTVCriterioDATA_INICIAL");
    Coluna* DTVCriterioDATA_FINAL = DTVCriterio->createColumn("DTVCriterioDATA_FINAL");
    Coluna* DTVCriterioQUANTIDADE = DTVCriterio->createColumn("DTVCriterioQUANTIDADE");

    ui::TGroupBox* grpProdutos = cria<ui::TGroupBox>(this, "grpProdutos");
    ui::TcxGrid* cxGridProdutos = cria<ui::TcxGrid>(grpProdutos, "cxGridProdutos");
    ui::TcxGridDBTableView* DTVProdutos = ui::create<ui::TcxGridDBTableView>(*this, "DTVProdutos");
    Coluna* DTVProdutosCODIGO_EMPRESA = DTVProdutos->createColumn("DTVProdutosCODIGO_EMPRESA");
    Coluna* DTVProdutosCODIGO_PRODUTO = DTVProdutos->createColumn("DTVProdutosCODIGO_PRODUTO");
    Coluna* DTVProdutosDESCRICAO = DTVProdutos->createColumn("DTVProdutosDESCRICAO");
    Coluna* DTVProdutosALTERAR = DTVProdutos->createColumn("DTVProdutosALTERAR");

    // The item's switches, on the container window's item source.
    ui::TPanel* pnlItem = cria<ui::TPanel>(this, "pnlItem");
    ui::TDBCheckBox* chkPermiteCarregarProducaoDia =
        cria<ui::TDBCheckBox>(pnlItem, "chkPermiteCarregarProducaoDia");
    ui::TDBCheckBox* chkDesativarContrato = cria<ui::TDBCheckBox>(pnlItem, "chkDesativarContrato");
    ui::TDBCheckBox* chkDesativarTolerancia = cria<ui::TDBCheckBox>(pnlItem, "chkDesativarTolerancia");

    // Opens the item's criteria, and the product grid for the first of them.
    void FormShow(ui::TComponent* sender);
    // Posts a pending criterion and the item (writing it), then sets the item's CRITERIOS; any
    // failure keeps the window open with the values typed.
    void FormCloseQuery(ui::TComponent* sender, bool& canClose);
    void b_adicionaClick(ui::TComponent* sender);
    void b_excluiClick(ui::TComponent* sender);

    // Reopens the product grid for the current criterion; closed when there is none.
    void AbreProdutos();

    void Q_CriterioExpedicaoAfterInsert(data::TDataSet& DataSet);
    void Q_CriterioExpedicaoBeforePost(data::TDataSet& DataSet);
    void Q_CriterioExpedicaoAfterPost(data::TDataSet& DataSet);
    void Q_CriterioExpedicaoAfterDelete(data::TDataSet& DataSet);
    void Q_CriterioExpedicaoAfterScroll(data::TDataSet& DataSet);

    // The ALTERAR box of the focused product row is read-only exactly on the item's own row.
    void DTVProdutosFocusedRecordChanged();
    // A ticked box copies the current criterion to the row's item, an unticked one removes that item's
    // equal criteria; a refused or failed change puts the box back.
    void DTVProdutosALTERARChange();

private:
    // The container window's item dataset (the item is its current row).
    data::TQuery& itens() const;
    // Puts the current product row's ALTERAR back to `valor` without writing anything.
    void restauraAlterar(int valor);
    void ligaConsultas();
    void ligaGrades();
    void ligaItem();
    void montaTela();
    // The window's design: places, sizes and tab order (its own file).
    void desenha();
};

extern TF_OrdemVendaExportacaoCriterioExpedicaoContainer* F_OrdemVendaExportacaoCriterioExpedicaoContainer;

} // namespace exportorders
