// The document e-mail dialog: one produced shipping document sent as the attachment of one e-mail,
// from the current database user's employee address through the order company's mail server.
#pragma once

#include "forms/base/C_Filter5.h"
#include "platform/data/Query.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <string>

namespace mail {
class VentrelLibrary;
}

namespace exportorders {

class TF_OrdemVendaExportacaoDocumentosEmail
    : public ui::Derive<"TF_OrdemVendaExportacaoDocumentosEmail", forms::TFilter5> {
public:
    TF_OrdemVendaExportacaoDocumentosEmail();
    ~TF_OrdemVendaExportacaoDocumentosEmail() override;

    // The company's mail server and the sending employee (ConsultasDocumentosEmail.h).
    std::unique_ptr<data::TQuery> Q_Dados_Empresa = std::make_unique<data::TQuery>("Q_Dados_Empresa");

    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, this, "Label1");
    // The recipient; typed letters become lower case.
    ui::TEdit* Edit1 = ui::create<ui::TEdit>(*this, this, "Edit1");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, this, "Label2");
    ui::TEdit* Edit2 = ui::create<ui::TEdit>(*this, this, "Edit2");
    ui::TLabel* Label3 = ui::create<ui::TLabel>(*this, this, "Label3");
    ui::TMemo* Memo1 = ui::create<ui::TMemo>(*this, this, "Memo1");

    // The full name of the attachment file; set by the caller before the dialog is shown.
    std::string arquivo;
    // The subject and body as sent.
    std::string assunto;
    std::string Corpo;
    // The password of the sending account while a send runs (wiped when it ends), and whether it is
    // to be remembered.
    std::string Senha;
    bool GravaSenha = false;
    // True once the mail library reported the e-mail sent; the caller reads it after the modal run.
    bool Enviou = false;

    // Reopens Q_Dados_Empresa for the order list's current company and clears the body.
    void FormShow(ui::TComponent* sender);
    // The base's OK step (the dialog closes when this ends), then one send: with server authentication
    // the password dialog asks (preset with the remembered password) and the choice is stored on the
    // employee's entity after a send; without it the send gets no password and nothing is stored. A
    // failure shows "Problemas no envio do e-mail..." once and ends silently; a send that succeeded is
    // reported as sent even when storing the password fails, which gets its own warning.
    void SpeedButton2Click(ui::TComponent* sender);

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();

private:
    // Asks the password; false when the user did not confirm one.
    bool PedeSenha();
    // The choice of remembering the password, written at once; false (nothing stored) on failure.
    bool GravaSenhaEntidade(const mail::VentrelLibrary& ventrel);
    [[noreturn]] void FalhaEnvio();
};

} // namespace exportorders
