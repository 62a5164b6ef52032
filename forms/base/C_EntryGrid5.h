// The base of the list windows on Database1: the cached main query with its data source and update
// object, the tool bar and menu of new, change, delete, find, filter, print and leave, the user's
// write rights read at every showing, the filter dialog's criteria remembered while the window shows,
// and the title-click sort of a grid. A derived window adds its grid and statement, makes its one
// record window and hands it MainTable.
#pragma once

#include "forms/base/C_FiltroGlobal2.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translator.h"

#include <memory>

namespace forms {

class TF_EntryGrid5 : public ui::Derive<"TF_EntryGrid5", ui::TForm> {
public:
    TF_EntryGrid5();
    ~TF_EntryGrid5() override;

    // Declared before the controls; each update object outlives its query.
    std::unique_ptr<data::TUpdateSQL> UPD_MainTable = std::make_unique<data::TUpdateSQL>("UPD_MainTable");
    std::unique_ptr<data::TQuery> MainTable = std::make_unique<data::TQuery>("MainTable");
    std::unique_ptr<data::TDataSource> DS_MainTable = std::make_unique<data::TDataSource>(*MainTable);
    std::unique_ptr<data::TUpdateSQL> Upd_Criterio = std::make_unique<data::TUpdateSQL>("Upd_Criterio");
    std::unique_ptr<data::TQuery> Q_Criterio_Filtro2 = std::make_unique<data::TQuery>("Q_Criterio_Filtro2");

    ui::TPanel* Template_Panel1 = ui::create<ui::TPanel>(*this, this, "Template_Panel1");
    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, Template_Panel1, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* B_Novo = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Novo");
    ui::TSpeedButton* B_Altera = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Altera");
    ui::TSpeedButton* B_Exclui = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Exclui");
    ui::TSpeedButton* B_Localiza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Localiza");
    ui::TSpeedButton* B_Pesquisa_Principal =
        ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Pesquisa_Principal");
    ui::TSpeedButton* B_Filtro = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Filtro");
    ui::TSpeedButton* B_Print = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Print");
    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    ui::TPopupMenu* PopupMenu1 = ui::create<ui::TPopupMenu>(*this, "PopupMenu1");
    ui::TMenuItem* Novo1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Novo1", "&Novo", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Altera1 = ui::addMenuItem(*this, PopupMenu1->items(), "Altera1", "&Altera",
                                             ui::shortCut(ui::VK_RETURN, ui::Alt));
    ui::TMenuItem* Exclui1 = ui::addMenuItem(*this, PopupMenu1->items(), "Exclui1", "&Exclui",
                                             ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    ui::TMenuItem* N1 = ui::addMenuItem(*this, PopupMenu1->items(), "N1", "-");
    ui::TMenuItem* Filtro1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Filtro1", "&Filtro", ui::shortCut('F', ui::Ctrl));
    ui::TMenuItem* Imprime1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Imprime1", "&Imprime", ui::shortCut('P', ui::Ctrl));
    ui::TMenuItem* N2 = ui::addMenuItem(*this, PopupMenu1->items(), "N2", "-");
    ui::TMenuItem* Sair1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Sair1", "&Sair", ui::shortCut(ui::VK_F4, ui::Alt));
    ui::TTranslator* siLang_F_EntryGrid5 = ui::create<ui::TTranslator>(*this, "siLang_F_EntryGrid5");

    // True when the user lacks the right; read at every showing.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The filter dialog while it is open.
    ui::ComponentRef<TF_FiltroGlobal2> F_FiltroGlobal2;
    // The grid "&Imprime" lists; a derived window sets it.
    ui::ComponentRef<ui::TDBGrid> Grid;

    // "&Novo" follows the insert right; "&Altera", "&Imprime" and "&Exclui" (with the delete right)
    // follow whether MainTable has rows, each only when visible; the menu entries mirror the buttons.
    void Ativa_Desativa_Botoes();
    // Sorts the query behind the clicked column's grid by its field, ascending; a filter stays.
    void CliqueTitulo(ui::TColumn& Column);

    // No step of its own: derived windows make their record window here, after calling it.
    void FormCreate(ui::TComponent*) {}
    void FormShow(ui::TComponent* sender);
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    void FormDestroy(ui::TComponent* sender);
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void B_LocalizaClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void B_FiltroClick(ui::TComponent* sender);
    // The listing of Grid, titled with IDS_0 and the caption, in a modal preview; nothing without Grid.
    void B_PrintClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);
    void Novo1Click(ui::TComponent* sender);
    void Altera1Click(ui::TComponent* sender);
    void Exclui1Click(ui::TComponent* sender);
    void Filtro1Click(ui::TComponent* sender);
    void Imprime1Click(ui::TComponent* sender);
    void Sair1Click(ui::TComponent* sender);
    void MainTableAfterOpen(data::TDataSet& DataSet);
    void MainTableAfterPost(data::TDataSet& DataSet);
    void MainTableAfterDelete(data::TDataSet& DataSet);
};

} // namespace forms
