// The host's bar-code reader on a pseudo-terminal.
#include "host/SerialReader.h"

#include "host/Script.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace host {

// Makes a pseudo-terminal pair, publishes the slave side under the script's path as a symbolic
// link, and writes scanned codes to the master side. The object owns both descriptors and the link
// from construction to destruction. A constructor that throws gets no destructor call, so each
// failure after openpty closes both ends itself.
SerialReader::SerialReader(std::string path) : path_(std::move(path)) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
        throw BadInput("the reader's terminal cannot be made: " + std::string(std::strerror(errno)));
    // The plug-in opens the device by its name and sets it up itself; this end only writes.
    char name[256] = {};
    if (::ttyname_r(slave_, name, sizeof name) != 0) {
        ::close(master_);
        ::close(slave_);
        throw BadInput("the reader's terminal has no name");
    }
    struct stat existing {};
    // lstat looks at the link itself, so one whose target is gone is replaced too. Anything else
    // at the path is kept, and symlink then fails.
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode)) ::unlink(path_.c_str());
    if (::symlink(name, path_.c_str()) != 0) {
        // The reason is copied before the close calls, which may change errno.
        const std::string why = std::strerror(errno);
        ::close(master_);
        ::close(slave_);
        throw BadInput("the reader's device cannot be linked at " + path_ + ": " + why);
    }
}

SerialReader::~SerialReader() {
    ::unlink(path_.c_str());
    ::close(master_);
    ::close(slave_);
}

void SerialReader::send(const std::string& code) {
    const std::string line = code + "\r\n";
    std::size_t sent = 0;
    // write may take only part of the line, so the rest is sent from where it stopped.
    while (sent < line.size()) {
        const ssize_t n = ::write(master_, line.data() + sent, line.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw BadInput("the reader cannot send: " + std::string(std::strerror(errno)));
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace host
