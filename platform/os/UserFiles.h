// The user's own folder for the files the windows write (attachments, documents, label files), and
// the reduction of a stored file name to a safe one.
#pragma once

#include "platform/os/PrivateFolder.h"

#include <string>
#include <string_view>

namespace os {

// The last component of a stored file name ("C:\docs\nota.pdf" and "docs/nota.pdf" give "nota.pdf").
// Raises rtl::Error with a clear message when what is left cannot name a file in a folder: empty,
// "." or "..", or holding a control character.
std::string fileNameOf(std::string_view storedName);

// The path of the user's own folder `name` (one component): $XDG_RUNTIME_DIR/orvalis/<name> when that
// folder variable is set to an absolute path (the login's own, private), else
// $XDG_CACHE_HOME/orvalis/<name>, else ~/.cache/orvalis/<name>. Never a fixed folder under the shared
// temporary folder, where another user could make it first.
std::string userFolderPath(std::string_view name);

// The folder userFolderPath("files") (made when missing, mode 0700, owner and mode checked).
PrivateFolder userFilesFolder();

// The folder reports go to when no printer takes them and no folder is configured:
// userFolderPath("impressao"), under the same rules.
PrivateFolder userPrintFolder();

// Writes `content` into the user's folder under fileNameOf(storedName), replacing a file of that
// name; returns the full path.
std::string writeUserFile(std::string_view storedName, std::string_view content);

} // namespace os
