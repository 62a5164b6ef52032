// The common base of the purchase connection's windows.
#include "forms/base/C_Global_FormXE.h"

#include "forms/base/EnterRules.h"
#include "platform/data/UpdateFlags.h"

namespace forms {

TCF_Global_FormXE::TCF_Global_FormXE() {
    setName("CF_Global_FormXE");
    setCaption("<Inserir um Título>");
    setBorderStyle(ui::TBorderStyle::bsSingle);
    setPosition(ui::TPosition::poScreenCenter);
    setKeyPreview(true);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    Panel_ToolBar->setColor(ui::clWhite);
    Panel_ToolBar->setHeight(36);
    Bevel_Panel->setAlign(ui::TAlign::alBottom);
    Panel_TopToolBar->setAlign(ui::TAlign::alTop);
    Panel_TopToolBar->setHeight(5);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setButtonSize(70, 26);
    Panel_Separator_1->setAlign(ui::TAlign::alTop);
    Panel_Separator_1->setHeight(2);
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TCF_Global_FormXE::FormKeyPress(ui::TComponent*, char32_t& key) {
    ApplyEnterRule(EnterRule::PurchaseWindow, *this, key);
}

void TCF_Global_FormXE::SetFlagField(data::TDataSet& DataSet, const std::vector<std::string>& Field,
                                     data::TProviderFlags Flags) {
    data::setFieldFlags(DataSet, Field, Flags);
}

void TCF_Global_FormXE::SetFlagKey(data::TDataSet& DataSet, const std::vector<std::string>& Keys) {
    data::setKeyFields(DataSet, Keys);
}

} // namespace forms
