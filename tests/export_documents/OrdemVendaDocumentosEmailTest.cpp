// The document e-mail dialog against a real SMTP server: what is sent and from where, when the password
// is asked, passed and remembered, and that a failure shows one box and stores nothing.
#include "export/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "tests/export_orders/OrdemVendaFixture.h"
#include "tests/mail/MailServer.h"

#include "forms/base/U_AutenticaSenha.h"
#include "mail/VentrelBinding.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using exportorders::TF_OrdemVendaExportacaoDocumentosEmail;
using mailtest::ServerMode;
using mailtest::SmtpTestServer;

constexpr const char* kRemetente = "vendas@frigorifico.test";
constexpr const char* kSenha = "s3nh@";

// The password dialog as the user leaves it; `confirma` false presses "C&ancelar".
struct RespostaSenha {
    bool marca = true;
    std::string senha = kSenha;
    bool confirma = true;
};

class DocumentosEmail : public orderstest::OrdemVendaFixture {
protected:
    static void SetUpTestSuite() {
        pastaCertificados = new testfiles::TempFolder("orvalis-email-certs-");
        certificados = new mailtest::TestCertificates(pastaCertificados->path().string());
    }
    static void TearDownTestSuite() {
        delete certificados;
        delete pastaCertificados;
    }

    DocumentosEmail() {
        ::setenv("XDG_CONFIG_HOME", pasta.path().c_str(), 1);
        ::setenv("ORVALIS_MAIL_CA_FILE", certificados->caFile.c_str(), 1);
        mail::BindVentrel(ORVALIS_VENTREL_PATH);
        exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, E_MAIL) VALUES (500, 'Vendas', '" +
             std::string(kRemetente) + "')");
        exec("INSERT INTO NOVRA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, SITUACAO, ID_ENTIDADE) "
             "VALUES (1, 'Ana', 'NOVRA', 'A', 500)");
        abre();
        exportorders::F_OrdemVendaExportacao = lista;
        anexo = pasta.file("Certificado.pdf");
        std::ofstream(anexo, std::ios::binary) << "%PDF-1.4 certificado";
    }
    ~DocumentosEmail() override {
        exportorders::F_OrdemVendaExportacao = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("ORVALIS_MAIL_CA_FILE");
    }

    // Company 1 sends through `server`; `autentica` is its server-authentication flag.
    void servidor(const SmtpTestServer& server, bool autentica) {
        exec("UPDATE NOVRA_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = " + std::to_string(server.port()) +
             ", POP3 = 110, POSSUI_CONEXAO_SEGURA_SSL = 0, UTILIZA_AUTENTICACAO_SERVIDOR = " +
             (autentica ? "1" : "0") + " WHERE CODIGO_EMPRESA = 1");
    }
    // The employee's remembered password, enciphered as the library does, and its flag.
    void lembrada(const std::string& senha, int grava) {
        const std::string cifrada = mailtest::ventrel().encrypt(senha);
        exec("UPDATE NOVRA_VEN.ENTIDADE SET SENHA_AUTENTICACAO_MAIL = '" + cifrada +
             "', GRAVAR_SENHA_AUTENTICACAO_MAIL = " + std::to_string(grava) + " WHERE ID_ENTIDADE = 500");
    }
    // The stored password deciphered and the flag: "s3nh@|1", "~|0" (null).
    std::string guardada() {
        const std::string cifrada = valor("SELECT SENHA_AUTENTICACAO_MAIL FROM NOVRA_VEN.ENTIDADE");
        return (cifrada == "~" ? cifrada : mailtest::ventrel().decrypt(cifrada)) + "|" +
               valor("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL FROM NOVRA_VEN.ENTIDADE");
    }

    // Shows the dialog for the attachment, types the recipient as a person and presses "&OK"; with a
    // `resposta` the password dialog is expected and answered; then the boxes of `caixas`, in order.
    // What the dialog ends with: Enviou.
    bool envia(const std::string& destinatario, const std::string& assunto,
               const std::vector<std::pair<ui::BoxKind, std::string>>& caixas,
               const std::optional<RespostaSenha>& resposta = std::nullopt,
               const std::string& arquivo = std::string()) {
        auto* dialogo = ui::createForm<TF_OrdemVendaExportacaoDocumentosEmail>(app);
        dialogo->arquivo = arquivo.empty() ? anexo : arquivo;
        script.window("TF_OrdemVendaExportacaoDocumentosEmail", [&](ui::TCustomForm& form) {
            auto& d = static_cast<TF_OrdemVendaExportacaoDocumentosEmail&>(form);
            d.clickControl(*d.Edit1);
            d.typeText(destinatario);
            d.Edit2->setText(assunto);
            d.Memo1->setLinesText("Segue o certificado.\nAtenciosamente");
            d.clickControl(*d.SpeedButton2);
        });
        if (resposta)
            script.window("TF_AutenticaSenha", [this, resposta](ui::TCustomForm& form) {
                auto& s = static_cast<forms::TF_AutenticaSenha&>(form);
                preenchida = s.edtEmail->text() + "|" + (s.cbGravaSenha->checked() ? "marcada" : "não") +
                             "|" + s.edtSenha->text();
                if (!resposta->confirma) {
                    s.clickControl(*s.B_Sair);
                } else {
                    s.cbGravaSenha->setChecked(resposta->marca);
                    s.edtSenha->setText(resposta->senha);
                    s.clickControl(*s.B_Confirma);
                }
            });
        for (const auto& [tipo, texto] : caixas)
            script.box(tipo, texto);
        dialogo->showModal();
        script.verifyDone();
        const bool enviou = dialogo->Enviou;
        ui::freeComponent(dialogo);
        return enviou;
    }

    static testfiles::TempFolder* pastaCertificados;
    static mailtest::TestCertificates* certificados;
    testfiles::TempFolder pasta{"orvalis-email-"};
    std::string anexo;
    std::string preenchida; // what the password dialog showed: account|box|password
    const std::pair<ui::BoxKind, std::string> enviado{ui::BoxKind::Information,
                                                      "E-mail enviado com sucesso..."};
};

testfiles::TempFolder* DocumentosEmail::pastaCertificados = nullptr;
mailtest::TestCertificates* DocumentosEmail::certificados = nullptr;

// Enter takes the clerk through the fields in the order they are filled: recipient, subject, body,
// and from the body (a dialog's memo moves on too) back to the recipient.
TEST_F(DocumentosEmail, EnterGoesThroughTheFieldsInTheOrderTheyAreFilled) {
    auto* dialogo = ui::createForm<TF_OrdemVendaExportacaoDocumentosEmail>(app);
    dialogo->show();
    dialogo->clickControl(*dialogo->Edit1);
    std::vector<std::string> visitados;
    for (int i = 0; i < 4; ++i) {
        visitados.push_back(dialogo->focusedControl()->name());
        dialogo->sendKey(ui::VK_RETURN);
    }
    EXPECT_EQ(visitados, (std::vector<std::string>{"Edit1", "Edit2", "Memo1", "Edit1"}));
    ui::freeComponent(dialogo);
}

// Without server authentication: no password dialog, no login, and the remembered password is left
// as it was (no statement touches it). Long subjects and paths arrive whole.
TEST_F(DocumentosEmail, WithoutAuthenticationSendsWholeTextsAndLeavesTheStoredPasswordAlone) {
    SmtpTestServer server(ServerMode::Plain, "", "");
    ASSERT_TRUE(server.started());
    servidor(server, false);
    lembrada(kSenha, 1);
    std::string assunto;
    while (assunto.size() < 300)
        assunto += "Certificado de exportação nº 7 — ";
    std::filesystem::path longo = pasta.path();
    for (int i = 0; i < 4; ++i)
        longo /= std::string(70, static_cast<char>('a' + i)) + "çã";
    std::filesystem::create_directories(longo);
    const std::string arquivo = (longo / "Documento de embarque.pdf").string();
    ASSERT_GT(arquivo.size(), 255u);
    std::ofstream(arquivo, std::ios::binary) << "%PDF-1.4 embarque";
    const int antes = connection->statementsReceived();

    EXPECT_TRUE(envia("CLIENTE@Importador.TEST", assunto, {enviado}, std::nullopt, arquivo));
    EXPECT_EQ(connection->statementsReceived() - antes, 1); // the dialog's own query only
    EXPECT_EQ(guardada(), "s3nh@|1");
    ASSERT_EQ(server.received(), 1);
    EXPECT_EQ(server.envelope(1),
              "from vendas@frigorifico.test\nto cliente@importador.test\nlogin \ntls 0\n");
    const std::string texto = server.message(1);
    std::string recebido;
    for (std::size_t at = texto.find("Subject: ");
         (at = texto.find("=?UTF-8?B?", at)) < texto.find("MIME-Version"); at += 10)
        recebido += mailtest::decodeBase64(texto.substr(at + 10, texto.find("?=", at + 10) - at - 10));
    EXPECT_EQ(recebido, assunto);
    // The path longer than a short string was read whole: the file arrived.
    EXPECT_NE(texto.find("filename=\"Documento de embarque.pdf\""), std::string::npos) << texto;
    EXPECT_EQ(mailtest::decodedPart(texto, "Content-Disposition: attachment"), "%PDF-1.4 embarque");
    EXPECT_EQ(mailtest::decodedPart(texto, "Content-Type: text/plain; charset=UTF-8"),
              "Segue o certificado.\r\nAtenciosamente");
}

struct CasoSenha {
    const char* nome;
    const char* lembrada; // the remembered password, "" for none
    int grava;            // its flag
    RespostaSenha resposta;
    const char* preenchida; // what the password dialog showed
    const char* guardada;   // what is stored after the send
};

void PrintTo(const CasoSenha& c, std::ostream* os) {
    *os << c.nome;
}

class DocumentosEmailSenha : public DocumentosEmail, public ::testing::WithParamInterface<CasoSenha> {};

// With server authentication the password dialog asks, the send logs in with what it hands back, and
// the choice of remembering it is stored enciphered on the employee's entity.
TEST_P(DocumentosEmailSenha, AsksTheLoginAndStoresTheChoice) {
    const CasoSenha& c = GetParam();
    SmtpTestServer server(ServerMode::StartTls, certificados->serverCert, certificados->serverKey, kRemetente,
                          kSenha);
    ASSERT_TRUE(server.started());
    servidor(server, true);
    if (*c.lembrada != '\0') lembrada(c.lembrada, c.grava);

    EXPECT_TRUE(envia("cliente@importador.test", "Documentos", {enviado}, c.resposta));
    EXPECT_EQ(preenchida, c.preenchida);
    ASSERT_EQ(server.received(), 1);
    EXPECT_NE(server.envelope(1).find("login vendas@frigorifico.test\ntls 1\n"), std::string::npos);
    EXPECT_EQ(guardada(), c.guardada);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE WHERE SENHA_AUTENTICACAO_MAIL LIKE '%s3nh@%'"),
              "0");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentosEmailSenha,
    ::testing::Values(
        CasoSenha{"RememberedAndKept", kSenha, 1, {}, "vendas@frigorifico.test|marcada|s3nh@", "s3nh@|1"},
        CasoSenha{"RememberedThenUnticked",
                  kSenha,
                  1,
                  {false, kSenha, true},
                  "vendas@frigorifico.test|marcada|s3nh@",
                  "~|0"},
        CasoSenha{"TypedAndRemembered", "", 0, {}, "vendas@frigorifico.test|não|", "s3nh@|1"},
        // A password kept while the box was off is not shown.
        CasoSenha{"StoredButNotRemembered",
                  "antiga",
                  0,
                  {false, kSenha, true},
                  "vendas@frigorifico.test|não|",
                  "~|0"}),
    [](const ::testing::TestParamInfo<CasoSenha>& info) { return std::string(info.param.nome); });

struct CasoFalha {
    const char* nome;
    std::optional<RespostaSenha> resposta;
    void (*prepara)(DocumentosEmail&);
    const char* tentativas; // the logins the server saw: one send at most
};

void PrintTo(const CasoFalha& c, std::ostream* os) {
    *os << c.nome;
}

class DocumentosEmailFalha : public DocumentosEmail, public ::testing::WithParamInterface<CasoFalha> {
public:
    void semFuncionario() { exec("DELETE FROM NOVRA_RH.FUNCIONARIO"); }
};

// A send that fails shows "Problemas no envio do e-mail..." once, calls the library at most once, and
// stores nothing.
TEST_P(DocumentosEmailFalha, ShowsOneBoxAndStoresNothing) {
    const CasoFalha& c = GetParam();
    SmtpTestServer server(ServerMode::StartTls, certificados->serverCert, certificados->serverKey, kRemetente,
                          kSenha);
    ASSERT_TRUE(server.started());
    servidor(server, true);
    lembrada(kSenha, 1);
    c.prepara(*this);
    const int antes = connection->statementsReceived();

    EXPECT_FALSE(envia("cliente@importador.test", "Documentos",
                       {{ui::BoxKind::Error, "Problemas no envio do e-mail..."}}, c.resposta));
    EXPECT_EQ(connection->statementsReceived() - antes, 1);
    EXPECT_EQ(server.received(), 0);
    EXPECT_EQ(server.loginAttempts(), c.tentativas);
    EXPECT_EQ(guardada(), "s3nh@|1");
    EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentosEmailFalha,
    ::testing::Values(
        CasoFalha{"WrongPassword", RespostaSenha{true, "errada", true}, [](DocumentosEmail&) {}, "PLAIN\n"},
        CasoFalha{"PasswordNotConfirmed", RespostaSenha{true, kSenha, false}, [](DocumentosEmail&) {}, ""},
        CasoFalha{"LibraryMissing", std::nullopt,
                  [](DocumentosEmail&) { mail::BindVentrel("/nonexistent/libVentrel.so"); }, ""},
        // The user has no employee: every value is empty and the library refuses.
        CasoFalha{"NoEmployee", std::nullopt,
                  [](DocumentosEmail& t) { static_cast<DocumentosEmailFalha&>(t).semFuncionario(); }, ""}),
    [](const ::testing::TestParamInfo<CasoFalha>& info) { return std::string(info.param.nome); });

// The e-mail went: it is reported as sent even when the password cannot be stored, which gets its own
// warning and leaves the stored one as it was; the next send stores it.
TEST_F(DocumentosEmail, AFailedStoreAfterASendWarnsAndTheNextSendStores) {
    SmtpTestServer server(ServerMode::StartTls, certificados->serverCert, certificados->serverKey, kRemetente,
                          kSenha);
    ASSERT_TRUE(server.started());
    servidor(server, true);
    connection->failStatementContaining("UPDATE /*PRG# 7522*/");
    const std::pair<ui::BoxKind, std::string> aviso{
        ui::BoxKind::Warning,
        "O e-mail foi enviado, mas a escolha de lembrar a senha não pôde ser gravada; a "
        "senha guardada continua a mesma."};

    EXPECT_TRUE(envia("cliente@importador.test", "Documentos", {enviado, aviso}, RespostaSenha{}));
    EXPECT_EQ(server.received(), 1);
    EXPECT_EQ(guardada(), "~|~");

    connection->clearStatementFailure();
    EXPECT_TRUE(envia("cliente@importador.test", "Documentos", {enviado}, RespostaSenha{}));
    EXPECT_EQ(server.received(), 2);
    EXPECT_EQ(guardada(), "s3nh@|1");
}

} // namespace
