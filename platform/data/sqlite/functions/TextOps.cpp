// Character-counted text functions on decoded UTF-8.
#include "platform/data/sqlite/functions/TextOps.h"

#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <vector>

namespace db::ora {
namespace {

using rtl::utf8::decode;
using rtl::utf8::encode;

// The longest text the server's SQL makes; wider pads are cut to it.
constexpr long long kMaxPadWidth = 32767;

struct PatternItem {
    enum class Kind { Literal, One, Any } kind;
    char32_t c = 0;
};

std::vector<PatternItem> compile(std::u32string_view pattern, std::optional<char32_t> escape) {
    std::vector<PatternItem> items;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (escape && c == *escape) {
            if (i + 1 >= pattern.size() ||
                (pattern[i + 1] != U'%' && pattern[i + 1] != U'_' && pattern[i + 1] != *escape))
                raise(1424, "missing or illegal character following the escape character");
            items.push_back({PatternItem::Kind::Literal, pattern[++i]});
        } else if (c == U'%') {
            items.push_back({PatternItem::Kind::Any});
        } else if (c == U'_') {
            items.push_back({PatternItem::Kind::One});
        } else {
            items.push_back({PatternItem::Kind::Literal, c});
        }
    }
    return items;
}

} // namespace

bool isAlphanumeric(char32_t c) {
    if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    return c >= 0xC0 && (c == 0xDF || rtl::utf8::upper(c) != c || rtl::utf8::lower(c) != c);
}

bool like(std::string_view value, std::string_view pattern, std::optional<char32_t> escape) {
    const std::u32string v = decode(value);
    const std::vector<PatternItem> p = compile(decode(pattern), escape);
    // Greedy match that backtracks to the last % seen, which is enough for % and _.
    std::size_t vi = 0, pi = 0, starP = std::u32string::npos, starV = 0;
    while (vi < v.size()) {
        if (pi < p.size() && p[pi].kind == PatternItem::Kind::Any) {
            starP = pi++;
            starV = vi;
        } else if (pi < p.size() && (p[pi].kind == PatternItem::Kind::One ||
                                     (p[pi].kind == PatternItem::Kind::Literal && p[pi].c == v[vi]))) {
            ++pi;
            ++vi;
        } else if (starP != std::u32string::npos) {
            pi = starP + 1;
            vi = ++starV;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternItem::Kind::Any)
        ++pi;
    return pi == p.size();
}

std::string substr(std::string_view text, long long position, std::optional<long long> length) {
    const std::u32string s = decode(text);
    const auto size = static_cast<long long>(s.size());
    long long start = position == 0 ? 1 : position > 0 ? position : size + position + 1;
    if (start < 1 || start > size || (length && *length < 1)) return {};
    const long long count = length ? std::min(*length, size - start + 1) : size - start + 1;
    return encode(
        std::u32string_view(s).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

long long instr(std::string_view text, std::string_view sought, long long position, long long occurrence) {
    if (occurrence < 1) raise(1428, "argument '" + std::to_string(occurrence) + "' is out of range");
    const std::u32string s = decode(text), f = decode(sought);
    const auto size = static_cast<long long>(s.size()), n = static_cast<long long>(f.size());
    if (position == 0 || n == 0 || n > size) return 0;
    auto matchesAt = [&](long long at) {
        return std::u32string_view(s).substr(static_cast<std::size_t>(at), f.size()) == f;
    };
    long long found = 0;
    if (position > 0) {
        for (long long at = position - 1; at + n <= size; ++at)
            if (matchesAt(at) && ++found == occurrence) return at + 1;
    } else {
        for (long long at = std::min(size + position, size - n); at >= 0; --at)
            if (matchesAt(at) && ++found == occurrence) return at + 1;
    }
    return 0;
}

std::string pad(std::string_view text, long long width, std::string_view fill, bool left) {
    if (width <= 0) return {};
    width = std::min(width, kMaxPadWidth);
    const std::u32string s = decode(text), f = decode(fill);
    const auto w = static_cast<std::size_t>(width);
    if (s.size() >= w) return encode(std::u32string_view(s).substr(0, w));
    if (f.empty()) return {};
    std::u32string filler;
    for (std::size_t k = 0; filler.size() < w - s.size(); ++k)
        filler += f[k % f.size()];
    return encode(left ? filler + s : s + filler);
}

std::string trimSet(std::string_view text, std::string_view set, bool left, bool right) {
    const std::u32string s = decode(text), chars = decode(set);
    std::size_t b = 0, e = s.size();
    if (left)
        while (b < e && chars.find(s[b]) != std::u32string::npos)
            ++b;
    if (right)
        while (e > b && chars.find(s[e - 1]) != std::u32string::npos)
            --e;
    return encode(std::u32string_view(s).substr(b, e - b));
}

std::string replaceAll(std::string_view text, std::string_view sought, std::string_view replacement) {
    if (sought.empty()) return std::string(text);
    const std::u32string s = decode(text), f = decode(sought), r = decode(replacement);
    std::u32string out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(f, from)) != std::u32string::npos; from = at + f.size())
        out.append(s, from, at - from).append(r);
    out.append(s, from);
    return encode(out);
}

std::string translate(std::string_view text, std::string_view from, std::string_view to) {
    const std::u32string s = decode(text), f = decode(from), t = decode(to);
    std::u32string out;
    for (char32_t c : s) {
        const std::size_t k = f.find(c);
        if (k == std::u32string::npos)
            out += c;
        else if (k < t.size())
            out += t[k];
    }
    return encode(out);
}

std::string initcap(std::string_view text) {
    std::u32string s = decode(text);
    bool wordStart = true;
    for (char32_t& c : s) {
        if (isAlphanumeric(c)) {
            c = wordStart ? rtl::utf8::upper(c) : rtl::utf8::lower(c);
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return encode(s);
}

} // namespace db::ora
