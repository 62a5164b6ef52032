// Making a new file in the user's folder without ever replacing one: a name already taken gets a
// fresh one, so that two files made one after the other never overwrite each other.
#pragma once

#include "platform/os/PrivateFolder.h"

#include <string>
#include <string_view>

namespace os {

// Creates the file fileNameOf(storedName) in `folder` exclusively (O_CREAT|O_EXCL|O_NOFOLLOW, mode
// 0600) and writes `content` into it; when that name is taken, the first free of "stem (2).ext",
// "stem (3).ext"... is used instead. Returns the full path of the file made. Raises rtl::Error naming
// the file when it cannot be made or written (a new file left half written is removed).
std::string createNewFile(const PrivateFolder& folder, std::string_view storedName, std::string_view content);

// The same in the user's files folder (userFilesFolder()).
std::string createNewUserFile(std::string_view storedName, std::string_view content);

// The same in the folder at `path` as it stands, made with its missing parents when missing: a folder
// an installation names (it may be shared, so it is not held to a private folder's rules), where the
// file itself is still made exclusively, never through a link. Raises rtl::Error naming the folder
// when it cannot be made or opened.
std::string createNewFileInFolder(const std::string& path, std::string_view storedName,
                                  std::string_view content);

} // namespace os
