// The base of the small confirm-or-cancel dialogs.
#include "forms/base/C_Filter5.h"

#include "forms/base/EnterRules.h"

namespace forms {

TFilter5::TFilter5() {
    setName("Filter5");
    setCaption("Filter5");
    setKeyPreview(true);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setButtonSize(67, 25);
    ToolBar1->setShowHint(true);
    SpeedButton2->setCaption("&OK");
    SpeedButton2->setBounds(0, 0, 67, 25);
    SpeedButton1->setCaption("&Cancela");
    SpeedButton1->setBounds(67, 0, 67, 25);
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    SpeedButton1->OnClick = [this](ui::TComponent* sender) { SpeedButton1Click(sender); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TFilter5::SpeedButton2Click(ui::TComponent*) {
    setActiveControl(nullptr);
    setModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click(ui::TComponent*) {
    setActiveControl(nullptr);
    setModalResult(ui::mrCancel);
}

void TFilter5::FormKeyPress(ui::TComponent*, char32_t& key) {
    ApplyEnterRule(EnterRule::Dialog, *this, key);
}

} // namespace forms
