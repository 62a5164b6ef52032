// The base of the record windows on Database1: handed a cached query of another window, it inserts or
// edits one row of it while shown modally and saves that row inside a transaction; it deletes a row
// without showing itself, opens read-only without the update right, asks before discarding changes
// and runs the focused edit's exit rule before every save.
#pragma once

#include "forms/base/FluxoRegistro.h"
#include "platform/data/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// One state the read-only mode saved: entry 0 holds the window's show handler while the mode has
// taken it away; the others a speed button's or menu entry's Enabled, a data grid's ReadOnly, or a
// grid view's editing, inserting and deleting.
struct TSavedObject {
    ui::ComponentRef<ui::TComponent> SavedObject;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::TcxGridOptionsData OptionsData;
    ui::TNotifyEvent OnShow;
    ui::TNotifyEvent OnEnter;
    ui::TNotifyEvent OnExit;
    ui::TKeyEvent OnKeyDown;
};
// Grows as needed: a window with more than 512 controls under the read-only mode saves them all.
using TSavedObjects = std::vector<TSavedObject>;

// Called inside the save (false) or delete (true) transaction after the changes were applied and
// before the commit.
using TOnCommit = std::function<void(bool excluindo)>;

class TF_DetailGrid5 : public ui::Derive<"TF_DetailGrid5", ui::TForm> {
public:
    TF_DetailGrid5();

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* B_Novo = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Novo");
    ui::TSpeedButton* B_Grava = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Grava");
    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    ui::TPopupMenu* PopupMenu1 = ui::create<ui::TPopupMenu>(*this, "PopupMenu1");
    ui::TMenuItem* Novo1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Novo1", "&Novo", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Grava1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Grava1", "&Grava", ui::shortCut('S', ui::Ctrl));
    ui::TMenuItem* N1 = ui::addMenuItem(*this, PopupMenu1->items(), "N1", "-");
    ui::TMenuItem* Sair1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Sair1", "&Sair", ui::shortCut(ui::VK_ESCAPE));
    // The menu for the child grids of derived windows; no base handlers.
    ui::TPopupMenu* PopupMenu2 = ui::create<ui::TPopupMenu>(*this, "PopupMenu2");
    ui::TMenuItem* Adiciona1 =
        ui::addMenuItem(*this, PopupMenu2->items(), "Adiciona1", "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Modifica1 =
        ui::addMenuItem(*this, PopupMenu2->items(), "Modifica1", "&Modifica", ui::shortCut(ui::VK_RETURN));
    ui::TMenuItem* Exclui1 = ui::addMenuItem(*this, PopupMenu2->items(), "Exclui1", "&Exclui",
                                             ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    ui::TTranslator* siLang_F_DetailGrid5 = ui::create<ui::TTranslator>(*this, "siLang_F_DetailGrid5");

    // The query whose row the window edits (not owned); nothing before the first call.
    data::TQuery* MainTable = nullptr;
    // Focused when the window shows.
    ui::ComponentRef<ui::TWinControl> FirstTabField;
    TOnCommit OnCommit = [](bool excluindo) { OnCommitPadrao(excluindo); };
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Set by AlteraRegistro without the update right: the next activation applies the read-only mode.
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects;
    // Used entries of SavedObjects, entry 0 included; 0 when nothing is saved.
    int SavedObjectsCount = 0;

    static void OnCommitPadrao(bool) {}

    // True while the window shows a row read-only: from AlteraRegistro without the update right until
    // the next NovoRegistro or AlteraRegistro with it. Windows that write rows of their own, or open
    // windows that do, write nothing while it holds.
    bool SomenteLeitura() const { return somenteLeitura_; }

    // Shows the window modally on a new row of `MTable`; afterwards a row still being edited is
    // cancelled. An error reading the rights stops it before the window shows.
    void NovoRegistro(data::TQuery& MTable);
    // Shows the window modally on the current row of `MTable`, read-only without the update right.
    void AlteraRegistro(data::TQuery& MTable);
    // Deletes the current row of `MTable` without showing the window: with `Pergunta` the user is
    // asked first; anything but Yes (mrYes, also as a preset `Retorno`) deletes nothing.
    void ExcluiRegistro(data::TQuery& MTable, bool Pergunta, int Retorno);
    void Novo();
    void Altera();
    // Saves the row (GravaRegistro): a transaction the caller opened is the save's and is committed
    // by it. Every save of the window goes through here (its buttons and the close question), so a
    // window that writes rows of its own with the save overrides it.
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    // The read-only mode, once after AlteraRegistro asked for it: every speed button but B_Sair and
    // every menu entry but Sair1 disabled, every data grid and grid view read-only, the show handler
    // taken away.
    // A second read-only opening before NovoRegistro keeps the states saved first.
    void FormActivate(ui::TComponent* sender);
    // Unless the update right is denied: the pending exit rule, then the save question when the row
    // or the cache holds changes (Yes saves, No discards, Cancel keeps the window open).
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void B_NovoClick(ui::TComponent* sender);
    void B_GravaClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);
    void Novo1Click(ui::TComponent* sender);
    void Grava1Click(ui::TComponent* sender);
    void Sair1Click(ui::TComponent* sender);

private:
    bool somenteLeitura_ = false;
    // The rights query, kept between showings so its statement and fields serve again.
    std::unique_ptr<data::TQuery> consultaDireitos_;

    void leDireitos();
    void restauraEstados();
    void cancelaPendente();
};

} // namespace forms
