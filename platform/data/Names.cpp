// Case-blind name comparison and the identifier check.
#include "platform/data/Names.h"

#include "platform/rtl/Utf8.h"

#include <functional>

namespace data {

namespace {

bool isAsciiNames(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// Upper-casing keeps the byte length of valid UTF-8 (every letter it changes keeps its encoded
// length), so names of different lengths differ; past ASCII the rest goes through the full folding.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80)
            return rtl::utf8::upper(a.substr(i)) == rtl::utf8::upper(b.substr(i));
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    }
    return true;
}

std::size_t nameHash(std::string_view name) {
    if (!isAsciiNames(name)) return std::hash<std::string>{}(rtl::utf8::upper(name));
    std::size_t h = 14695981039346656037ull; // FNV-1a over the upper-cased bytes
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(upperAscii(c))) * 1099511628211ull;
    return h;
}

std::string upperName(std::string_view name) {
    if (!isAsciiNames(name)) return rtl::utf8::upper(name);
    std::string out(name);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

bool isIdentifier(std::string_view name, bool qualified) {
    bool start = true;
    for (char c : name) {
        if (start) {
            if (!isLetter(c)) return false;
            start = false;
        } else if (c == '.' && qualified) {
            start = true;
        } else if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '$' && c != '#') {
            return false;
        }
    }
    return !start;
}

} // namespace data
