// Reading and making the installation's mail key file.
#include "mail/ventrel/MailKey.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ventrel {

namespace {

// Keeps a random 32-byte key in a file of the current user and hands it out only after checking
// that file. loadMailKey opens the path; if it is missing and may be made, mailKeyCreate publishes
// a new key and the path is opened again, so the key returned is the one on disk even when another
// process was first. Failures of system calls travel in errno, which must stay untouched until the
// message is built.
std::string mailKeySystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The key of an open file, after checking who may read it.
Key mailKeyRead(int fd, const std::string& path) {
    struct stat info {};
    // The checks look at the open descriptor, not the path, so they concern the very file that is
    // read.
    if (::fstat(fd, &info) != 0)
        throw std::runtime_error(mailKeySystemError("cannot read the mail key", path));
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("the mail key " + path + " is not a regular file");
    if (info.st_uid != ::geteuid())
        throw std::runtime_error("the mail key " + path + " belongs to another user");
    // 077 covers the group's and others' bits: mode 0640 leaves 040 and is refused, 0600 leaves 0.
    if ((info.st_mode & 077) != 0)
        throw std::runtime_error(
            "the mail key " + path +
            " can be read by other users; make it readable only by its owner (chmod 600)");
    Key key{};
    // A longer file is refused as well, not read in part.
    if (info.st_size != static_cast<off_t>(key.size()) ||
        ::read(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()))
        throw std::runtime_error("the mail key " + path + " does not hold a key");
    return key;
}

// Opens the key for reading; -1 with errno ENOENT when there is none.
int mailKeyOpen(const std::string& path) {
    // With O_NOFOLLOW a symbolic link at `path` fails with an error other than ENOENT, so it is
    // reported and does not lead to a new key.
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

// Writes a new key to a private file beside `path` and links it into place, so that no reader ever
// sees a half-written key and a key another process published first is kept.
void mailKeyCreate(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A failure here shows in mkstemp just below, which reports the folder.
    std::filesystem::create_directories(folder, ignored);
    // mkstemp writes the real name over the X's. The draft lies in the same folder because a hard
    // link cannot cross file systems.
    std::string draft = path + ".XXXXXX";
    const int fd = ::mkstemp(draft.data());
    if (fd < 0)
        throw std::runtime_error(mailKeySystemError("cannot create the mail key in", folder.string()));
    Key key{};
    ::randombytes_buf(key.data(), key.size());
    // The mode is set before any key byte is written, and fsync comes before the link, so the
    // final name does not appear ahead of its content.
    const bool written = ::fchmod(fd, 0600) == 0 &&
                         ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                         ::fsync(fd) == 0;
    ::sodium_memzero(key.data(), key.size());
    ::close(fd);
    if (!written) {
        ::unlink(draft.c_str());
        throw std::runtime_error("cannot write the mail key " + path);
    }
    // Unlike a rename, link does not overwrite: EEXIST means a key is already there, which counts
    // as success.
    const bool linked = ::link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST;
    // unlink may change errno, which the message below needs.
    const int linkError = errno;
    ::unlink(draft.c_str());
    errno = linkError;
    if (!linked) throw std::runtime_error(mailKeySystemError("cannot create the mail key", path));
}

} // namespace

std::string mailKeyPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // An unset, empty or relative value is passed over in favour of HOME.
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/')
            throw std::runtime_error("no folder for the mail key: neither XDG_CONFIG_HOME nor HOME is set");
        base = std::filesystem::path(home) / ".config";
    }
    return (base / "orvalis" / "mail.key").string();
}

Key loadMailKey(const std::string& path, bool create) {
    int fd = mailKeyOpen(path);
    // Only a missing file leads to creation; a refused permission, for one, goes on to the error
    // below.
    if (fd < 0 && errno == ENOENT) {
        if (!create) throw std::runtime_error("there is no mail key " + path);
        mailKeyCreate(path);
        fd = mailKeyOpen(path);
    }
    if (fd < 0) throw std::runtime_error(mailKeySystemError("cannot open the mail key", path));
    try {
        const Key key = mailKeyRead(fd, path);
        ::close(fd);
        return key;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

} // namespace ventrel
