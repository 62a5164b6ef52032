// INI text as sections of NAME=value entries, kept in file order; the format of the grid translation
// file and of the deployment settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frame {

struct IniSection {
    std::string name; // empty for the entries before the first section line
    std::vector<std::pair<std::string, std::string>> entries;

    // The value of the first entry of that name (compared without regard to case).
    std::optional<std::string> value(std::string_view key) const;
};

class IniFile {
public:
    // Lines: "[name]" starts a section; "NAME=value" adds an entry (both trimmed; a value in double
    // quotes loses them, keeping its blanks); blank lines and lines starting with ';' or '#' are
    // ignored. Any other line raises rtl::Error naming `origin` and the line number.
    static IniFile parse(std::string_view text, const std::string& origin);
    // Reads and parses a file; raises rtl::Error naming the file when it cannot be read.
    static IniFile load(const std::string& path);

    // The sections with a name, in file order.
    std::vector<const IniSection*> namedSections() const;
    // The entries before the first section line.
    const IniSection& top() const { return sections_.front(); }

private:
    std::vector<IniSection> sections_{IniSection{}};
};

} // namespace frame
