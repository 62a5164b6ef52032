// UTF-8 decoding, encoding and character-counted text routines.
#include "platform/rtl/Utf8.h"

namespace rtl::utf8 {
namespace {

// Decodes the character at `i`, advancing `i`; a malformed sequence yields its first byte as Latin-1.
char32_t next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = b0 >= 0xF0 && b0 <= 0xF4 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return b0;
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return b0;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

bool isBlank(char32_t c) {
    return c <= 0x20;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(next(text, i));
    return out;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        append(out, c);
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        next(text, i);
    return n;
}

std::string copy(std::string_view text, long long start, long long count) {
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    if (count <= 0) return {};
    std::string out;
    long long pos = 1;
    for (std::size_t i = 0; i < text.size() && pos < start + count; ++pos) {
        const std::size_t from = i;
        next(text, i);
        if (pos >= start) out.append(text.substr(from, i - from));
    }
    return out;
}

std::string trimLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        if (!isBlank(next(text, j))) break;
        i = j;
    }
    return std::string(text.substr(i));
}

std::string trimRight(std::string_view text) {
    // Blanks are all one byte, so the end can be trimmed bytewise without splitting a character.
    std::size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return std::string(text.substr(0, end));
}

std::string trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 &&
        c != 0x17F) {
        // Latin Extended-A pairs: even upper, odd lower, except the 0x139-0x148 and 0x179-0x17E runs.
        const bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpperRun ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    }
    return c;
}

char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpperRun ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
    }
    return c;
}

std::string upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        append(out, upper(next(text, i)));
    return out;
}

std::string lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        append(out, lower(next(text, i)));
    return out;
}

std::string repeat(char32_t c, long long count) {
    std::string out;
    for (long long k = 0; k < count; ++k)
        append(out, c);
    return out;
}

std::string padLeft(std::string_view text, std::size_t width, char32_t fill) {
    const std::size_t n = length(text);
    return n >= width ? std::string(text)
                      : repeat(fill, static_cast<long long>(width - n)) + std::string(text);
}

std::string padRight(std::string_view text, std::size_t width, char32_t fill) {
    const std::size_t n = length(text);
    return n >= width ? std::string(text)
                      : std::string(text) + repeat(fill, static_cast<long long>(width - n));
}

} // namespace rtl::utf8
