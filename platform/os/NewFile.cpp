// Exclusive creation of a new file under a free name.
#include "platform/os/NewFile.h"

#include "platform/os/FileReplace.h"
#include "platform/os/UniqueFd.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace os {

namespace {

// The name's n-th candidate: the name itself, then "stem (n).ext" (a leading dot is no extension).
std::string newFileCandidate(const std::string& name, int n) {
    if (n == 1) return name;
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + extension;
}

} // namespace

std::string createNewFile(const PrivateFolder& folder, std::string_view storedName,
                          std::string_view content) {
    const std::string name = fileNameOf(storedName);
    constexpr int attempts = 10000;
    for (int n = 1; n <= attempts; ++n) {
        const std::string candidate = newFileCandidate(name, n);
        const std::string path = folder.path() + candidate;
        const int fd = ::openat(folder.fd(), candidate.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw rtl::Error("Cannot create " + path + ": " + std::strerror(errno));
        }
        UniqueFd owned(fd);
        if (!writeAll(fd, content)) {
            const int error = errno;
            ::unlinkat(folder.fd(), candidate.c_str(), 0);
            throw rtl::Error("Cannot write " + path + ": " + std::strerror(error));
        }
        return path;
    }
    throw rtl::Error("Cannot create a new file named like " + folder.path() + name + ": every name is taken");
}

std::string createNewUserFile(std::string_view storedName, std::string_view content) {
    return createNewFile(userFilesFolder(), storedName, content);
}

} // namespace os
