// The SMTP test server process, the throwaway certificates and a base64 reader for what arrived.
#include "tests/mail/MailServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace mailtest {

namespace {

std::string mailTestRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t mailTestSpawn(const std::vector<std::string>& argv, bool quiet) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (quiet) {
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? -1 : pid;
}

} // namespace

int runMailTool(const std::vector<std::string>& argv) {
    const pid_t pid = mailTestSpawn(argv, true);
    if (pid < 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TestCertificates::TestCertificates(const std::string& folder) {
    caFile = folder + "/ca.pem";
    const std::string caKey = folder + "/ca.key";
    const std::string openssl = "/usr/bin/openssl";
    if (runMailTool({openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                     "-nodes", "-keyout", caKey, "-out", caFile, "-days", "2", "-subj",
                     "/CN=Orvalis Test CA"}) != 0)
        throw rtl::Error("openssl cannot make the test authority");
    const auto sign = [&](const std::string& name, const std::string& altName, std::string& cert,
                          std::string& key) {
        key = folder + "/" + name + ".key";
        cert = folder + "/" + name + ".pem";
        const std::string request = folder + "/" + name + ".csr";
        const std::string ext = folder + "/" + name + ".ext";
        std::ofstream(ext) << "subjectAltName=" << altName << "\n";
        if (runMailTool({openssl, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                         "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=" + name}) != 0 ||
            runMailTool({openssl, "x509", "-req", "-in", request, "-CA", caFile, "-CAkey", caKey,
                         "-CAcreateserial", "-out", cert, "-days", "2", "-extfile", ext}) != 0)
            throw rtl::Error("openssl cannot sign the test certificate " + name);
    };
    sign("server", "IP:127.0.0.1", serverCert, serverKey);
    sign("other", "DNS:other.example", otherNameCert, otherNameKey);
}

SmtpTestServer::SmtpTestServer(ServerMode mode, const std::string& cert, const std::string& key,
                               const std::string& user, const std::string& password, int port) {
    const char* source = std::getenv("ORVALIS_SOURCE");
    const std::string script = std::string(source != nullptr ? source : ".") + "/tests/mail/smtp_server.py";
    std::vector<std::string> argv{"/usr/bin/python3", script, out_.path().string(),
                                  mode == ServerMode::Plain      ? "plain"
                                  : mode == ServerMode::StartTls ? "starttls"
                                                                 : "implicit",
                                  std::to_string(port)};
    if (mode != ServerMode::Plain) argv.insert(argv.end(), {cert, key});
    if (!user.empty()) argv.insert(argv.end(), {user, password});
    pid_ = mailTestSpawn(argv, false);
    if (pid_ < 0) throw rtl::Error("cannot start the test mail server");
    for (int i = 0; i < 200 && port_ == 0; ++i) {
        const std::string text = mailTestRead(out_.file("port"));
        if (!text.empty())
            port_ = std::stoi(text);
        else if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        } else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

SmtpTestServer::~SmtpTestServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

int SmtpTestServer::received() const {
    int n = 0;
    while (std::filesystem::exists(out_.file(std::to_string(n + 1) + ".eml")))
        ++n;
    return n;
}

std::string SmtpTestServer::message(int n) const {
    return mailTestRead(out_.file(std::to_string(n) + ".eml"));
}

std::string SmtpTestServer::envelope(int n) const {
    return mailTestRead(out_.file(std::to_string(n) + ".env"));
}

std::string SmtpTestServer::loginAttempts() const {
    return mailTestRead(out_.file("auth"));
}

const mail::VentrelLibrary& ventrel() {
    static const mail::VentrelLibrary library(ORVALIS_VENTREL_PATH);
    return library;
}

std::string decodeBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::size_t v = alphabet.find(c);
        if (v == std::string::npos) continue;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

std::string decodedPart(const std::string& message, const std::string& marker) {
    const std::size_t at = message.find(marker);
    if (at == std::string::npos) return "<no part with " + marker + ">";
    const std::size_t start = message.find("\r\n\r\n", at);
    if (start == std::string::npos) return "<part without body>";
    std::size_t end = message.find("\r\n--", start);
    if (end == std::string::npos) end = message.size();
    return decodeBase64(message.substr(start + 4, end - start - 4));
}

} // namespace mailtest
