// The e-mail password dialog: the user types the password of the sending account and may have it
// remembered; the caller fills it, shows it modally and reads Autenticou, the password as typed and
// the remember box.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

namespace forms {

class TF_AutenticaSenha : public ui::Derive<"TF_AutenticaSenha", TF_Single_Form5> {
public:
    TF_AutenticaSenha();

    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, this, "Label1");
    ui::TEdit* edtEmail = ui::create<ui::TEdit>(*this, this, "edtEmail");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, this, "Label2");
    ui::TEdit* edtSenha = ui::create<ui::TEdit>(*this, this, "edtSenha");
    ui::TCheckBox* cbGravaSenha = ui::create<ui::TCheckBox>(*this, this, "cbGravaSenha");
    ui::TSpeedButton* B_Confirma = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Confirma");

    // True only after a confirmation with a password that is not blank.
    bool Autenticou = false;

    // The base's show step, then "C&ancelar" placed after "&Confirmar".
    void FormShow(ui::TComponent* sender);
    // A blank password is refused with "Informe a senha e confirme!" and the focus goes back to it.
    void B_ConfirmaClick(ui::TComponent* sender);
    // Cancels: Autenticou becomes false and the dialog closes.
    void B_SairClick(ui::TComponent* sender);

private:
    // Each control's place, the labels above their fields and the tab order (the password first).
    void desenha();
};

extern TF_AutenticaSenha* F_AutenticaSenha;

} // namespace forms
