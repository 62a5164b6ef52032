// The base of the single tool windows.
#include "forms/base/C_Form5.h"

#include "forms/base/EnterRules.h"
#include "platform/ui/Application.h"

namespace forms {

TF_Single_Form5::TF_Single_Form5() {
    setName("F_Single_Form5");
    setBorderStyle(ui::TBorderStyle::bsSizeable);
    setKeyPreview(true);
    setPopupMenu(PopupMenu3);
    B_Sair->setCaption("&Sair");
    B_Sair->setHint("Fechar a tela");
    B_Sair->setShowHint(true);
    B_Sair->setBounds(0, 0, 70, 26);
    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    Sair1->OnClick = [this](ui::TComponent* sender) { Sair1Click(sender); };
}

void TF_Single_Form5::FormCreate(ui::TComponent*) {
    requireApplication().processMessages();
}

void TF_Single_Form5::FormKeyPress(ui::TComponent*, char32_t& key) {
    ApplyEnterRule(EnterRule::SingleWindow, *this, key);
}

void TF_Single_Form5::B_SairClick(ui::TComponent*) {
    close();
}

void TF_Single_Form5::Sair1Click(ui::TComponent*) {
    B_Sair->click();
}

} // namespace forms
