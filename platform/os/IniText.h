// The text of a settings file: "[section]" lines and "key=value" lines below them, names compared
// without regard to case, with every other line (comments, blanks, anything unknown) kept as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

class IniText {
public:
    IniText() = default;
    // Reads any text; nothing is refused and nothing is lost when it is written back.
    explicit IniText(std::string_view text);

    // Lines end with CR LF, as the settings files of the framework's systems do.
    std::string text() const;

    bool hasSection(std::string_view section) const;
    // Adds the section (last) when missing.
    void addSection(std::string_view section);
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's value in place, or adds the key at the end of its section (made when
    // missing). The caller checks the names and value (see checkIniEntry).
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string raw; // the line as read, for lines that are no entry
        std::string key; // empty: not an entry
        std::string value;
    };
    struct Section {
        std::string name; // the unnamed section holds the lines before the first header
        std::vector<Line> lines;
    };
    // The section's place; npos when missing. The empty name is the unnamed section.
    std::size_t indexOf(std::string_view section) const;

    std::vector<Section> sections_{Section{}};
};

// Refuses (rtl::Error) what a settings line cannot hold: an empty section or key, a section with ']',
// a key with '=' or starting with '[' or ';', and line breaks or NUL anywhere. Blanks around a key
// or value are not kept by the file.
void checkIniEntry(std::string_view section, std::string_view key, std::string_view value);

} // namespace os
