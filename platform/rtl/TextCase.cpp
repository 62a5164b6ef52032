// ASCII and accent-aware case conversion and comparison of UTF-8 text.
#include "platform/rtl/TextCase.h"

#include "platform/rtl/Utf8.h"

namespace rtl {
namespace {

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

int sign(long long v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// The unaccented lower-case letter of a Latin-1 letter (0 when it has none).
char32_t baseLetter(char32_t c) {
    static const char* const latin1 = // 0xC0..0xFF, lower-cased bases; '.' for no letter
        "aaaaaaaceeeeiiiidnooooo.ouuuuyts"
        "aaaaaaaceeeeiiiidnooooo.ouuuuyty";
    if (c >= 0xC0 && c <= 0xFF && latin1[c - 0xC0] != '.') return static_cast<char32_t>(latin1[c - 0xC0]);
    return 0;
}

// Sort keys: primary the base letter (case and accent folded), secondary the accent, tertiary the case.
struct Keys {
    char32_t primary, secondary, tertiary;
};

Keys keys(char32_t c) {
    const char32_t lowered = utf8::lower(c);
    char32_t base = lowered < 0x80 ? lowered : baseLetter(lowered);
    if (base == 0) base = lowered;
    return {base, lowered, c == lowered ? 0u : 1u};
}

int collate(std::string_view a, std::string_view b, bool ignoreCase) {
    const std::u32string x = utf8::decode(a), y = utf8::decode(b);
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    int secondary = 0, tertiary = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Keys kx = keys(x[i]), ky = keys(y[i]);
        if (kx.primary != ky.primary) return kx.primary < ky.primary ? -1 : 1;
        if (secondary == 0 && kx.secondary != ky.secondary) secondary = kx.secondary < ky.secondary ? -1 : 1;
        if (tertiary == 0 && kx.tertiary != ky.tertiary) tertiary = kx.tertiary < ky.tertiary ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    if (secondary != 0) return secondary;
    return ignoreCase ? 0 : tertiary;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

std::string AnsiUpperCase(std::string_view text) {
    return utf8::upper(text);
}

std::string AnsiLowerCase(std::string_view text) {
    return utf8::lower(text);
}

int CompareStr(std::string_view a, std::string_view b) {
    return sign(a.compare(b));
}

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(asciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(asciiUpper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

bool SameText(std::string_view a, std::string_view b) {
    return CompareText(a, b) == 0;
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
    const int c = collate(a, b, false);
    return c != 0 ? c : CompareStr(a, b);
}

int AnsiCompareText(std::string_view a, std::string_view b) {
    return collate(a, b, true);
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    return AnsiCompareText(a, b) == 0;
}

} // namespace rtl
