// The library's C calls: argument conversion, the thread's last failure, and no exception escaping.
#include "mail/VentrelAbi.h"
#include "mail/ventrel/MailCipher.h"
#include "mail/ventrel/SmtpSender.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sodium.h>
#include <sstream>
#include <string>

namespace {

// Offers C callers e-mail sending and password sealing, turning C++ failures into plain return
// values. Both send calls share one template, which converts their arguments by overload, builds
// the settings and the message, and hands them to sendSmtp. The cipher calls load the user's key,
// seal or open the text, and answer with an empty short string on failure. Sending and cipher
// calls clear this thread's reason first and set it when they fail, so UltimoErro has to be asked
// on the same thread before the next of them.
thread_local std::string ventrelLastError;

// The length byte decides where the text ends, so a NUL inside it is kept; a null pointer counts
// as an empty text.
std::string ventrelText(const VentrelShortString* s) {
    return s == nullptr ? std::string() : std::string(s->text, s->length);
}

// A text longer than the field is cut at the byte, without regard to characters. Sealed texts are
// not affected, as sealText keeps them within 255 bytes.
VentrelShortString ventrelShort(const std::string& text) {
    VentrelShortString out{};
    out.length = static_cast<unsigned char>(std::min<std::size_t>(text.size(), sizeof out.text));
    std::copy_n(text.data(), out.length, out.text);
    return out;
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text here. The
// text ends at its first NUL.
std::string ventrelText(const char* s) {
    return s == nullptr ? std::string() : std::string(s);
}

// Code points above U+10FFFF and lone surrogates become U+FFFD.
std::string ventrelUtf8(const wchar_t* wide) {
    std::string out;
    if (wide == nullptr) return out;
    for (; *wide != L'\0'; ++wide) {
        // On Linux a wchar_t holds a whole code point, so a surrogate pair is not joined: it gives
        // U+FFFD twice. The unsigned cast turns a negative value into a huge one, which the range
        // check then replaces.
        auto c = static_cast<char32_t>(*wide);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes, 5 and 6 bits: U+00E9 gives C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes, 4, 6 and 6 bits: U+20AC gives E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Four bytes, 3, 6, 6 and 6 bits: U+1F600 gives F0 9F 98 80.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string ventrelReadAttachment(const std::string& path) {
    std::error_code ignored;
    // A folder or a missing path ends here; with the error_code overload a failed lookup counts as
    // "not a file" and gets the same message.
    if (!std::filesystem::is_regular_file(path, ignored))
        throw std::runtime_error("the attachment " + path + " is not a readable file");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    // A file that could not be opened has failbit without eofbit and raises. An empty file sets
    // failbit on `data` only, so it passes and gives an empty text.
    if (!in && !in.eof()) throw std::runtime_error("the attachment " + path + " cannot be read");
    return data.str();
}

// Wipes a password copy when the call ends, however it ends.
struct VentrelSecret {
    // A reference, so the wipe reaches the buffer the string has at the end of the scope. Declare
    // the guard after its string, so that it is destroyed first.
    std::string& text;
    ~VentrelSecret() { ::sodium_memzero(text.data(), text.size()); }
};

// The body of EnviarTexto is UTF-8 already.
std::string ventrelUtf8(const char* text) {
    return ventrelText(text);
}

// Both send calls: the texts of either kind made into one message and sent; 1 when the server took it.
template <class Text, class Body>
int ventrelSend(Text hostSmtp, int portaSmtp, Text usuarioSmtp, Text senhaSmtp, Text remetente,
                Text nomeRemetente, Text destinatario, Text assunto, Text anexo, Body corpo,
                int usaAutenticacao, int conexaoSegura, Text tipoConteudo) {
    ventrelLastError.clear();
    try {
        ventrel::SmtpSettings settings;
        // Set up before the password is filled in, so a throw from any later conversion, from the
        // attachment or from sendSmtp still wipes it.
        const VentrelSecret wipe{settings.password};
        settings.password = ventrelText(senhaSmtp);
        settings.host = ventrelText(hostSmtp);
        settings.port = portaSmtp;
        settings.user = ventrelText(usuarioSmtp);
        // Only 1 switches an option on; other non-zero values, such as -1, leave it off.
        settings.authenticate = usaAutenticacao == 1;
        settings.secure = conexaoSegura == 1;
        ventrel::MailMessage message;
        message.fromAddress = ventrelText(remetente);
        message.fromName = ventrelText(nomeRemetente);
        message.toAddress = ventrelText(destinatario);
        message.subject = ventrelText(assunto);
        // The overload follows the body's type: wide text is encoded, char text is copied.
        message.body = ventrelUtf8(corpo);
        message.contentType = ventrelText(tipoConteudo);
        const std::string attachment = ventrelText(anexo);
        if (!attachment.empty()) {
            // Only the last part of the path goes into the message: "/tmp/out/report.pdf" is sent
            // as "report.pdf".
            message.attachmentName = std::filesystem::path(attachment).filename().string();
            message.attachmentData = ventrelReadAttachment(attachment);
        }
        ventrel::sendSmtp(settings, message);
        return 1;
    } catch (const std::exception& e) {
        ventrelLastError = e.what();
    } catch (...) {
        // Exceptions not derived from std::exception stop here too, so none crosses into the C
        // caller.
        ventrelLastError = "the e-mail was not sent: unknown failure";
    }
    return 0;
}

} // namespace

extern "C" {

// The POP3 and reserved arguments only hold their places in the signature. Short strings limit
// each text but the body to 255 bytes.
__attribute__((visibility("default"))) int
Enviar(const VentrelShortString* /*hostPop3*/, int /*portaPop3*/, const VentrelShortString* /*usuarioPop3*/,
       const VentrelShortString* /*senhaPop3*/, const VentrelShortString* hostSmtp, int portaSmtp,
       const VentrelShortString* usuarioSmtp, const VentrelShortString* senhaSmtp,
       const VentrelShortString* remetente, const VentrelShortString* nomeRemetente,
       const VentrelShortString* destinatario, const VentrelShortString* assunto,
       const VentrelShortString* anexo, const wchar_t* corpo, int usaAutenticacao, int conexaoSegura,
       const VentrelShortString* tipoConteudo, int /*reservado1*/, int /*reservado2*/) {
    return ventrelSend(hostSmtp, portaSmtp, usuarioSmtp, senhaSmtp, remetente, nomeRemetente, destinatario,
                       assunto, anexo, corpo, usaAutenticacao, conexaoSegura, tipoConteudo);
}

// Same order of arguments as Enviar, but with NUL-terminated texts, which have no 255-byte limit.
__attribute__((visibility("default"))) int
EnviarTexto(const char* /*hostPop3*/, int /*portaPop3*/, const char* /*usuarioPop3*/,
            const char* /*senhaPop3*/, const char* hostSmtp, int portaSmtp, const char* usuarioSmtp,
            const char* senhaSmtp, const char* remetente, const char* nomeRemetente, const char* destinatario,
            const char* assunto, const char* anexo, const char* corpo, int usaAutenticacao, int conexaoSegura,
            const char* tipoConteudo, int /*reservado1*/, int /*reservado2*/) {
    return ventrelSend(hostSmtp, portaSmtp, usuarioSmtp, senhaSmtp, remetente, nomeRemetente, destinatario,
                       assunto, anexo, corpo, usaAutenticacao, conexaoSegura, tipoConteudo);
}

__attribute__((visibility("default"))) VentrelShortString Encrypt(const VentrelShortString* texto) {
    ventrelLastError.clear();
    try {
        std::string plain = ventrelText(texto);
        const VentrelSecret wipe{plain};
        // An empty password is answered before the key is touched: no key file is made, and the
        // reason stays empty, which tells this from a failure.
        if (plain.empty()) return ventrelShort("");
        // `true` lets the first password sealed create the key file.
        ventrel::Key key = ventrel::loadMailKey(ventrel::mailKeyPath(), true);
        const std::string sealed = ventrel::sealText(plain, key);
        ::sodium_memzero(key.data(), key.size());
        return ventrelShort(sealed);
    } catch (const std::exception& e) {
        ventrelLastError = e.what();
    }
    return ventrelShort("");
}

__attribute__((visibility("default"))) VentrelShortString Decrypt(const VentrelShortString* texto) {
    ventrelLastError.clear();
    try {
        const std::string sealed = ventrelText(texto);
        if (sealed.empty()) return ventrelShort("");
        // `false`, because a newly made key could not open a text sealed earlier; a missing key is
        // reported instead.
        ventrel::Key key = ventrel::loadMailKey(ventrel::mailKeyPath(), false);
        std::string plain;
        // `plain` is still empty here; the guard wipes what openText puts into it below, after the
        // returned copy is made.
        const VentrelSecret wipe{plain};
        try {
            plain = ventrel::openText(sealed, key);
        } catch (...) {
            ::sodium_memzero(key.data(), key.size());
            // Passed on to the outer catch, which records the reason, once the key is wiped.
            throw;
        }
        ::sodium_memzero(key.data(), key.size());
        return ventrelShort(plain);
    } catch (const std::exception& e) {
        ventrelLastError = e.what();
    }
    return ventrelShort("");
}

// The pointer leads into the thread's own string: copy the text before the next call on this
// thread, which may change it.
__attribute__((visibility("default"))) const char* UltimoErro() {
    return ventrelLastError.c_str();
}
}
