// Sending one e-mail to an SMTP server through libcurl, over TLS whenever a login is sent.
#pragma once

#include "mail/ventrel/MimeMessage.h"

#include <string>

namespace ventrel {

struct SmtpSettings {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    bool authenticate = false;
    bool secure = false;
};

// Sends the message; raises std::runtime_error with the failure's text (never the password).
// Authenticating or `secure` means TLS: implicit on port 465, STARTTLS required on any other port;
// without either, STARTTLS is used when the server offers it. The server's certificate and name are
// always verified, against the system's authorities, or those of the file ORVALIS_MAIL_CA_FILE names
// when it is set.
void sendSmtp(const SmtpSettings& settings, const MailMessage& message);

} // namespace ventrel
