// Sending through the mail library to a real SMTP server: what arrives, and what is refused.
#include "tests/mail/MailServer.h"

#include "mail/VentrelAbi.h"
#include "mail/VentrelBinding.h"

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using mailtest::ServerMode;
using mailtest::SmtpTestServer;

class MailSend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new testfiles::TempFolder("orvalis-mail-certs-");
        certs = new mailtest::TestCertificates(folder->path().string());
    }
    static void TearDownTestSuite() {
        delete certs;
        delete folder;
    }
    void SetUp() override { ::setenv("ORVALIS_MAIL_CA_FILE", certs->caFile.c_str(), 1); }
    void TearDown() override { ::unsetenv("ORVALIS_MAIL_CA_FILE"); }

    static mail::MailSend mailTo(const SmtpTestServer& server) {
        mail::MailSend m;
        m.hostSmtp = "127.0.0.1";
        m.portSmtp = server.port();
        m.userSmtp = "vendas@frigorifico.test";
        m.passwordSmtp = "s3nh@";
        m.sender = "vendas@frigorifico.test";
        m.recipient = "cliente@importador.test";
        m.subject = "Documents";
        m.body = "Body";
        return m;
    }

    static testfiles::TempFolder* folder;
    static mailtest::TestCertificates* certs;
};

testfiles::TempFolder* MailSend::folder = nullptr;
mailtest::TestCertificates* MailSend::certs = nullptr;

TEST_F(MailSend, StartTlsWithLoginDeliversHeadersBodyAndAttachment) {
    SmtpTestServer server(ServerMode::StartTls, certs->serverCert, certs->serverKey,
                          "vendas@frigorifico.test", "s3nh@");
    ASSERT_TRUE(server.started());
    // Bytes an SMTP session must carry untouched: NUL, a line holding only a dot, a bare CR.
    const std::string bytes = std::string("%PDF\0\r\n.\r\n\rend", 15);
    const std::string file = folder->file("Certificado nº 7.pdf");
    std::ofstream(file, std::ios::binary) << bytes;
    mail::MailSend m = mailTo(server);
    m.authenticate = 1;
    m.subject = "Certificado de exportação nº 7 — lote ção";
    m.attachment = file;
    m.body = "Segue o certificado.\nAtenciosamente, João";

    const mail::MailResult result = mailtest::ventrel().send(m);
    ASSERT_TRUE(result.sent()) << result.error;
    ASSERT_EQ(server.received(), 1);
    EXPECT_EQ(server.envelope(1), "from vendas@frigorifico.test\nto cliente@importador.test\n"
                                  "login vendas@frigorifico.test\ntls 1\n");
    const std::string text = server.message(1);
    EXPECT_NE(text.find("\r\nFrom: <vendas@frigorifico.test>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nTo: <cliente@importador.test>\r\n"), std::string::npos) << text;
    const std::size_t subject = text.find("Subject: =?UTF-8?B?");
    ASSERT_NE(subject, std::string::npos) << text;
    std::string decodedSubject;
    for (std::size_t at = subject;
         (at = text.find("=?UTF-8?B?", at)) != std::string::npos && at < text.find("MIME-Version"); at += 10)
        decodedSubject += mailtest::decodeBase64(text.substr(at + 10, text.find("?=", at + 10) - at - 10));
    EXPECT_EQ(decodedSubject, m.subject);
    EXPECT_EQ(mailtest::decodedPart(text, "Content-Type: text/plain; charset=UTF-8"), m.body);
    EXPECT_NE(text.find("filename*=UTF-8''Certificado%20n%C2%BA%207.pdf"), std::string::npos) << text;
    EXPECT_EQ(mailtest::decodedPart(text, "Content-Disposition: attachment"), bytes);
}

TEST_F(MailSend, WithoutLoginOrAttachmentSendsOneTextPart) {
    SmtpTestServer server(ServerMode::Plain, "", "");
    ASSERT_TRUE(server.started());
    mail::MailSend m = mailTo(server);
    m.contentType = "text/html";
    m.body = "<p>Olá</p>";
    m.senderName = "Vendas \"Exportação\"";

    const mail::MailResult result = mailtest::ventrel().send(m);
    ASSERT_TRUE(result.sent()) << result.error;
    ASSERT_EQ(server.received(), 1);
    EXPECT_NE(server.envelope(1).find("login \n"), std::string::npos);
    const std::string text = server.message(1);
    EXPECT_EQ(text.find("multipart"), std::string::npos) << text;
    EXPECT_NE(text.find("From: =?UTF-8?B?"), std::string::npos) << text;
    EXPECT_EQ(mailtest::decodedPart(text, "Content-Type: text/html; charset=UTF-8"), m.body);
}

TEST_F(MailSend, ImplicitTlsOnPort465) {
    SmtpTestServer server(ServerMode::Implicit, certs->serverCert, certs->serverKey,
                          "vendas@frigorifico.test", "s3nh@", 465);
    if (!server.started()) GTEST_SKIP() << "port 465 is taken on this machine";
    mail::MailSend m = mailTo(server);
    m.authenticate = 1;
    m.secure = 1;
    const mail::MailResult result = mailtest::ventrel().send(m);
    ASSERT_TRUE(result.sent()) << result.error;
    ASSERT_EQ(server.received(), 1);
    EXPECT_NE(server.envelope(1).find("login vendas@frigorifico.test\n"), std::string::npos);
}

// A subject of pure ASCII longer than a header line may be (998 octets) is folded at its blanks, or
// sent as encoded words when it has none; unfolded or decoded, it reads as it was written.
TEST_F(MailSend, LongAsciiSubjectsKeepEveryLineWithinTheLimit) {
    std::string words;
    while (words.size() < 1500)
        words += "Fatura EX-2024/017  container ";
    const std::pair<const char*, std::string> subjects[] = {{"words", words},
                                                            {"one word", std::string(1200, 'x')}};
    for (const auto& [name, subject] : subjects) {
        SCOPED_TRACE(name);
        SmtpTestServer server(ServerMode::Plain, "", "");
        ASSERT_TRUE(server.started());
        mail::MailSend m = mailTo(server);
        m.subject = subject;
        const mail::MailResult result = mailtest::ventrel().send(m);
        ASSERT_TRUE(result.sent()) << result.error;
        ASSERT_EQ(server.received(), 1);
        const std::string text = server.message(1);
        for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
            end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            EXPECT_LE(end - at, 998u) << text.substr(at, 60);
        }
        const std::size_t begin = text.find("\r\nSubject: ") + 11;
        const std::string header = text.substr(begin, text.find("\r\nMIME-Version") - begin);
        std::string unfolded;
        for (std::size_t at = 0; at < header.size(); ++at)
            if (header.compare(at, 2, "\r\n") == 0)
                ++at;
            else
                unfolded += header[at];
        if (unfolded.starts_with("=?UTF-8?B?")) {
            std::string decoded;
            for (std::size_t at = 0; (at = header.find("=?UTF-8?B?", at)) != std::string::npos; at += 10)
                decoded +=
                    mailtest::decodeBase64(header.substr(at + 10, header.find("?=", at + 10) - at - 10));
            unfolded = decoded;
        }
        EXPECT_EQ(unfolded, subject);
    }
}

// The call with the short strings of the original interface still sends; a caller cuts its texts to
// 255 bytes.
TEST_F(MailSend, ShortStringCallDelivers) {
    SmtpTestServer server(ServerMode::Plain, "", "");
    ASSERT_TRUE(server.started());
    void* library = ::dlopen(ORVALIS_VENTREL_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(library, nullptr);
    const auto enviar = reinterpret_cast<decltype(&::Enviar)>(::dlsym(library, "Enviar"));
    ASSERT_NE(enviar, nullptr);
    const auto curta = [](const std::string& text) {
        VentrelShortString s{};
        s.length = static_cast<unsigned char>(text.size());
        std::copy(text.begin(), text.end(), s.text);
        return s;
    };
    const VentrelShortString vazio = curta(""), host = curta("127.0.0.1"),
                             de = curta("vendas@frigorifico.test"), para = curta("cliente@importador.test"),
                             assunto = curta("Documentos nº 7"), tipo = curta("text/plain");
    const int result = enviar(&vazio, 0, &vazio, &vazio, &host, server.port(), &de, &vazio, &de, &vazio,
                              &para, &assunto, &vazio, L"Corpo ção", 0, 0, &tipo, 0, 1);
    ::dlclose(library);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(server.received(), 1);
    EXPECT_EQ(mailtest::decodedPart(server.message(1), "Content-Type: text/plain; charset=UTF-8"),
              "Corpo ção");
}

struct Refusal {
    const char* name;
    ServerMode mode;
    bool otherName; // the server shows the certificate made for another host name
    bool trustAuthority;
    void (*change)(mail::MailSend&);
    const char* error;
    bool loginReachesServer = false;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class MailRefusal : public MailSend, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MailRefusal, NothingIsDelivered) {
    const Refusal& r = GetParam();
    const std::string& cert = r.otherName ? certs->otherNameCert : certs->serverCert;
    const std::string& key = r.otherName ? certs->otherNameKey : certs->serverKey;
    SmtpTestServer server(r.mode, cert, key, "vendas@frigorifico.test", "s3nh@");
    ASSERT_TRUE(server.started());
    if (!r.trustAuthority) ::unsetenv("ORVALIS_MAIL_CA_FILE");
    mail::MailSend m = mailTo(server);
    m.authenticate = 1;
    r.change(m);

    const mail::MailResult result = mailtest::ventrel().send(m);
    EXPECT_EQ(result.result, 0);
    EXPECT_NE(result.error.find(r.error), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find("s3nh@"), std::string::npos);
    EXPECT_EQ(server.received(), 0);
    if (!r.loginReachesServer) {
        EXPECT_EQ(server.loginAttempts(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailRefusal,
    ::testing::Values(Refusal{"LineFeedInRecipient", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.recipient = "a@b.test\nRCPT TO:<x@y.test>"; },
                              "recipient"},
                      Refusal{"CarriageReturnInSender", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.sender = "a@b.test\r"; }, "sender"},
                      Refusal{"LineBreakInSubject", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.subject = "Docs\r\nBcc: x@y.test"; }, "subject"},
                      Refusal{"SecondAddressInRecipient", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.recipient = "a@b.test> NOTIFY=NEVER"; }, "recipient"},
                      Refusal{"LoginOverPlainConnection", ServerMode::Plain, false, true,
                              [](mail::MailSend&) {}, "not sent"},
                      Refusal{"UntrustedCertificate", ServerMode::StartTls, false, false,
                              [](mail::MailSend&) {}, "not sent"},
                      Refusal{"CertificateForAnotherName", ServerMode::StartTls, true, true,
                              [](mail::MailSend&) {}, "not sent"},
                      Refusal{"WrongPassword", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.passwordSmtp = "errada"; }, "not sent", true},
                      Refusal{"MissingAttachment", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.attachment = "/nonexistent/doc.pdf"; }, "attachment"},
                      Refusal{"HostThatChangesTheUrl", ServerMode::StartTls, false, true,
                              [](mail::MailSend& m) { m.hostSmtp = "127.0.0.1/x?"; }, "host name"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(MailLoader, ShortStringsAreCutTo255BytesAtACharacterBoundary) {
    EXPECT_EQ(mail::shortStringText(std::string(300, 'a')), std::string(255, 'a'));
    EXPECT_EQ(mail::shortStringText(std::string(255, 'a')), std::string(255, 'a'));
    // "ç" is two bytes; one starting at byte 254 would be split, so it goes whole.
    EXPECT_EQ(mail::shortStringText(std::string(254, 'a') + "çx"), std::string(254, 'a'));
}

TEST(MailLoader, MissingLibraryIsNamed) {
    try {
        mail::VentrelLibrary missing("/nonexistent/libVentrel.so");
        FAIL() << "loaded";
    } catch (const rtl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libVentrel.so"), std::string::npos) << e.what();
    }
}

// A plug-in starts without its mail library: binding keeps the reason, which each use raises.
TEST(MailLoader, AMissingLibraryIsBoundAsItsReason) {
    EXPECT_NO_THROW(mail::BindVentrel("/nonexistent/libVentrel.so"));
    try {
        mail::BoundVentrel();
        FAIL() << "bound";
    } catch (const rtl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libVentrel.so"), std::string::npos) << e.what();
    }
    mail::BindVentrel(ORVALIS_VENTREL_PATH);
    EXPECT_EQ(mail::BoundVentrel().encrypt(""), "");
}

} // namespace
