// The document e-mail dialog.
#include "export/documents/U_OrdemVendaExportacaoDocumentosEmail.h"

#include "export/documents/ConsultasDocumentosEmail.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "forms/base/U_AutenticaSenha.h"
#include "mail/VentrelBinding.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace exportorders {

namespace {

// Overwrites a password copy before its memory is given back.
void emailApagaSenha(std::string& senha) {
    // Overwriting comes first because clear() only sets the length to zero; after it, the range
    // would be empty and nothing would be overwritten.
    std::fill(senha.begin(), senha.end(), '\0');
    senha.clear();
}

// Wipes the passwords a send holds, however the send ends.
struct EmailSenhasApagadas {
    // Both members are references, so the guard must be destroyed before the objects they name.
    std::string& senha;
    mail::MailSend& envio;
    ~EmailSenhasApagadas() {
        emailApagaSenha(senha);
        emailApagaSenha(envio.passwordPop3);
        emailApagaSenha(envio.passwordSmtp);
    }
};

} // namespace

// Gives the company query its SQL but does not open it: the company is only known when the dialog
// shows, and FormShow binds it then.
TF_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail() {
    setName("F_OrdemVendaExportacaoDocumentosEmail");
    setCaption("Detalhes  do E-Mail");
    Q_Dados_Empresa->setDatabaseName("Data_Base");
    Q_Dados_Empresa->SQL().setText(SelectDadosEmpresaEmail());
    Label1->setCaption("Destinatário");
    Edit1->setCharCase(ui::TEditCharCase::ecLowerCase);
    Label1->setFocusControl(Edit1);
    Label2->setCaption("Assunto");
    Label2->setFocusControl(Edit2);
    Label3->setCaption("Corpo");
    Label3->setFocusControl(Memo1);
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    desenha();
}

TF_OrdemVendaExportacaoDocumentosEmail::~TF_OrdemVendaExportacaoDocumentosEmail() {
    // Senha is a public field, so it is wiped here too, whatever was put in it outside a send.
    emailApagaSenha(Senha);
}

void TF_OrdemVendaExportacaoDocumentosEmail::FormShow(ui::TComponent*) {
    data::TQuery& dados = *Q_Dados_Empresa;
    dados.Close();
    // Stays unassigned when the order list or its company query is not open; the query is then
    // opened with that value.
    rtl::Variant empresa;
    if (F_OrdemVendaExportacao != nullptr && F_OrdemVendaExportacao->Q_Empresa->Active())
        empresa = F_OrdemVendaExportacao->Q_Empresa->FieldValues("CODIGO_EMPRESA");
    dados.ParamByName("CODIGO_EMPRESA").setValue(empresa);
    dados.Open();
    Memo1->setText("");
}

void TF_OrdemVendaExportacaoDocumentosEmail::SpeedButton2Click(ui::TComponent* sender) {
    TFilter5::SpeedButton2Click(sender);
    const mail::VentrelLibrary* ventrel = nullptr;
    bool autentica = false;
    mail::MailSend envio;
    // Declared after envio, so it runs before envio is destroyed. It acts only when the method
    // ends, which leaves Senha usable for GravaSenhaEntidade after the send, and it also runs when
    // FalhaEnvio leaves by exception.
    const EmailSenhasApagadas apaga{Senha, envio};
    bool enviado = false;
    try {
        // Bound inside the try, so a standard exception raised here ends in the same failure
        // message as a refused send.
        ventrel = &mail::BoundVentrel();
        data::TQuery& dados = *Q_Dados_Empresa;
        autentica = dados.FieldByName("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1;
        GravaSenha = dados.FieldByName("GRAVAR_SENHA_AUTENTICACAO").AsInteger() == 1;
        if (autentica) {
            // A remembered password that no longer deciphers (another installation's key) is asked
            // again rather than refusing the send.
            try {
                Senha = ventrel->decrypt(dados.FieldByName("SENHA_AUTENTICACAO").AsString());
            } catch (const rtl::Error&) {
                // Leaves Senha empty, so PedeSenha opens with no preset password while the
                // remember box keeps its stored state.
                emailApagaSenha(Senha);
            }
            if (!PedeSenha()) throw rtl::Abort(); // not confirmed: the send fails
        } else {
            GravaSenha = false;
        }
        assunto = Edit2->text();
        Corpo = Memo1->text();
        // One address serves as the POP3 user, the SMTP user and the sender.
        const std::string remetente = dados.FieldByName("E_MAIL_FUNCIONARIO").AsString();
        envio.hostPop3 = dados.FieldByName("HOST_POP3").AsString();
        envio.portPop3 = dados.FieldByName("PORTA_POP3").AsInteger();
        envio.userPop3 = remetente;
        envio.hostSmtp = dados.FieldByName("HOST_SMTP").AsString();
        envio.portSmtp = dados.FieldByName("PORTA_SMTP").AsInteger();
        envio.userSmtp = remetente;
        // The password goes only to a server that asks for a login.
        if (autentica) {
            envio.passwordPop3 = Senha;
            envio.passwordSmtp = Senha;
        }
        envio.sender = remetente;
        envio.recipient = Edit1->text();
        envio.subject = assunto;
        envio.attachment = arquivo;
        envio.body = Corpo;
        envio.authenticate = autentica ? 1 : 0;
        envio.secure = dados.FieldByName("POSSUI_CONEXAO_SEGURA_SSL").AsInteger();
        envio.contentType = "text/plain";
        envio.reserved1 = 0;
        envio.reserved2 = 1;
        enviado = ventrel->send(envio).sent();
    } catch (const std::exception&) {
        enviado = false;
    }
    // Called outside the try, so the abort it raises is not caught above and the message appears
    // once. Everything below relies on it not returning: past this point the mail was sent and
    // ventrel is not null.
    if (!enviado) FalhaEnvio();
    // Set before the password is stored, so a failure there cannot make the caller take the mail
    // as unsent.
    Enviou = true;
    // Without server authentication the remembered password is no business of this send.
    const bool gravou = !autentica || GravaSenhaEntidade(*ventrel);
    requireApplication().messageDlg("E-mail enviado com sucesso...", ui::TMsgDlgType::mtInformation,
                                    ui::mbOKOnly);
    if (!gravou)
        requireApplication().messageDlg("O e-mail foi enviado, mas a escolha de lembrar a senha não pôde ser "
                                        "gravada; a senha guardada continua a mesma.",
                                        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
}

// Runs the password dialog modally and copies its answers into Senha and GravaSenha only after
// confirmation. The form is released on each way out by the local guard, which empties the
// password box first.
bool TF_OrdemVendaExportacaoDocumentosEmail::PedeSenha() {
    ui::TApplication& application = requireApplication();
    forms::TF_AutenticaSenha* senha = ui::createForm<forms::TF_AutenticaSenha>(application);
    struct Libera {
        forms::TF_AutenticaSenha* dialogo;
        ~Libera() {
            std::string digitada = dialogo->edtSenha->text();
            emailApagaSenha(digitada);
            dialogo->edtSenha->setText("");
            ui::freeComponent(dialogo);
        }
    } libera{senha};
    senha->edtEmail->setText(Q_Dados_Empresa->FieldByName("E_MAIL_FUNCIONARIO").AsString());
    senha->cbGravaSenha->setChecked(GravaSenha);
    // The stored password is shown only if it was marked to be remembered; otherwise the box is
    // not preset.
    if (GravaSenha) senha->edtSenha->setText(Senha);
    // Reset before showing, so closing the dialog without confirming counts as a refusal.
    senha->Autenticou = false;
    senha->showModal();
    if (!senha->Autenticou) return false;
    GravaSenha = senha->cbGravaSenha->checked();
    Senha = senha->edtSenha->text();
    return true;
}

// Runs after the mail has gone, so errors become false instead of an exception; the caller turns
// that into a warning and still reports the send as done.
bool TF_OrdemVendaExportacaoDocumentosEmail::GravaSenhaEntidade(const mail::VentrelLibrary& ventrel) {
    try {
        data::TQuery grava("Q_GravaSenhaEmail");
        grava.setDatabaseName("Data_Base");
        grava.SQL().setText(UpdateSenhaEmail());
        // Password and flag are written by the same statement, so they change together. With the
        // box unticked nothing is encrypted and the flag is stored as 0.
        grava.ParamByName("senha_autenticacao_mail").setAsString(GravaSenha ? ventrel.encrypt(Senha) : "");
        grava.ParamByName("gravar_senha_autenticacao_mail").setAsInteger(GravaSenha ? 1 : 0);
        grava.ParamByName("id_entidade").setValue(Q_Dados_Empresa->FieldValues("ID_ENTIDADE"));
        grava.ExecSQL();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Shows the message before aborting, because the abort itself is silent and ends the click
// handler.
void TF_OrdemVendaExportacaoDocumentosEmail::FalhaEnvio() {
    requireApplication().messageDlg("Problemas no envio do e-mail...", ui::TMsgDlgType::mtError,
                                    ui::mbOKOnly);
    rtl::abort();
}

} // namespace exportorders
