// The e-mail password dialog: a blank password is refused, any other is handed back as typed, and
// cancelling leaves Autenticou false.
#include "forms/base/U_AutenticaSenha.h"

#include "platform/ui/Design.h"
#include "tests/ui/UiFixture.h"

namespace {

class PasswordDialog : public uitest::AppFixture {
protected:
    forms::TF_AutenticaSenha* dialog = app.createForm(forms::F_AutenticaSenha);
    PasswordDialog() { dialog->edtEmail->setText("vendas@alvorada.com.br"); }
    ~PasswordDialog() override { ui::freeComponent(dialog); }

    // Types into the password (focused when the dialog shows), presses the buttons, reads the result;
    // `refused`: the first confirmation is refused with its box.
    std::string run(const std::string& typed, const std::vector<ui::TControl*>& presses, bool preset,
                    bool refused) {
        dialog->Autenticou = preset;
        script.window("TF_AutenticaSenha", [=, this](ui::TCustomForm& form) {
            form.typeText(typed);
            for (ui::TControl* control : presses)
                form.clickControl(*control);
        });
        if (refused) script.box(ui::BoxKind::Information, "Informe a senha e confirme!");
        dialog->showModal();
        script.verifyDone();
        return std::string(dialog->Autenticou ? "sim" : "não") + "|" + dialog->edtSenha->text();
    }
};

TEST_F(PasswordDialog, ABlankPasswordIsRefusedAndTheFocusGoesBackToIt) {
    EXPECT_EQ(run("   ", {dialog->B_Confirma, dialog->cbGravaSenha, dialog->B_Sair}, false, true), "não|   ");
    EXPECT_EQ(dialog->focusedControl(), nullptr); // the dialog is hidden now
    EXPECT_TRUE(dialog->cbGravaSenha->checked());
}

TEST_F(PasswordDialog, APasswordWithALeadingBlankIsAcceptedAsTyped) {
    EXPECT_EQ(run(" s3nha", {dialog->B_Confirma}, false, false), "sim| s3nha");
}

TEST_F(PasswordDialog, CancellingAfterARefusalLeavesAutenticouFalse) {
    EXPECT_EQ(run("", {dialog->B_Confirma, dialog->B_Sair}, true, true), "não|");
}

TEST_F(PasswordDialog, ClosingOtherwiseLeavesAutenticouAsTheCallerSetIt) {
    dialog->Autenticou = true;
    script.window("TF_AutenticaSenha", [](ui::TCustomForm& form) { form.close(); });
    dialog->showModal();
    EXPECT_TRUE(dialog->Autenticou);
}

TEST_F(PasswordDialog, ShowsTheAccountDisabledThePasswordMaskedAndCancelAfterConfirm) {
    std::string shown;
    script.window("TF_AutenticaSenha", [&](ui::TCustomForm& form) {
        form.typeText("abc");
        shown = form.describe();
        form.sendKey(ui::VK_ESCAPE); // "&Sair" of the menu presses C&ancelar
    });
    dialog->Autenticou = true;
    dialog->showModal();
    EXPECT_FALSE(dialog->Autenticou);
    EXPECT_EQ(dialog->B_Sair->left(), 70);
    EXPECT_NE(shown.find("TEdit edtEmail \"vendas@alvorada.com.br\" [disabled]"), std::string::npos) << shown;
    EXPECT_NE(shown.find("TEdit edtSenha \"***\" [focused]"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"C&ancelar\""), std::string::npos) << shown;
}

// The password first, then the remember box, the disabled account never; each edit named by its label.
TEST_F(PasswordDialog, TabGoesFromThePasswordToTheRememberBoxAndTheLabelsNameTheEdits) {
    std::vector<std::string> visited;
    script.window("TF_AutenticaSenha", [&](ui::TCustomForm& form) {
        for (int i = 0; i < 3; ++i) {
            visited.push_back(form.focusedControl()->name());
            form.sendKey(ui::VK_TAB);
        }
        form.close();
    });
    dialog->showModal();
    EXPECT_EQ(visited, (std::vector<std::string>{"edtSenha", "cbGravaSenha", "edtSenha"}));
    for (auto [edit, caption] : {std::pair<ui::TControl*, const char*>{dialog->edtEmail, "Email"},
                                 std::pair<ui::TControl*, const char*>{dialog->edtSenha, "Senha"}}) {
        const ui::TCustomLabel* label = ui::labelOf(*edit);
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_EQ(label->caption(), caption);
    }
}

} // namespace
