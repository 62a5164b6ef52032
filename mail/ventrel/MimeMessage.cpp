// Building the MIME text of one e-mail.
#include "mail/ventrel/MimeMessage.h"

#include <cctype>
#include <optional>
#include <sodium.h>
#include <stdexcept>

namespace ventrel {

namespace {

bool mimeIsAscii(const std::string& text) {
    for (const unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

bool mimeIsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c >= 0xC2 && c < 0xE0)
            extra = 1;
        else if (c >= 0xE0 && c < 0xF0)
            extra = 2;
        else if (c >= 0xF0 && c < 0xF5)
            extra = 3;
        else if (c >= 0x80)
            return false;
        if (i + extra >= text.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

bool mimeHasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// One address local@domain, with nothing that could end the SMTP command or add a parameter to it.
bool mimeIsPlainAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    for (const unsigned char c : address)
        if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' ||
            c == ')' || c == '\\')
            return false;
    return true;
}

std::string mimeBase64(const std::string& data) {
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_ENCODED_LEN(data.size(), variant), '\0');
    ::sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(data.data()),
                        data.size(), variant);
    text.resize(text.size() - 1);
    return text;
}

// The text as UTF-8 encoded words of whole characters, one a line after the first.
std::string mimeEncodedWords(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = std::min(text.size(), i + 45);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        out += (out.empty() ? "" : "\r\n ") + std::string("=?UTF-8?B?") +
               mimeBase64(text.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// Lines of a header: RFC 5322 allows 998 octets, and asks for 78.
constexpr std::size_t kMimeLineLimit = 998;
constexpr std::size_t kMimeLineWish = 78;

// The ASCII text folded before blanks so that its lines, the first after `used` octets of the header's
// name, keep to kMimeLineWish where a blank allows; a fold goes before a run of blanks that some
// other character follows, so that no line is blanks only. Unfolding (taking out each CRLF) gives the
// text back. Nothing when a line would still pass kMimeLineLimit.
std::optional<std::string> mimeFolded(const std::string& text, std::size_t used) {
    std::string out;
    std::size_t line = used;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_not_of(" \t", i);
        if (end != std::string::npos) end = text.find_first_of(" \t", end);
        if (end == std::string::npos) end = text.size();
        const bool foldable = i > 0 && text.find_first_not_of(" \t", i) < end;
        if (foldable && line + (end - i) > kMimeLineWish) {
            out += "\r\n";
            line = 0;
        }
        out.append(text, i, end - i);
        line += end - i;
        if (line > kMimeLineLimit) return std::nullopt;
        i = end;
    }
    return out;
}

// A header text: when ASCII, as it is, folded to fit the line limit; else, or when folding cannot make
// it fit, as UTF-8 encoded words. `used`: the octets of the line before the text ("Subject: ").
std::string mimeHeaderText(const std::string& text, std::size_t used) {
    if (mimeIsAscii(text))
        if (std::optional<std::string> folded = mimeFolded(text, used)) return *folded;
    return mimeEncodedWords(text);
}

// The attachment's name parameter: plain when it is a simple ASCII name, else RFC 2231 percent form.
std::string mimeFileNameParameter(const std::string& name) {
    bool simple = true;
    for (const unsigned char c : name)
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') simple = false;
    if (simple) return "filename=\"" + name + "\"";
    static const char* hex = "0123456789ABCDEF";
    std::string out = "filename*=UTF-8''";
    for (const unsigned char c : name) {
        if (std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

void checkMailMessage(const MailMessage& message) {
    if (!mimeIsPlainAddress(message.fromAddress))
        throw std::runtime_error("the sender's address is not one valid e-mail address");
    if (!mimeIsPlainAddress(message.toAddress))
        throw std::runtime_error("the recipient's address is not one valid e-mail address");
    if (mimeHasLineBreak(message.fromName)) throw std::runtime_error("the sender's name holds a line break");
    if (mimeHasLineBreak(message.subject)) throw std::runtime_error("the subject holds a line break");
    if (mimeHasLineBreak(message.attachmentName))
        throw std::runtime_error("the attachment's name holds a line break");
    if (message.contentType != "text/plain" && message.contentType != "text/html")
        throw std::runtime_error("the body's type must be text/plain or text/html");
    for (const std::string* text :
         {&message.fromName, &message.subject, &message.body, &message.attachmentName})
        if (!mimeIsUtf8(*text)) throw std::runtime_error("a text of the e-mail is not UTF-8");
}

std::string mimeBase64Lines(const std::string& data) {
    const std::string text = mimeBase64(data);
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 76)
        out += text.substr(i, 76) + "\r\n";
    return out;
}

std::string mimeText(const MailMessage& message, const std::string& date, const std::string& boundary) {
    std::string from = "<" + message.fromAddress + ">";
    if (!message.fromName.empty()) {
        std::string name = message.fromName;
        if (mimeIsAscii(name)) {
            name = "\"";
            for (const char c : message.fromName) {
                if (c == '"' || c == '\\') name += '\\';
                name += c;
            }
            name += "\"";
        }
        // "From: " + name + " " + address on one line; a name too long for it goes as encoded words.
        if (!mimeIsAscii(message.fromName) || 6 + name.size() + 1 + from.size() > kMimeLineLimit)
            name = mimeEncodedWords(message.fromName);
        from = name + " " + from;
    }
    std::string out = "Date: " + date + "\r\nFrom: " + from + "\r\nTo: <" + message.toAddress +
                      ">\r\nSubject: " + mimeHeaderText(message.subject, 9) + "\r\nMIME-Version: 1.0\r\n";
    const std::string bodyPart = "Content-Type: " + message.contentType +
                                 "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                 mimeBase64Lines(message.body);
    if (message.attachmentName.empty()) return out + bodyPart;
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + bodyPart;
    out += "--" + boundary +
           "\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n" +
           std::string("Content-Disposition: attachment; ") + mimeFileNameParameter(message.attachmentName) +
           "\r\n\r\n" + mimeBase64Lines(message.attachmentData);
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace ventrel
