// The invoice locator: finds an export order, invoice or container of the order list's company and
// shipping situation by any column, and tells the list which row to open and in which window; the
// last chosen window is remembered per user.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacao;

// The preference key and value the locator keeps its last window in.
inline constexpr const char* kChavePreferenciaLocalizador =
    "\\Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao";
inline constexpr const char* kValorPreferenciaLocalizador = "localizadorPrincipal";

class TF_OrdemVendaLocalizaInvoice
    : public ui::Derive<"TF_OrdemVendaLocalizaInvoice", forms::TF_Single_Form5> {
public:
    // The list owns the window and outlives it; its company box and situation buttons are read at
    // every rebuild of the search.
    explicit TF_OrdemVendaLocalizaInvoice(TF_OrdemVendaExportacao& lista);

    // The origins' statements (never opened themselves) and the one the grid shows.
    std::unique_ptr<data::TQuery> Q_OrdemVenda = std::make_unique<data::TQuery>("Q_OrdemVenda");
    std::unique_ptr<data::TQuery> Q_Invoice = std::make_unique<data::TQuery>("Q_Invoice");
    std::unique_ptr<data::TQuery> Q_Container = std::make_unique<data::TQuery>("Q_Container");
    std::unique_ptr<data::TQuery> Q_Pesquisa = std::make_unique<data::TQuery>("Q_Pesquisa");
    std::unique_ptr<data::TDataSource> DS_Pesquisa = std::make_unique<data::TDataSource>(*Q_Pesquisa);

    ui::TSpeedButton* B_Confirma = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Confirma");
    ui::TSpeedButton* B_Localiza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Localiza");
    ui::TPanel* pnlPesquisa = ui::create<ui::TPanel>(*this, this, "pnlPesquisa");
    ui::TLabel* lblConteudo = ui::create<ui::TLabel>(*this, pnlPesquisa, "lblConteudo");
    ui::TEdit* edtConteudo = ui::create<ui::TEdit>(*this, pnlPesquisa, "edtConteudo");
    ui::TLabel* lblOrigem = ui::create<ui::TLabel>(*this, pnlPesquisa, "lblOrigem");
    ui::TComboBox* cbOrigem = ui::create<ui::TComboBox>(*this, pnlPesquisa, "cbOrigem");
    ui::TLabel* lblCampo = ui::create<ui::TLabel>(*this, pnlPesquisa, "lblCampo");
    ui::TComboBox* cbCampo = ui::create<ui::TComboBox>(*this, pnlPesquisa, "cbCampo");
    ui::TcxGrid* grdPesquisa = ui::create<ui::TcxGrid>(*this, this, "grdPesquisa");
    ui::TcxGridDBBandedTableView* DbtvPesquisa =
        ui::create<ui::TcxGridDBBandedTableView>(*this, "DbtvPesquisa");
    ui::TPanel* pnlAcao = ui::create<ui::TPanel>(*this, this, "pnlAcao");
    ui::TLabel* lblAcao = ui::create<ui::TLabel>(*this, pnlAcao, "lblAcao");
    ui::TComboBox* cbAcao = ui::create<ui::TComboBox>(*this, pnlAcao, "cbAcao");

    // Reads the preference, preselects origin and window, builds the search.
    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    // Writes the preference from the chosen window, at every close.
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    // Reopens Q_Pesquisa on the chosen origin for the list's company and situation; rebuilds the grid
    // and the column box from its fields, keys left out.
    void MontaPesquisa();
    void cbOrigemEnter(ui::TComponent* sender);
    void cbOrigemExit(ui::TComponent* sender);
    void edtConteudoChange(ui::TComponent* sender);
    // Moves to the first row whose chosen column begins with the content, ignoring case.
    void B_LocalizaClick(ui::TComponent* sender);
    // Yes for a row whose origin carries the chosen window's key; No for an empty list.
    void B_ConfirmaClick(ui::TComponent* sender);
    void DbtvPesquisaDblClick(ui::TComponent* sender);
    void DbtvPesquisaCellDblClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);

private:
    // The place of every control, the fields' labels and the tab order (the window's design).
    void desenha();
    TF_OrdemVendaExportacao& lista_;
    std::string vOrigemVelha;
    std::string vOrigemNova;
};

// Makes the locator the advanced search of every export order list created after it.
void InstalaOrdemVendaLocalizaInvoice();

} // namespace exportorders
