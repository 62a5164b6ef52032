// Writing a whole file in place of an old one without ever following a link or showing half a file.
#pragma once

#include <string>
#include <string_view>

namespace os {

// Writes `content` as the file `name` (one path component) of the open folder `folderFd`: a new
// temporary file is created exclusively beside it (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600), filled,
// synced and renamed over `name`, so readers see the old file or the new one, and a link at `name`
// is replaced, never followed. Raises rtl::Error naming `shownPath` when any step fails; the old file
// is then left as it was.
void replaceFileAt(int folderFd, const std::string& name, std::string_view content,
                   const std::string& shownPath);

// The same for a path: its folder is opened as it stands and the last component is written there.
void replaceFile(const std::string& path, std::string_view content);

// Writes all of `content` to the open descriptor, again after an interrupted write; false on an error.
bool writeAll(int fd, std::string_view content);

// The whole content of a regular file; nothing when it does not exist. Raises rtl::Error when it
// exists but cannot be read or is not a regular file.
bool readWholeFile(const std::string& path, std::string& content);

// The same for a file a person chose (in the file dialog), read through a link as the person sees it:
// readWholeFile's refusal of a final link stays for the files the system writes and reads back.
bool readChosenFile(const std::string& path, std::string& content);

} // namespace os
