// The base of the purchase connection's record windows: the record base's save flow on MainTable's
// purchase connection, every change tried when applying, no commit hook called. Unlike the record
// base it refuses insert, change and delete without the right (a right that were read and ignored
// would let anyone in) instead of opening read-only. Only the key press is bound here: a derived
// window binds creation, showing and closing to the handlers below.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_Global_FormXE.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Menus.h"

#include <functional>
#include <memory>

namespace forms {

class TCF_DetailGridXE : public ui::Derive<"TCF_DetailGridXE", TCF_Global_FormXE> {
public:
    TCF_DetailGridXE();

    ui::TSpeedButton* B_Novo = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Novo");
    ui::TSpeedButton* B_Grava = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Grava");
    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    // No base handlers for either menu.
    ui::TPopupMenu* Detail_PopupMenu = ui::create<ui::TPopupMenu>(*this, "Detail_PopupMenu");
    ui::TMenuItem* Novo1 =
        ui::addMenuItem(*this, Detail_PopupMenu->items(), "Novo1", "&Novo", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* Grava1 =
        ui::addMenuItem(*this, Detail_PopupMenu->items(), "Grava1", "&Grava", ui::shortCut('S', ui::Ctrl));
    ui::TMenuItem* N1 = ui::addMenuItem(*this, Detail_PopupMenu->items(), "N1", "-");
    ui::TMenuItem* Sair1 = ui::addMenuItem(*this, Detail_PopupMenu->items(), "Sair1", "&Sair",
                                           ui::shortCut(ui::VK_F4, ui::Ctrl));
    ui::TPopupMenu* Child_PopupMenu = ui::create<ui::TPopupMenu>(*this, "Child_PopupMenu");
    ui::TMenuItem* Adiciona1 = ui::addMenuItem(*this, Child_PopupMenu->items(), "Adiciona1", "&Adiciona",
                                               ui::shortCut(ui::VK_INSERT, ui::Ctrl));
    ui::TMenuItem* Modifica1 = ui::addMenuItem(*this, Child_PopupMenu->items(), "Modifica1", "&Modifica",
                                               ui::shortCut(ui::VK_RETURN, ui::Ctrl));
    ui::TMenuItem* Exclui1 = ui::addMenuItem(*this, Child_PopupMenu->items(), "Exclui1", "&Exclui",
                                             ui::shortCut(ui::VK_DELETE, ui::Ctrl));

    data::TFDQuery* MainTable = nullptr;
    ui::ComponentRef<ui::TWinControl> FirstTabField;
    // Installed by FormCreate; the save flow of this family never calls it.
    TOnCommit OnCommit = [](bool excluindo) { TF_DetailGrid5::OnCommitPadrao(excluindo); };
    // Runs inside Grava's transaction, after the post and the apply and before the commit, so that what
    // it writes is stored with the row or not at all; empty by default.
    std::function<void()> AntesDoCommit;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // As the record base's, with the rights read on DBXConnection; without the right the user is told
    // so and nothing happens (the silent abort ends the action).
    void NovoRegistro(data::TFDQuery& MTable);
    void AlteraRegistro(data::TFDQuery& MTable);
    void ExcluiRegistro(data::TFDQuery& MTable, bool Pergunta, int Retorno);
    // A new row; refused without the insert right.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void FormClose(ui::TComponent* sender, ui::TCloseAction& Action);
    // Enter moves on unless the focus is in a data grid (next column), a cx grid or a memo.
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void B_NovoClick(ui::TComponent* sender);
    void B_GravaClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);

private:
    // The rights query, kept between showings so its statement and fields serve again.
    std::unique_ptr<data::TFDQuery> consultaDireitos_;

    void leDireitos();
    [[noreturn]] void recusa(const char* acao);
    void cancelaPendente();
};

} // namespace forms
