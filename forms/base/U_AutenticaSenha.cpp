// The e-mail password dialog.
#include "forms/base/U_AutenticaSenha.h"

#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

namespace forms {

TF_AutenticaSenha* F_AutenticaSenha = nullptr;

TF_AutenticaSenha::TF_AutenticaSenha() {
    setName("F_AutenticaSenha");
    setCaption("Autenticação da Senha de Email");
    Label1->setCaption("Email");
    edtEmail->setEnabled(false);
    edtEmail->setTabStop(false);
    Label1->setFocusControl(edtEmail);
    Label2->setCaption("Senha");
    edtSenha->setPasswordChar(U'*');
    Label2->setFocusControl(edtSenha);
    cbGravaSenha->setCaption("Lembrar Senha");
    B_Confirma->setCaption("&Confirmar");
    B_Confirma->setHint("Confirmar a Senha");
    B_Confirma->setShowHint(true);
    B_Sair->setCaption("C&ancelar");
    B_Sair->setHint("Fechar a tela cancelando o processo");
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_Confirma->OnClick = [this](ui::TComponent* sender) { B_ConfirmaClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    desenha();
}

void TF_AutenticaSenha::FormShow(ui::TComponent* sender) {
    TF_Single_Form5::FormShow(sender);
    B_Sair->setLeft(70);
}

void TF_AutenticaSenha::B_ConfirmaClick(ui::TComponent*) {
    if (!rtl::Trim(edtSenha->text()).empty()) {
        Autenticou = true;
        close();
        return;
    }
    requireApplication().messageDlg("Informe a senha e confirme!", ui::TMsgDlgType::mtInformation,
                                    ui::mbOKOnly);
    edtSenha->setFocus();
}

void TF_AutenticaSenha::B_SairClick(ui::TComponent* sender) {
    Autenticou = false;
    TF_Single_Form5::B_SairClick(sender);
}

} // namespace forms
