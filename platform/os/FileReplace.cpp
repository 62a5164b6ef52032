// Exclusive temporary file, sync and rename; whole-file reading.
#include "platform/os/FileReplace.h"

#include "platform/os/UniqueFd.h"

#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

std::string replaceFailure(const std::string& what, const std::string& path, int error) {
    return "Cannot " + what + " " + path + ": " + std::strerror(error);
}

// A name no one else guesses, so the exclusive create rarely needs a second try.
std::string replaceTemporaryName(const std::string& name) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 12; ++i)
        suffix += digits[generator() % 36];
    return "." + name + "." + suffix + ".tmp";
}

} // namespace

void replaceFileAt(int folderFd, const std::string& name, std::string_view content,
                   const std::string& shownPath) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = replaceTemporaryName(name);
        fd =
            ::openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw rtl::Error(replaceFailure("create", shownPath, errno));
    UniqueFd owned(fd);
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (!written || ::renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlinkat(folderFd, temporary.c_str(), 0);
        throw rtl::Error(replaceFailure("write", shownPath, error));
    }
}

void replaceFile(const std::string& path, std::string_view content) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        throw rtl::Error("Cannot write " + path + ": not a file name");
    UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) throw rtl::Error(replaceFailure("open the folder of", path, errno));
    replaceFileAt(folderFd.get(), name, content, path);
}

namespace {

// Reads the regular file at `path`, through a final link only when `follow` (O_NONBLOCK: a FIFO
// planted there never blocks the read; it is refused as no regular file).
bool fileReadWhole(const std::string& path, std::string& content, bool follow) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0) {
        if (errno == ENOENT) return false;
        throw rtl::Error(replaceFailure("read", path, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw rtl::Error("Cannot read " + path + ": not a regular file");
    content.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw rtl::Error(replaceFailure("read", path, errno));
        if (got == 0) return true;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

bool readWholeFile(const std::string& path, std::string& content) {
    return fileReadWhole(path, content, false);
}

bool readChosenFile(const std::string& path, std::string& content) {
    return fileReadWhole(path, content, true);
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace os
