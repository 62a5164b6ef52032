// The base of the purchase connection's list windows: the cached main query on DBXConnection, the
// companies the user may see, the tool bar and its mirroring menu. It reads no rights: "&Novo" stays
// enabled and the other buttons follow whether MainTable has rows.
#pragma once

#include "forms/base/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

#include <memory>

namespace forms {

class TCF_EntryGridXE : public ui::Derive<"TCF_EntryGridXE", TCF_Global_FormXE> {
public:
    // Its queries take DBXConnection when Global_Library exists.
    TCF_EntryGridXE();
    ~TCF_EntryGridXE() override;

    std::unique_ptr<data::TFDQuery> MainTable = std::make_unique<data::TFDQuery>("MainTable");
    std::unique_ptr<data::TDataSource> dsMainTable = std::make_unique<data::TDataSource>(*MainTable);
    std::unique_ptr<data::TFDQuery> qryEmpresa = std::make_unique<data::TFDQuery>("qryEmpresa");
    std::unique_ptr<data::TDataSource> dsEmpresa = std::make_unique<data::TDataSource>(*qryEmpresa);

    ui::TSpeedButton* btnNovo = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnNovo");
    ui::TSpeedButton* btnAltera = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnAltera");
    ui::TSpeedButton* btnExclui = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnExclui");
    ui::TSpeedButton* btnLocaliza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnLocaliza");
    ui::TSpeedButton* btnPesquisa = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnPesquisa");
    ui::TSpeedButton* btnFiltro = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnFiltro");
    ui::TSpeedButton* btnImprime = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnImprime");
    ui::TSpeedButton* btnSair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "btnSair");
    ui::TButton* cxButton1 = ui::create<ui::TButton>(*this, ToolBar1, "cxButton1");
    ui::TPopupMenu* Main_PopupMenu = ui::create<ui::TPopupMenu>(*this, "Main_PopupMenu");
    ui::TMenuItem* Novo1 =
        ui::addMenuItem(*this, Main_PopupMenu->items(), "Novo1", "&Novo", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Altera1 = ui::addMenuItem(*this, Main_PopupMenu->items(), "Altera1", "&Altera",
                                             ui::shortCut(ui::VK_RETURN, ui::Alt));
    ui::TMenuItem* Exclui1 = ui::addMenuItem(*this, Main_PopupMenu->items(), "Exclui1", "&Exclui",
                                             ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    ui::TMenuItem* N1 = ui::addMenuItem(*this, Main_PopupMenu->items(), "N1", "-");
    ui::TMenuItem* Localizar =
        ui::addMenuItem(*this, Main_PopupMenu->items(), "Localizar", "Localizar", ui::shortCut(ui::VK_F9));
    ui::TMenuItem* LimparFiltro = ui::addMenuItem(*this, Main_PopupMenu->items(), "LimparFiltro",
                                                  "Limpar Filtro", ui::shortCut(ui::VK_F10));
    ui::TMenuItem* N2 = ui::addMenuItem(*this, Main_PopupMenu->items(), "N2", "-");
    ui::TMenuItem* Imprime1 =
        ui::addMenuItem(*this, Main_PopupMenu->items(), "Imprime1", "&Imprime", ui::shortCut('P', ui::Ctrl));
    ui::TMenuItem* N3 = ui::addMenuItem(*this, Main_PopupMenu->items(), "N3", "-");
    ui::TMenuItem* Sair1 =
        ui::addMenuItem(*this, Main_PopupMenu->items(), "Sair1", "&Sair", ui::shortCut(ui::VK_F4, ui::Ctrl));

    // Never read: this family applies no rights.
    bool notInsert = false;
    bool notUpdate = false;
    bool notDelete = false;

    // The button rule of the list windows on btnNovo, btnAltera, btnExclui, btnImprime and their menu
    // entries.
    void Ativa_Desativa_Botoes();

    // Hides "Localizar" and "Limpar Filtro".
    void FormCreate(ui::TComponent* sender);
    void btnSairClick(ui::TComponent* sender);
    void MainTableAfterOpen(data::TDataSet& DataSet);
    void MainTableAfterPost(data::TDataSet& DataSet);
    void MainTableAfterDelete(data::TDataSet& DataSet);
};

} // namespace forms
