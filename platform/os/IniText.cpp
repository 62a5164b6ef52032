// Parsing and writing settings-file text.
#include "platform/os/IniText.h"

#include "platform/rtl/Error.h"

#include <algorithm>

namespace os {

namespace {

std::string_view iniTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool iniSameName(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

IniText::IniText(std::string_view text) {
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        const std::string_view trimmed = iniTrim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            sections_.push_back(Section{std::string(iniTrim(trimmed.substr(1, trimmed.size() - 2))), {}});
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : iniTrim(trimmed.substr(0, equals));
        if (key.empty() || trimmed.front() == ';')
            sections_.back().lines.push_back(Line{std::string(line), {}, {}});
        else
            sections_.back().lines.push_back(
                Line{{}, std::string(key), std::string(iniTrim(trimmed.substr(equals + 1)))});
    }
}

std::string IniText::text() const {
    std::string out;
    for (const Section& section : sections_) {
        if (&section != &sections_.front()) out += "[" + section.name + "]\r\n";
        for (const Line& line : section.lines)
            out += (line.key.empty() ? line.raw : line.key + "=" + line.value) + "\r\n";
    }
    return out;
}

std::size_t IniText::indexOf(std::string_view section) const {
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (iniSameName(sections_[i].name, section)) return i;
    return section.empty() ? 0 : std::string_view::npos;
}

bool IniText::hasSection(std::string_view section) const {
    return indexOf(section) != std::string_view::npos;
}

void IniText::addSection(std::string_view section) {
    if (!hasSection(section)) sections_.push_back(Section{std::string(section), {}});
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    if (const std::size_t at = indexOf(section); at != std::string_view::npos)
        for (const Line& line : sections_[at].lines)
            if (!line.key.empty() && iniSameName(line.key, key)) return line.value;
    return std::nullopt;
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    addSection(section);
    Section& s = sections_[indexOf(section)];
    for (Line& line : s.lines)
        if (!line.key.empty() && iniSameName(line.key, key)) {
            line.value = std::string(value);
            return;
        }
    // Before the blank lines that close the section, so that the file keeps its look.
    auto at = s.lines.end();
    while (at != s.lines.begin() && std::prev(at)->key.empty() && iniTrim(std::prev(at)->raw).empty())
        --at;
    s.lines.insert(at, Line{{}, std::string(key), std::string(value)});
}

void checkIniEntry(std::string_view section, std::string_view key, std::string_view value) {
    auto breaks = [](std::string_view text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    if (iniTrim(section).empty() || section.find(']') != std::string_view::npos || breaks(section))
        throw rtl::Error("A settings section cannot be named \"" + std::string(section) + "\"");
    const std::string_view k = iniTrim(key);
    if (k.empty() || k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';' ||
        breaks(key))
        throw rtl::Error("A setting cannot be named \"" + std::string(key) + "\"");
    if (breaks(value)) throw rtl::Error("The setting " + std::string(key) + " cannot hold a line break");
}

} // namespace os
