// The export order list window: the orders of one company filtered by shipping situation and
// category, the cached order header every order window binds to, the new order's defaults, the
// shipping weeks offered by the order window, and the hand-over of one order at a time to the order
// detail window and, from the advanced search, to its invoice and container windows.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Graphics.h"

#include <functional>
#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacao;

// What the invoice locator hands back when it closes with Yes: its origin (`cbAcao`: "ORDEM VENDA",
// "INVOICE" or "CONTAINER", any case) and the chosen row of its `Q_Pesquisa`.
struct TEscolhaLocalizador {
    std::string acao;
    rtl::Variant codigoEmpresa; // "Cód. Empresa OV"
    rtl::Variant idOrdemVenda;
    rtl::Variant idInvoice;
    rtl::Variant idContainer;
};

// The invoice locator window as the list drives it: `janela` (owned by the list) runs modally and the
// list releases it afterwards in every case; `escolha` reads the choice after a Yes.
struct TLocalizadorInvoice {
    ui::TCustomForm* janela = nullptr;
    std::function<TEscolhaLocalizador()> escolha;
};
// Makes the locator for a list (with the list as owner). The locator's unit installs it; while it is
// empty "Pes&quisa Avançada" does nothing.
using TFabricaLocalizadorInvoice = std::function<TLocalizadorInvoice(TF_OrdemVendaExportacao& lista)>;
TFabricaLocalizadorInvoice& FabricaLocalizadorInvoice();

// The order detail window as the list uses it. `janela` is owned by the application object and freed
// by the list when the list is destroyed; the other members may be empty.
struct TDetalheOrdemVenda {
    forms::TF_DetailGrid5* janela = nullptr;
    // The order's latest trade-integration row; the list sets `chave` and `codigo_empresa` and reopens
    // it before a change.
    data::TQuery* Q_Integracao_OSGT = nullptr;
    // Clears the window's per-tab load flags; run by every new header row.
    std::function<void()> reiniciaControlesTela;
    // The code the export-type box `dbTipoExportacao` shows now: a new order starts with it (null or
    // empty leaves the new row's TIPO_EXPORTACAO_OSGT null).
    std::function<rtl::Variant()> tipoExportacao;
    // The advanced search's "INVOICE" and "CONTAINER" hand-overs, on the window's own order datasets.
    std::function<void(const TEscolhaLocalizador&)> abreInvoice;
    std::function<void(const TEscolhaLocalizador&)> abreContainer;
};
// Makes the detail window for a list (owned by the application object). The detail window's unit
// installs it; while it is empty the list has no detail window and its new, change and delete buttons
// do nothing.
using TFabricaDetalheOrdemVenda = std::function<TDetalheOrdemVenda(TF_OrdemVendaExportacao& lista)>;
TFabricaDetalheOrdemVenda& FabricaDetalheOrdemVenda();

class TF_OrdemVendaExportacao : public ui::Derive<"TF_OrdemVendaExportacao", forms::TF_EntryGrid5> {
public:
    TF_OrdemVendaExportacao();
    ~TF_OrdemVendaExportacao() override;

    // Declared before the controls that show them.
    std::unique_ptr<data::TQuery> Q_Empresa = std::make_unique<data::TQuery>("Q_Empresa");
    std::unique_ptr<data::TDataSource> DS_Empresa = std::make_unique<data::TDataSource>(*Q_Empresa);
    // NUMERO_SEMANA (float) and SEMANA ("Week 01" to "Week 52"), refilled at every showing.
    std::unique_ptr<data::TMemDataSet> cdsSemanas = std::make_unique<data::TMemDataSet>("cdsSemanas");
    std::unique_ptr<data::TDataSource> dsSemanas = std::make_unique<data::TDataSource>(*cdsSemanas);
    // The header's save steps use these; their statements belong to those steps.
    std::unique_ptr<data::TQuery> Q_AtualizaDistribuicao =
        std::make_unique<data::TQuery>("Q_AtualizaDistribuicao");
    std::unique_ptr<data::TQuery> Q_VerificaDistribuicao =
        std::make_unique<data::TQuery>("Q_VerificaDistribuicao");
    std::unique_ptr<data::TQuery> Q_InseriProdutosProforma =
        std::make_unique<data::TQuery>("Q_InseriProdutosProforma");

    ui::TSpeedButton* B_LocalizaInvoice = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_LocalizaInvoice");
    ui::TBevel* SeparadorInvoice = ui::create<ui::TBevel>(*this, ToolBar1, "SeparadorInvoice");
    ui::TPanel* pnlFiltro = ui::create<ui::TPanel>(*this, this, "pnlFiltro");
    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, pnlFiltro, "Label1");
    ui::TDBLookupComboBox* DBLookupComboBox1 =
        ui::create<ui::TDBLookupComboBox>(*this, pnlFiltro, "DBLookupComboBox1");
    ui::TGroupBox* gbSituacao = ui::create<ui::TGroupBox>(*this, pnlFiltro, "gbSituacao");
    ui::TRadioButton* RdBtnAbertas = ui::create<ui::TRadioButton>(*this, gbSituacao, "RdBtnAbertas");
    ui::TRadioButton* RdBtnFechadas = ui::create<ui::TRadioButton>(*this, gbSituacao, "RdBtnFechadas");
    ui::TRadioButton* RdBtnAmbas = ui::create<ui::TRadioButton>(*this, gbSituacao, "RdBtnAmbas");
    ui::TGroupBox* gbCategoria = ui::create<ui::TGroupBox>(*this, pnlFiltro, "gbCategoria");
    ui::TRadioButton* rbComContrato = ui::create<ui::TRadioButton>(*this, gbCategoria, "rbComContrato");
    ui::TRadioButton* rbSemContrato = ui::create<ui::TRadioButton>(*this, gbCategoria, "rbSemContrato");
    ui::TcxGrid* cxGrid1 = ui::create<ui::TcxGrid>(*this, this, "cxGrid1");
    ui::TcxGridDBTableView* grdOV = ui::create<ui::TcxGridDBTableView>(*this, "grdOV");
    // The first column, "Integração": shown only while the listed company integrates.
    ui::TcxGridDBColumn* grdOVSTATUS_INTEGRACAO = grdOV->createColumn("grdOVSTATUS_INTEGRACAO");

    // Made by FormCreate through `CriaDetalhe`, released by FormDestroy.
    TDetalheOrdemVenda F_OrdemVendaExportacaoDetalhe;
    // The makers the window uses; the registered ones unless a caller sets others before use.
    TFabricaDetalheOrdemVenda CriaDetalhe;
    TFabricaLocalizadorInvoice CriaLocalizador;

    void FormCreate(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    // Reopens MainTable with the box's company, the situation and the category chosen.
    void B_LocalizaClick(ui::TComponent* sender);
    void DBLookupComboBox1CloseUp(ui::TComponent* sender);
    void RdBtnAbertasClick(ui::TComponent* sender);
    void RdBtnFechadasClick(ui::TComponent* sender);
    void RdBtnAmbasClick(ui::TComponent* sender);
    void grdOVDblClick(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void B_LocalizaInvoiceClick(ui::TComponent* sender);
    void MainTableAfterInsert(data::TDataSet& DataSet);
    void MainTableAfterOpen(data::TDataSet& DataSet);
    // The header's validation sequence and post-save steps (their own unit).
    void MainTableBeforePost(data::TDataSet& DataSet);
    void MainTableAfterPost(data::TDataSet& DataSet);
    // Makes the order the current row; when the list lacks it, reloads once and tries again. False
    // when the list, with its company, situation and category, does not hold it.
    bool localizaOrdem(const rtl::Variant& idOrdemVenda);

private:
    // The window's design: the filter's places, the company box's label, the tab order.
    void desenha();
    void CarregaSemanas();
    // The statements of the header's save steps, prepared at construction (their own unit).
    void PreparaConsultasCabecalho();
    // Shows `codigo` in the company box and makes its row Q_Empresa's current one.
    void escolheEmpresa(const rtl::Variant& codigo);

    // The header's proforma number before the current edit.
    std::string vNumeroProformaOld;
};

// The window most recently created by the window export.
extern TF_OrdemVendaExportacao* F_OrdemVendaExportacao;

} // namespace exportorders
