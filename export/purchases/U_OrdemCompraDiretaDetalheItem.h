// The record window of one item of a direct purchase order: application, material, quantity, price,
// IPI as a percentage or an amount, ST, addition and discount with the item value; and, for an item of
// direct application, its financial distribution, which must add up to the item value.
#pragma once

#include "forms/base/C_DetailGridXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

#include <memory>

namespace exportsettings {

class TF_OrdemCompraDiretaDetalhe;
class TF_OrdemCompraDiretaDetalheItemDistribuicao;

class TF_OrdemCompraDiretaDetalheItem
    : public ui::Derive<"TF_OrdemCompraDiretaDetalheItem", forms::TCF_DetailGridXE> {
public:
    // Its controls are bound to the detail window's item list.
    explicit TF_OrdemCompraDiretaDetalheItem(TF_OrdemCompraDiretaDetalhe& detalhe);
    ~TF_OrdemCompraDiretaDetalheItem() override;

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Edit = ui::TDBEdit;

public:
    TF_OrdemCompraDiretaDetalhe& detalhe;

    std::unique_ptr<data::TFDQuery> Q_Distrib = std::make_unique<data::TFDQuery>("Q_Distrib");
    std::unique_ptr<data::TDataSource> DS_Distrib = std::make_unique<data::TDataSource>(*Q_Distrib);
    std::unique_ptr<data::TFDQuery> Q_TotalDistrib = std::make_unique<data::TFDQuery>("Q_TotalDistrib");
    std::unique_ptr<data::TDataSource> DS_TotalDistrib = std::make_unique<data::TDataSource>(*Q_TotalDistrib);
    std::unique_ptr<data::TFDQuery> Q_TipoAcrescimoDesconto =
        std::make_unique<data::TFDQuery>("Q_TipoAcrescimoDesconto");
    std::unique_ptr<data::TDataSource> DS_TipoAcrescimoDesconto =
        std::make_unique<data::TDataSource>(*Q_TipoAcrescimoDesconto);

    ui::TDBRadioGroup* rgAplicacao = cria<ui::TDBRadioGroup>(this, "rgAplicacao");
    Edit* edtMaterial = cria<Edit>(this, "edtMaterial");
    ui::TSpeedButton* btnMaterial = cria<ui::TSpeedButton>(this, "btnMaterial");
    ui::TDBText* txtMaterial = cria<ui::TDBText>(this, "txtMaterial");
    Edit* edtQuantidade = cria<Edit>(this, "edtQuantidade");
    ui::TDBText* txtUnidade = cria<ui::TDBText>(this, "txtUnidade");
    Edit* edtValorUnitario = cria<Edit>(this, "edtValorUnitario");
    Edit* edtIPI = cria<Edit>(this, "edtIPI");
    ui::TDBLookupComboBox* cmbTipo = cria<ui::TDBLookupComboBox>(this, "cmbTipo");
    Edit* edtST = cria<Edit>(this, "edtST");
    Edit* edtAcrescimo = cria<Edit>(this, "edtAcrescimo");
    Edit* edtDesconto = cria<Edit>(this, "edtDesconto");
    ui::TDBText* txtValorTotal = cria<ui::TDBText>(this, "txtValorTotal");
    ui::TGroupBox* gbDistribuicao = cria<ui::TGroupBox>(this, "gbDistribuicao");
    ui::TEdit* edtTabelaDistribuicao = cria<ui::TEdit>(gbDistribuicao, "edtTabelaDistribuicao");
    ui::TSpeedButton* btnTabelaDistribuicao = cria<ui::TSpeedButton>(gbDistribuicao, "btnTabelaDistribuicao");
    ui::TSpeedButton* btnGerarDistribuicao = cria<ui::TSpeedButton>(gbDistribuicao, "btnGerarDistribuicao");
    ui::TLabel* txtTabelaDistribuicao = cria<ui::TLabel>(gbDistribuicao, "txtTabelaDistribuicao");
    // The item's shares, read-only: they are added, changed and deleted in the distribution window.
    ui::TcxGrid* cxGridItem = cria<ui::TcxGrid>(gbDistribuicao, "cxGridItem");
    ui::TcxGridDBTableView* cxGridItemDBTV = ui::create<ui::TcxGridDBTableView>(*this, "cxGridItemDBTV");
    ui::TSpeedButton* B_Adiciona = cria<ui::TSpeedButton>(gbDistribuicao, "B_Adiciona");
    ui::TSpeedButton* B_Altera = cria<ui::TSpeedButton>(gbDistribuicao, "B_Altera");
    ui::TSpeedButton* B_Exclui = cria<ui::TSpeedButton>(gbDistribuicao, "B_Exclui");

    // True after an authority refusal: the window may then close without the distribution check.
    bool vNaoValidarDistribuicao = false;
    // The share's value before it was edited; 0 for a new share.
    double Valor_Antigo_Distrib = 0;
    // The distribution window while the item is of direct application: made by ConfiguraDistribuicao,
    // bound to DS_Distrib and DS_TotalDistrib, and freed by this window alone.
    TF_OrdemCompraDiretaDetalheItemDistribuicao* F_OrdemCompraDiretaDetalheItemDistribuicao = nullptr;

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void FormCloseQuery(ui::TComponent* sender, bool& CanClose);
    void B_NovoClick(ui::TComponent* sender);
    void B_GravaClick(ui::TComponent* sender);
    void B_AdicionaClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void btnMaterialClick(ui::TComponent* sender);
    // An unknown or unsuitable material: its box, the material data cleared, the exit aborted.
    void edtMaterialExit(ui::TComponent* sender);
    void btnTabelaDistribuicaoClick(ui::TComponent* sender);
    // Always completes: any failure only clears the table's description.
    void edtTabelaDistribuicaoExit(ui::TComponent* sender);
    void btnGerarDistribuicaoClick(ui::TComponent* sender);
    void Q_DistribAfterOpen(data::TDataSet& DataSet);
    void Q_DistribAfterInsert(data::TDataSet& DataSet);
    void Q_DistribBeforePost(data::TDataSet& DataSet);
    void Q_TotalDistribAfterOpen(data::TDataSet& DataSet);

    void CalculaValoresItem();
    void AtualizaTotalDistribuicao();
    void ConfiguraDistribuicao();
    // A direct-application item open for changes must be fully distributed; any other item passes (its
    // shares go with the save that stores it as a stock item, see AntesDoCommit).
    bool ValidaDistribuicao();
    void AplicaPermissaoEdicao();

private:
    // The places and sizes of the controls, their labels and the tab order; the distribution group
    // last, at the bottom, so that hiding it takes its height off the window's.
    void desenha();

    int tamanhoOriginalTela = 0;
    int tamanhoOriginalGrupoDistribuicao = 0;

    data::TDataSet& item();
    bool aplicacaoDireta() const;
    void gravaItemPendente();
    void liberaDistribuicao();
    void regrasAlcadaDistribuicao(data::TDataSet& share);
    // With the unified chart of the distribution window: the account's cost-object rule, the share's
    // cost object among the account's, and the account a leaf financial account of the company.
    void verificaContaDistribuicao(data::TDataSet& share);
};

} // namespace exportsettings
