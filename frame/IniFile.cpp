// Parsing INI text into sections of entries.
#include "frame/IniFile.h"

#include "platform/data/Names.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"

#include <fstream>
#include <sstream>

namespace frame {

std::optional<std::string> IniSection::value(std::string_view key) const {
    for (const auto& [name, text] : entries)
        if (data::sameName(name, key)) return text;
    return std::nullopt;
}

namespace {

std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniFile IniFile::parse(std::string_view text, const std::string& origin) {
    IniFile file;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        std::string line = rtl::Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
        if (text.starts_with("\r\n"))
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
        ++number;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            file.sections_.push_back({rtl::Trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            throw rtl::Error(origin + ", line " + std::to_string(number) +
                             ": not a [section] or a NAME=value line");
        file.sections_.back().entries.emplace_back(rtl::Trim(line.substr(0, equals)),
                                                   unquoted(rtl::Trim(line.substr(equals + 1))));
    }
    return file;
}

IniFile IniFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rtl::Error("Cannot read the file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw rtl::Error("Cannot read the file " + path);
    return parse(text.str(), path);
}

std::vector<const IniSection*> IniFile::namedSections() const {
    std::vector<const IniSection*> named;
    for (std::size_t i = 1; i < sections_.size(); ++i)
        named.push_back(&sections_[i]);
    return named;
}

} // namespace frame
