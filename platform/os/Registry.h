// The per-user preferences store in the registry's place (the framework's TRegistry under the
// current user's root): keys named by backslash paths ("\Software\...\OrdemVendaExportacao") holding
// named text values, kept in one file of the user's own configuration folder.
#pragma once

#include <optional>
#include <string>

namespace os {

// The store's file: the override below while one is alive, else
// $XDG_CONFIG_HOME/orvalis/preferences.ini (an absolute XDG_CONFIG_HOME), else
// ~/.config/orvalis/preferences.ini. Its folder is made private (mode 0700) and checked as such
// before each use.
std::string preferencesFile();

// While alive, the store is the file `path` (absolute) instead, or the default place for nothing
// (tests); nests.
class PreferencesFileOverride {
public:
    explicit PreferencesFileOverride(std::optional<std::string> path);
    ~PreferencesFileOverride();
    PreferencesFileOverride(const PreferencesFileOverride&) = delete;
    PreferencesFileOverride& operator=(const PreferencesFileOverride&) = delete;

private:
    std::optional<std::string> previous_;
};

// Key and value names are compared without regard to case, as the registry does; any text (quotes,
// backslashes, line breaks) is kept as written. Every call reads the file as it is now, and every
// change writes it whole in one step, so that two stores in one process never undo each other and a
// failure leaves the old file whole. A file that cannot be read or written raises rtl::Error.
class TRegistry {
public:
    // Opens `key`: from the root when it starts with a backslash, else below the open key. A
    // missing key is made when `canCreate` (and written at once), else nothing opens and false is
    // returned (the open key stays).
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey() { current_.clear(); }
    // The open key as the file names it (no leading backslash); empty for the root.
    const std::string& CurrentPath() const { return current_; }

    bool ValueExists(const std::string& name) const;
    // The value of the open key; empty when it has none of that name.
    std::string ReadString(const std::string& name) const;
    // Raises rtl::Error for an empty name.
    void WriteString(const std::string& name, const std::string& value);

private:
    std::string current_;
};

} // namespace os
