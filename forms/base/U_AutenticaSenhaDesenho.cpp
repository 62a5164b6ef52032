// The design of the e-mail password dialog: the account, the password under it and the remember box,
// each label above its field; the password first in the tab order.
#include "forms/base/U_AutenticaSenha.h"

#include "platform/ui/Design.h"

namespace forms {

void TF_AutenticaSenha::desenha() {
    setBounds(0, 0, 330, 170);
    ui::applyDesign({
        {edtSenha, 12, 104, 300, 21},
        {cbGravaSenha, 12, 134, 140, 17},
        {Label1, 12, 45, 300, 15},
        {edtEmail, 12, 62, 300, 21},
        {Label2, 12, 87, 300, 15},
        {B_Confirma, 0, 0, 70, 26},
    });
}

} // namespace forms
