// Case-blind name comparison and the identifier check.
#include "platform/data/Names.h"

#include "platform/rtl/Utf8.h"

#include <cstdint>
#include <cstring>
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

// Eight ASCII bytes at a time: whether any byte is past ASCII, and the bytes upper-cased. With every
// byte below 0x80 the additions carry into no other byte: a byte's top bit tells whether it is at
// least 'a', and at least '{'.
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The `n` (< 8) bytes at `p` as the low bytes of a word, the rest zero; `whole` says that the name
// they end has eight bytes or more, which are then read as one word ending with them.
std::uint64_t loadTail(const char* p, std::size_t n, bool whole) {
    if (whole) return load8(p + n - 8) >> (8 * (8 - n));
    std::uint64_t v = 0;
    for (std::size_t k = n; k-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(p[k]);
    return v;
}

std::uint64_t upper8(std::uint64_t v) {
    const std::uint64_t fromA = v + 0x1f1f1f1f1f1f1f1full;  // 0x80 - 'a'
    const std::uint64_t pastZ = v + 0x0505050505050505ull;  // 0x80 - ('z' + 1)
    const std::uint64_t lower = fromA & ~pastZ & kHighBits; // the top bit of each lower-case letter
    return v - (lower >> 2);                                // 0x80 >> 2 == 'a' - 'A'
}

} // namespace

// Upper-casing keeps the byte length of valid UTF-8 (every letter it changes keeps its encoded
// length), so names of different lengths differ; past ASCII the rest goes through the full folding.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const std::size_t size = a.size();
    std::size_t i = 0;
    bool ascii = true;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t x = load8(a.data() + i);
        const std::uint64_t y = load8(b.data() + i);
        if (((x | y) & kHighBits) != 0) {
            ascii = false;
            break;
        }
        if (x != y && upper8(x) != upper8(y)) return false;
    }
    if (ascii && i < size) {
        // The last bytes in one word.
        const std::uint64_t x = loadTail(a.data() + i, size - i, size >= 8);
        const std::uint64_t y = loadTail(b.data() + i, size - i, size >= 8);
        if (((x | y) & kHighBits) == 0) return x == y || upper8(x) == upper8(y);
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80)
            return rtl::utf8::upper(a.substr(i)) == rtl::utf8::upper(b.substr(i));
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    }
    return true;
}

std::size_t nameHash(std::string_view name) {
    // FNV-1a over the upper-cased name taken eight bytes at a time, then mixed.
    std::uint64_t h = 14695981039346656037ull ^ name.size();
    std::uint64_t seen = 0; // every byte's top bit
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        const std::uint64_t v = load8(name.data() + i);
        seen |= v;
        h = (h ^ upper8(v)) * 1099511628211ull;
    }
    if (i < name.size()) {
        const std::uint64_t v = loadTail(name.data() + i, name.size() - i, i > 0);
        seen |= v;
        h = (h ^ upper8(v)) * 1099511628211ull;
    }
    if ((seen & kHighBits) != 0) return std::hash<std::string>{}(rtl::utf8::upper(name));
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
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
