// Making, opening and checking a private folder.
#include "platform/os/PrivateFolder.h"

#include "platform/os/FileReplace.h"
#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace os {

namespace {

// Makes each missing folder of `path` with mode 0700; existing ones are left as they are.
void privateFolderMakePath(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            throw rtl::Error("Cannot make the folder " + prefix + ": " + std::strerror(errno));
        if (slash == std::string::npos) return;
    }
}

} // namespace

PrivateFolder::PrivateFolder(const std::string& path) : path_(path) {
    if (path_.empty() || path_.front() != '/')
        throw rtl::Error("The private folder must be an absolute path: " + path_);
    while (path_.size() > 1 && path_.back() == '/')
        path_.pop_back();
    privateFolderMakePath(path_);
    fd_ = UniqueFd(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd_.valid())
        throw rtl::Error("Cannot open the private folder " + path_ + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw rtl::Error("The private folder " + path_ + " is not a folder");
    if (info.st_uid != ::geteuid())
        throw rtl::Error("The folder " + path_ + " belongs to another user; it is not used");
    if ((info.st_mode & 077) != 0)
        throw rtl::Error("The folder " + path_ + " is open to other users; it is not used");
    path_ += '/';
}

std::string PrivateFolder::writeFile(const std::string& name, std::string_view content) const {
    const std::string full = path_ + name;
    replaceFileAt(fd_.get(), name, content, full);
    return full;
}

} // namespace os
