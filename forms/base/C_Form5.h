// The base of the single tool windows: "&Sair" and Esc close the window, Enter moves to the next
// control (a memo keeps it, a data grid moves to its next column). Derived windows bind their own
// handlers to the events and call the base handler of the same name first.
#pragma once

#include "forms/base/C_Global_Form5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace forms {

class TF_Single_Form5 : public ui::Derive<"TF_Single_Form5", TF_Global_Form5> {
public:
    TF_Single_Form5();

    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    ui::TPopupMenu* PopupMenu3 = ui::create<ui::TPopupMenu>(*this, "PopupMenu3");
    ui::TMenuItem* Sair1 =
        ui::addMenuItem(*this, PopupMenu3->items(), "Sair1", "&Sair", ui::shortCut(ui::VK_ESCAPE));

    // Lets pending window messages run.
    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent*) {}
    void FormDestroy(ui::TComponent*) {}
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void B_SairClick(ui::TComponent* sender);
    // Presses "&Sair".
    void Sair1Click(ui::TComponent* sender);
};

} // namespace forms
