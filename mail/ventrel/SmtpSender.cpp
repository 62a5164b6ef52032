// The SMTP session of one e-mail over libcurl.
#include "mail/ventrel/SmtpSender.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <sodium.h>
#include <stdexcept>

namespace ventrel {

namespace {

// A host name, an IPv4 address or a bracketed IPv6 address: nothing that could change the URL.
bool smtpIsHostName(const std::string& host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        for (std::size_t i = 1; i + 1 < host.size(); ++i)
            if (std::isxdigit(static_cast<unsigned char>(host[i])) == 0 && host[i] != ':' && host[i] != '.')
                return false;
        return true;
    }
    for (const unsigned char c : host)
        if (std::isalnum(c) == 0 && c != '.' && c != '-') return false;
    return true;
}

std::string smtpDate() {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string smtpBoundary() {
    unsigned char random[12];
    ::randombytes_buf(random, sizeof random);
    char hex[2 * sizeof random + 1];
    ::sodium_bin2hex(hex, sizeof hex, random, sizeof random);
    // "=_" never occurs in base64 text, so no part can hold the boundary.
    return std::string("=_ventrel_") + hex;
}

struct SmtpUpload {
    const std::string* text;
    std::size_t sent = 0;
};

std::size_t smtpRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<SmtpUpload*>(user);
    const std::size_t n = std::min(size * count, upload->text->size() - upload->sent);
    std::memcpy(buffer, upload->text->data() + upload->sent, n);
    upload->sent += n;
    return n;
}

void smtpGlobalStart() {
    static std::once_flag once;
    static CURLcode started = CURLE_OK;
    std::call_once(once, [] { started = ::curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (started != CURLE_OK) throw std::runtime_error("the mail transfer library cannot start");
}

} // namespace

void sendSmtp(const SmtpSettings& settings, const MailMessage& message) {
    checkMailMessage(message);
    if (!smtpIsHostName(settings.host)) throw std::runtime_error("the mail server's name is not a host name");
    if (settings.port < 1 || settings.port > 65535)
        throw std::runtime_error("the mail server's port is not 1 to 65535");
    if (settings.authenticate && (settings.user.empty() || settings.password.empty()))
        throw std::runtime_error("the mail server asks for a login and a password, and one of them is empty");
    smtpGlobalStart();

    std::unique_ptr<CURL, decltype(&::curl_easy_cleanup)> curl(::curl_easy_init(), &::curl_easy_cleanup);
    if (!curl) throw std::runtime_error("the mail transfer library cannot start");
    CURL* h = curl.get();
    const bool tls = settings.authenticate || settings.secure;
    const bool implicitTls = tls && settings.port == 465;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + settings.host + ":" +
                            std::to_string(settings.port);
    ::curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    ::curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    ::curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(tls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    ::curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    ::curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* ca = std::getenv("ORVALIS_MAIL_CA_FILE"); ca != nullptr && ca[0] != '\0')
        ::curl_easy_setopt(h, CURLOPT_CAINFO, ca);
    ::curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    ::curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    ::curl_easy_setopt(h, CURLOPT_TIMEOUT, 300L);
    if (settings.authenticate) {
        ::curl_easy_setopt(h, CURLOPT_USERNAME, settings.user.c_str());
        ::curl_easy_setopt(h, CURLOPT_PASSWORD, settings.password.c_str());
    }
    const std::string from = "<" + message.fromAddress + ">";
    ::curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    std::unique_ptr<curl_slist, decltype(&::curl_slist_free_all)> recipients(
        ::curl_slist_append(nullptr, ("<" + message.toAddress + ">").c_str()), &::curl_slist_free_all);
    ::curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());

    const std::string text = mimeText(message, smtpDate(), smtpBoundary());
    SmtpUpload upload{&text};
    ::curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    ::curl_easy_setopt(h, CURLOPT_READFUNCTION, &smtpRead);
    ::curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    ::curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
    char error[CURL_ERROR_SIZE] = {};
    ::curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = ::curl_easy_perform(h);
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("the e-mail was not sent: ") +
                                 (error[0] != '\0' ? error : ::curl_easy_strerror(result)));
}

} // namespace ventrel
