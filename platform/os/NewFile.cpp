// Exclusive creation of a new file under a free name.
#include "platform/os/NewFile.h"

#include "platform/os/FileReplace.h"
#include "platform/os/UniqueFd.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

// Creates the new file in the open folder `folderFd`, whose path ends with '/'.
std::string newFileIn(int folderFd, const std::string& folderPath, std::string_view storedName,
                      std::string_view content) {
    const std::string name = fileNameOf(storedName);
    constexpr int attempts = 10000;
    for (int n = 1; n <= attempts; ++n) {
        const std::string candidate = newFileCandidate(name, n);
        const std::string path = folderPath + candidate;
        const int fd =
            ::openat(folderFd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw rtl::Error("Cannot create " + path + ": " + std::strerror(errno));
        }
        UniqueFd owned(fd);
        if (!writeAll(fd, content)) {
            const int error = errno;
            ::unlinkat(folderFd, candidate.c_str(), 0);
            throw rtl::Error("Cannot write " + path + ": " + std::strerror(error));
        }
        return path;
    }
    throw rtl::Error("Cannot create a new file named like " + folderPath + name + ": every name is taken");
}

} // namespace

std::string createNewFile(const PrivateFolder& folder, std::string_view storedName,
                          std::string_view content) {
    return newFileIn(folder.fd(), folder.path(), storedName, content);
}

std::string createNewFileInFolder(const std::string& path, std::string_view storedName,
                                  std::string_view content) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw rtl::Error("Cannot make the folder " + path + ": " + ec.message());
    const UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) throw rtl::Error("Cannot open the folder " + path + ": " + std::strerror(errno));
    return newFileIn(folder.get(), path.ends_with('/') ? path : path + '/', storedName, content);
}

std::string createNewUserFile(std::string_view storedName, std::string_view content) {
    return createNewFile(userFilesFolder(), storedName, content);
}

} // namespace os
