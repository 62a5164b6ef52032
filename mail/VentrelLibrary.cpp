// Opening libVentrel.so and calling it.
#include "mail/VentrelLibrary.h"

#include "mail/VentrelAbi.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>

namespace mail {

namespace {

using EnviarCall = decltype(&::Enviar);
using CipherCall = VentrelShortString (*)(const VentrelShortString*);
using UltimoErroCall = const char* (*)();

VentrelShortString ventrelLoaderShort(const std::string& text) {
    const std::string cut = shortStringText(text);
    VentrelShortString out{};
    out.length = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), out.text);
    return out;
}

// UTF-8 to the platform's wide characters; a broken sequence becomes U+FFFD.
std::wstring ventrelLoaderWide(const std::string& text) {
    std::wstring out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        bool good = c < 0x80 || (c >= 0xC2 && c < 0xF5);
        for (std::size_t k = 1; good && k <= extra; ++k) {
            good = i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (good) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += good ? static_cast<wchar_t>(code) : L'\uFFFD';
        i += good ? extra + 1 : 1;
    }
    return out;
}

// The folder of the library (or program) this code is part of.
std::filesystem::path ventrelLoaderOwnFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ventrelLoaderOwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}

} // namespace

std::string shortStringText(const std::string& text) {
    if (text.size() <= 255) return text;
    std::size_t end = 255;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

VentrelLibrary::VentrelLibrary(const std::string& name) {
    std::string path = name;
    if (name.find('/') == std::string::npos) {
        const std::filesystem::path beside = ventrelLoaderOwnFolder() / name;
        std::error_code ignored;
        if (!beside.parent_path().empty() && std::filesystem::is_regular_file(beside, ignored))
            path = beside.string();
    }
    // Never unmapped: the TLS library under it registers exit handlers and thread keys that must
    // still find their code when the process ends.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        throw rtl::Error("the mail library " + name +
                         " cannot be loaded: " + (why != nullptr ? why : "unknown reason"));
    }
    try {
        enviar_ = symbol("Enviar");
        encrypt_ = symbol("Encrypt");
        decrypt_ = symbol("Decrypt");
        ultimoErro_ = symbol("UltimoErro");
    } catch (...) {
        ::dlclose(handle_);
        throw;
    }
}

VentrelLibrary::~VentrelLibrary() {
    ::dlclose(handle_);
}

void* VentrelLibrary::symbol(const char* name) const {
    void* address = ::dlsym(handle_, name);
    if (address == nullptr) throw rtl::Error(std::string("the mail library has no call ") + name);
    return address;
}

MailResult VentrelLibrary::send(const MailSend& mail) const {
    const VentrelShortString hostPop3 = ventrelLoaderShort(mail.hostPop3);
    const VentrelShortString userPop3 = ventrelLoaderShort(mail.userPop3);
    VentrelShortString passwordPop3 = ventrelLoaderShort(mail.passwordPop3);
    const VentrelShortString hostSmtp = ventrelLoaderShort(mail.hostSmtp);
    const VentrelShortString userSmtp = ventrelLoaderShort(mail.userSmtp);
    VentrelShortString passwordSmtp = ventrelLoaderShort(mail.passwordSmtp);
    const VentrelShortString sender = ventrelLoaderShort(mail.sender);
    const VentrelShortString senderName = ventrelLoaderShort(mail.senderName);
    const VentrelShortString recipient = ventrelLoaderShort(mail.recipient);
    const VentrelShortString subject = ventrelLoaderShort(mail.subject);
    const VentrelShortString attachment = ventrelLoaderShort(mail.attachment);
    const VentrelShortString contentType = ventrelLoaderShort(mail.contentType);
    const std::wstring body = ventrelLoaderWide(mail.body);
    MailResult out;
    out.result = reinterpret_cast<EnviarCall>(enviar_)(
        &hostPop3, mail.portPop3, &userPop3, &passwordPop3, &hostSmtp, mail.portSmtp, &userSmtp,
        &passwordSmtp, &sender, &senderName, &recipient, &subject, &attachment, body.c_str(),
        mail.authenticate, mail.secure, &contentType, mail.reserved1, mail.reserved2);
    std::fill(std::begin(passwordPop3.text), std::end(passwordPop3.text), '\0');
    std::fill(std::begin(passwordSmtp.text), std::end(passwordSmtp.text), '\0');
    if (!out.sent()) out.error = reinterpret_cast<UltimoErroCall>(ultimoErro_)();
    return out;
}

std::string VentrelLibrary::cipherCall(const char* name, void* call, const std::string& text) const {
    const VentrelShortString in = ventrelLoaderShort(text);
    const VentrelShortString out = reinterpret_cast<CipherCall>(call)(&in);
    if (out.length == 0 && in.length != 0) {
        const std::string why = reinterpret_cast<UltimoErroCall>(ultimoErro_)();
        throw rtl::Error(std::string(name) + " of the mail library failed: " + why);
    }
    return std::string(out.text, out.length);
}

std::string VentrelLibrary::encrypt(const std::string& password) const {
    return cipherCall("Encrypt", encrypt_, password);
}

std::string VentrelLibrary::decrypt(const std::string& stored) const {
    return cipherCall("Decrypt", decrypt_, stored);
}

} // namespace mail
