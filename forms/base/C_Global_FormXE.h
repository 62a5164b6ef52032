// The common base of the purchase connection's windows: the top tool bar, Enter moving to the next
// control, and the marking of a purchase query's key fields and of the fields it must not write.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"

#include <string>
#include <vector>

namespace forms {

class TCF_Global_FormXE : public ui::Derive<"TCF_Global_FormXE", ui::TForm> {
public:
    TCF_Global_FormXE();

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TBevel* Bevel_Panel = ui::create<ui::TBevel>(*this, Panel_ToolBar, "Bevel_Panel");
    ui::TPanel* Panel_TopToolBar = ui::create<ui::TPanel>(*this, Panel_ToolBar, "Panel_TopToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TBevel* Template_Separator1 = ui::create<ui::TBevel>(*this, ToolBar1, "Template_Separator1");
    ui::TPanel* Panel_Separator_1 = ui::create<ui::TPanel>(*this, this, "Panel_Separator_1");

    void FormKeyPress(ui::TComponent* sender, char32_t& key);

    // Every named field gets exactly `Flags` and stops being required; a name that is no field raises
    // the dataset's error (fields done before keep their flags).
    void SetFlagField(data::TDataSet& DataSet, const std::vector<std::string>& Field,
                      data::TProviderFlags Flags);
    // Fields named (exactly, case-sensitive) in `Keys` get in-update, in-where and in-key; every other
    // field loses in-where and keeps its other flags; names of no field are ignored.
    void SetFlagKey(data::TDataSet& DataSet, const std::vector<std::string>& Keys);
};

} // namespace forms
