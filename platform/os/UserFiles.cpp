// Where the user's files go, and the stored names they go under.
#include "platform/os/UserFiles.h"

#include "platform/os/Environment.h"
#include "platform/rtl/Error.h"

namespace os {

namespace {

std::string userFilesShown(std::string_view text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return "\"" + shown + "\"";
}

std::string userFilesBase() {
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        if (auto value = getAbsolutePathEnv(variable)) return *value;
    return homeFolder() + "/.cache";
}

} // namespace

std::string fileNameOf(std::string_view storedName) {
    const std::size_t cut = storedName.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? storedName : storedName.substr(cut + 1);
    if (name.empty())
        throw rtl::Error("The stored file name " + userFilesShown(storedName) + " names no file");
    if (name == "." || name == "..")
        throw rtl::Error("The stored file name " + userFilesShown(storedName) +
                         " names a folder, not a file");
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            throw rtl::Error("The stored file name " + userFilesShown(storedName) +
                             " holds a control character");
    return std::string(name);
}

std::string userFolderPath(std::string_view name) {
    return userFilesBase() + "/orvalis/" + std::string(name);
}

PrivateFolder userFilesFolder() {
    return PrivateFolder(userFolderPath("files"));
}

PrivateFolder userPrintFolder() {
    return PrivateFolder(userFolderPath("impressao"));
}

std::string writeUserFile(std::string_view storedName, std::string_view content) {
    const std::string name = fileNameOf(storedName);
    return userFilesFolder().writeFile(name, content);
}

} // namespace os
