// The preferences store's file, its key paths and its escaped names and values.
#include "platform/os/Registry.h"

#include "platform/os/Environment.h"
#include "platform/os/FileReplace.h"
#include "platform/os/IniText.h"
#include "platform/os/PrivateFolder.h"
#include "platform/rtl/Error.h"

namespace os {

namespace {

std::optional<std::string>& registryFileOverride() {
    static std::optional<std::string> path;
    return path;
}

// Bytes the settings text would read otherwise (separators, brackets, blanks, controls) as %XX, so
// that every name and value comes back exactly as written.
std::string registryEscape(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F || c == '%' || c == '=' || c == '[' || c == ']' || c == ';' || c == '\\') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string registryUnescape(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            out += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The key path as the file names its section: components escaped, joined by backslashes.
std::string registrySection(const std::string& base, const std::string& key) {
    std::string path = key.starts_with('\\') ? std::string() : base;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string::npos) end = key.size();
        if (end > start) path += (path.empty() ? "" : "\\") + registryEscape(key.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

struct RegistryStore {
    PrivateFolder folder;
    std::string name;
    IniText text;
};

RegistryStore registryLoad() {
    const std::string file = preferencesFile();
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash + 1 == file.size())
        throw rtl::Error("The preferences file " + file + " is not an absolute file path");
    RegistryStore store{PrivateFolder(file.substr(0, slash)), file.substr(slash + 1), {}};
    std::string content;
    if (readWholeFile(store.folder.path() + store.name, content)) store.text = IniText(content);
    return store;
}

void registrySave(const RegistryStore& store) {
    store.folder.writeFile(store.name, store.text.text());
}

std::string registryConfigHome() {
    if (auto config = getAbsolutePathEnv("XDG_CONFIG_HOME")) return *config;
    return homeFolder() + "/.config";
}

} // namespace

std::string preferencesFile() {
    if (registryFileOverride()) return *registryFileOverride();
    return registryConfigHome() + "/orvalis/preferences.ini";
}

PreferencesFileOverride::PreferencesFileOverride(std::optional<std::string> path)
    : previous_(registryFileOverride()) {
    registryFileOverride() = std::move(path);
}

PreferencesFileOverride::~PreferencesFileOverride() {
    registryFileOverride() = previous_;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string section = registrySection(current_, key);
    RegistryStore store = registryLoad();
    if (!store.text.hasSection(section)) {
        if (!canCreate) return false;
        store.text.addSection(section);
        registrySave(store);
    }
    current_ = section;
    return true;
}

bool TRegistry::ValueExists(const std::string& name) const {
    return !name.empty() && registryLoad().text.value(current_, registryEscape(name)).has_value();
}

std::string TRegistry::ReadString(const std::string& name) const {
    if (name.empty()) return {};
    return registryUnescape(registryLoad().text.value(current_, registryEscape(name)).value_or(""));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    if (name.empty()) throw rtl::Error("A preference value needs a name");
    RegistryStore store = registryLoad();
    store.text.setValue(current_, registryEscape(name), registryEscape(value));
    registrySave(store);
}

} // namespace os
