// Test fixtures of the mail library: a throwaway certificate authority, a real SMTP server process on
// 127.0.0.1 that files what it receives, and the library opened from the build.
#pragma once

#include "mail/VentrelLibrary.h"
#include "tests/common/TempFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace mailtest {

// Runs a program from an argument vector, its output dropped; its exit status (-1 when it could not
// start).
int runMailTool(const std::vector<std::string>& argv);

// A CA and two server certificates it signed: one for 127.0.0.1, one for another name.
struct TestCertificates {
    explicit TestCertificates(const std::string& folder);
    std::string caFile, serverCert, serverKey, otherNameCert, otherNameKey;
};

enum class ServerMode { Plain, StartTls, Implicit };

class SmtpTestServer {
public:
    // Starts the server with the certificate given (none for Plain) and, when `user` is not empty,
    // a login it requires. `port` 0 lets the system choose.
    SmtpTestServer(ServerMode mode, const std::string& cert, const std::string& key,
                   const std::string& user = "", const std::string& password = "", int port = 0);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return port_; }
    bool started() const { return port_ != 0; }
    // The messages received so far, and one's text and envelope (1-based).
    int received() const;
    std::string message(int n) const;
    std::string envelope(int n) const;
    // The mechanisms of the login attempts the server saw, one a line.
    std::string loginAttempts() const;

private:
    testfiles::TempFolder out_{"orvalis-smtp-"};
    pid_t pid_ = -1;
    int port_ = 0;
};

// The library of this build.
const mail::VentrelLibrary& ventrel();

// The message's part whose headers contain `marker`, its base64 body decoded.
std::string decodedPart(const std::string& message, const std::string& marker);
std::string decodeBase64(const std::string& text);

} // namespace mailtest
