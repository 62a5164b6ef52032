// A folder that only the running user can reach, held open so that later steps use the folder that
// was checked.
#pragma once

#include "platform/os/UniqueFd.h"

#include <string>
#include <string_view>

namespace os {

class PrivateFolder {
public:
    // Opens `path` (absolute), making it and its missing parent folders with mode 0700. Refuses with
    // rtl::Error a final folder that is a link or not a folder, belongs to another user, or that the
    // group or others may use; an existing folder is never loosened or taken over.
    explicit PrivateFolder(const std::string& path);

    // The folder's path, ending with '/'.
    const std::string& path() const { return path_; }
    int fd() const { return fd_.get(); }

    // Writes `content` as the file `name` (one component, see fileNameOf) in the folder, replacing a
    // file of that name (see replaceFileAt). Returns the file's full path.
    std::string writeFile(const std::string& name, std::string_view content) const;

private:
    std::string path_;
    UniqueFd fd_;
};

} // namespace os
