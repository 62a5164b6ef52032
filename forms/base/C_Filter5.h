// The base of the small confirm-or-cancel dialogs: "&OK" and "&Cancela" end the modal run once the
// focused control has let its value go; Enter moves to the next control.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"

namespace forms {

class TFilter5 : public ui::Derive<"TFilter5", ui::TForm> {
public:
    TFilter5();

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* SpeedButton2 = ui::create<ui::TSpeedButton>(*this, ToolBar1, "SpeedButton2");
    ui::TSpeedButton* SpeedButton1 = ui::create<ui::TSpeedButton>(*this, ToolBar1, "SpeedButton1");

    // Clear the active control (its exit rule may refuse by raising, which keeps the dialog open),
    // then set the modal result OK or Cancel.
    void SpeedButton2Click(ui::TComponent* sender);
    void SpeedButton1Click(ui::TComponent* sender);
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
};

} // namespace forms
