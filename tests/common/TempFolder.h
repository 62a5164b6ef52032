// A folder of a test's own under the temporary folder: made afresh with a name no other process has
// (mkdtemp, mode 0700), removed with everything in it. A file named after the process id alone can
// meet the leftover of an earlier process that had the same id and died before cleaning up.
#pragma once

#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace testfiles {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr)
            throw rtl::Error("Cannot make a folder from " + pattern + ": " + std::strerror(errno));
        path_ = name.data();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file of this folder (not made here).
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace testfiles
