// The common frame of the single windows.
#include "forms/base/C_Global_Form5.h"

namespace forms {

TF_Global_Form5::TF_Global_Form5() {
    setName("F_Global_Form5");
    setCaption("<Inserir um Título>");
    setBorderStyle(ui::TBorderStyle::bsSingle);
    setPosition(ui::TPosition::poScreenCenter);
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
}

} // namespace forms
