// Character-counted search, replacement, trimming and quoting of UTF-8 text.
#include "platform/rtl/TextEdit.h"

#include "platform/rtl/Utf8.h"

namespace rtl {
namespace {

std::u32string upper(std::u32string s) {
    for (char32_t& c : s)
        c = utf8::upper(c);
    return s;
}

} // namespace

std::string Trim(std::string_view text) {
    return utf8::trim(text);
}

std::string TrimLeft(std::string_view text) {
    return utf8::trimLeft(text);
}

std::string TrimRight(std::string_view text) {
    return utf8::trimRight(text);
}

long long Pos(std::string_view sub, std::string_view text) {
    return PosEx(sub, text, 1);
}

long long PosEx(std::string_view sub, std::string_view text, long long offset) {
    if (sub.empty() || offset < 1) return 0;
    const std::u32string s = utf8::decode(text), p = utf8::decode(sub);
    if (static_cast<std::size_t>(offset - 1) > s.size()) return 0;
    const std::size_t at = s.find(p, static_cast<std::size_t>(offset - 1));
    return at == std::u32string::npos ? 0 : static_cast<long long>(at) + 1;
}

std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlags flags) {
    if (oldPattern.empty()) return std::string(text);
    const std::u32string source = utf8::decode(text);
    const bool ignoreCase = hasFlag(flags, ReplaceFlags::IgnoreCase);
    const std::u32string haystack = ignoreCase ? upper(source) : source;
    const std::u32string needle = ignoreCase ? upper(utf8::decode(oldPattern)) : utf8::decode(oldPattern);
    const std::u32string replacement = utf8::decode(newPattern);
    std::u32string out;
    std::size_t from = 0;
    while (from <= haystack.size()) {
        const std::size_t at = haystack.find(needle, from);
        if (at == std::u32string::npos) break;
        out.append(source, from, at - from);
        out += replacement;
        from = at + needle.size();
        if (!hasFlag(flags, ReplaceFlags::ReplaceAll)) break;
    }
    if (from < source.size()) out.append(source, from, std::u32string::npos);
    return utf8::encode(out);
}

std::string QuotedStr(std::string_view text) {
    return AnsiQuotedStr(text, '\'');
}

std::string AnsiQuotedStr(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

std::string AnsiDequotedStr(std::string_view text, char quote) {
    if (text.empty() || text.front() != quote) return std::string(text);
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                out += quote;
                ++i;
            } else {
                return out; // the closing quote; anything after it is dropped
            }
        } else {
            out += text[i];
        }
    }
    return std::string(text); // no closing quote: not a quoted text
}

std::string StringOfChar(char32_t c, long long count) {
    return utf8::repeat(c, count);
}

} // namespace rtl
