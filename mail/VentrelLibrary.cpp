// Opening libVentrel.so and calling it.
#include "mail/VentrelLibrary.h"

#include "mail/VentrelAbi.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>

namespace mail {

namespace {

using EnviarTextoCall = decltype(&::EnviarTexto);
using CipherCall = VentrelShortString (*)(const VentrelShortString*);
using UltimoErroCall = const char* (*)();

VentrelShortString ventrelLoaderShort(const std::string& text) {
    // Cutting first keeps the size within the one length byte: 300 cast directly would wrap to 44.
    const std::string cut = shortStringText(text);
    VentrelShortString out{};
    out.length = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), out.text);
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
    // The size is above 255 here, so text[255], the first byte left out, exists. While it
    // continues a character the cut moves back: 254 ASCII bytes and a two-byte character give 254
    // bytes, not 255 with half a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

VentrelLibrary::VentrelLibrary(const std::string& name) {
    std::string path = name;
    if (name.find('/') == std::string::npos) {
        const std::filesystem::path beside = ventrelLoaderOwnFolder() / name;
        std::error_code ignored;
        // When the folder is unknown, `beside` is the bare name and would be looked up in the
        // current directory; the parent check rules that out. The error_code overload answers
        // false instead of throwing.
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
    // A constructor that throws gets no destructor call, so the handle is closed here. Looking the
    // calls up now makes a missing one show at loading, not at the first send.
    try {
        enviarTexto_ = symbol("EnviarTexto");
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

// Every text goes whole through EnviarTexto: a short string would cut long subjects and paths.
MailResult VentrelLibrary::send(const MailSend& mail) const {
    MailResult out;
    // The cast takes its type from the declared EnviarTexto, so the compiler checks these
    // arguments; CipherCall and UltimoErroCall are written by hand and must be kept in step.
    out.result = reinterpret_cast<EnviarTextoCall>(enviarTexto_)(
        mail.hostPop3.c_str(), mail.portPop3, mail.userPop3.c_str(), mail.passwordPop3.c_str(),
        mail.hostSmtp.c_str(), mail.portSmtp, mail.userSmtp.c_str(), mail.passwordSmtp.c_str(),
        mail.sender.c_str(), mail.senderName.c_str(), mail.recipient.c_str(), mail.subject.c_str(),
        mail.attachment.c_str(), mail.body.c_str(), mail.authenticate, mail.secure, mail.contentType.c_str(),
        mail.reserved1, mail.reserved2);
    // The reason is kept per thread and cleared by the next call, so it is copied at once.
    if (!out.sent()) out.error = reinterpret_cast<UltimoErroCall>(ultimoErro_)();
    return out;
}

std::string VentrelLibrary::cipherCall(const char* name, void* call, const std::string& text) const {
    // A UTF-8 password over 255 bytes is cut to 252 or more, still past kMaxCipherPlainText, so
    // Encrypt refuses it instead of sealing a shortened one.
    const VentrelShortString in = ventrelLoaderShort(text);
    const VentrelShortString out = reinterpret_cast<CipherCall>(call)(&in);
    // An empty answer is how the library signals failure, but an empty input gives one too,
    // without any error.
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
