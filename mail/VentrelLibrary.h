// The mail library libVentrel.so opened by name, and its calls with the system's own types.
#pragma once

#include <string>

namespace mail {

// What one e-mail is sent with; the texts in UTF-8, each passed whole (a text holding a NUL ends there).
struct MailSend {
    std::string hostPop3;
    int portPop3 = 0;
    std::string userPop3;
    std::string passwordPop3;
    std::string hostSmtp;
    int portSmtp = 0;
    std::string userSmtp;
    std::string passwordSmtp;
    std::string sender;
    std::string senderName;
    std::string recipient;
    std::string subject;
    std::string attachment;
    std::string body;
    int authenticate = 0;
    int secure = 0;
    std::string contentType = "text/plain";
    int reserved1 = 0;
    int reserved2 = 1;
};

// The result of one send: `result` is the library's (1 when sent); `error` why it was not sent.
struct MailResult {
    int result = 0;
    std::string error;
    bool sent() const { return result == 1; }
};

class VentrelLibrary {
public:
    // Opens the library: a name with a folder as it is; a bare name first in the folder of the library
    // holding this code, then where the dynamic loader looks. Raises rtl::Error naming the library when
    // it cannot be loaded or lacks one of its calls.
    explicit VentrelLibrary(const std::string& name = "libVentrel.so");
    ~VentrelLibrary();
    VentrelLibrary(const VentrelLibrary&) = delete;
    VentrelLibrary& operator=(const VentrelLibrary&) = delete;

    MailResult send(const MailSend& mail) const;
    // Raises rtl::Error with the library's reason when a non-empty text yields nothing.
    std::string encrypt(const std::string& password) const;
    std::string decrypt(const std::string& stored) const;

private:
    void* symbol(const char* name) const;
    std::string cipherCall(const char* name, void* call, const std::string& text) const;

    void* handle_ = nullptr;
    void* enviarTexto_ = nullptr;
    void* encrypt_ = nullptr;
    void* decrypt_ = nullptr;
    void* ultimoErro_ = nullptr;
};

// The text cut to at most 255 bytes without splitting a UTF-8 character: what a short string holds.
std::string shortStringText(const std::string& text);

} // namespace mail
