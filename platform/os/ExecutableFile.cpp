// The executable-file test.
#include "platform/os/ExecutableFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace os {

bool isExecutableFile(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return ::access(path.c_str(), X_OK) == 0;
}

} // namespace os
