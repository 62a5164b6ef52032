// The common frame of the single windows: a title placeholder and the top tool bar.
#pragma once

#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"

namespace forms {

class TF_Global_Form5 : public ui::Derive<"TF_Global_Form5", ui::TForm> {
public:
    TF_Global_Form5();

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TBevel* Bevel_Panel = ui::create<ui::TBevel>(*this, Panel_ToolBar, "Bevel_Panel");
    ui::TPanel* Panel_TopToolBar = ui::create<ui::TPanel>(*this, Panel_ToolBar, "Panel_TopToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TPanel* Panel_Separator_1 = ui::create<ui::TPanel>(*this, this, "Panel_Separator_1");
};

} // namespace forms
