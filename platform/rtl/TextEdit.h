// The framework's text search and edit routines: Trim, Pos, StringReplace, QuotedStr. Positions and
// counts are in characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Removes every character up to U+0020 at both ends (or one end).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// 1-based character position of the first `sub` in `text` at or after `offset`; 0 when absent, when
// `sub` is empty or when `offset` is below 1.
long long Pos(std::string_view sub, std::string_view text);
long long PosEx(std::string_view sub, std::string_view text, long long offset = 1);

enum class ReplaceFlags : unsigned { None = 0, ReplaceAll = 1, IgnoreCase = 2 };
constexpr ReplaceFlags operator|(ReplaceFlags a, ReplaceFlags b) {
    return static_cast<ReplaceFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(ReplaceFlags set, ReplaceFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}
inline constexpr ReplaceFlags rfReplaceAll = ReplaceFlags::ReplaceAll;
inline constexpr ReplaceFlags rfIgnoreCase = ReplaceFlags::IgnoreCase;

// Replaces the first (or, with ReplaceAll, every) `oldPattern`, left to right without rescanning the
// replacement; IgnoreCase matches accented letters in either case. An empty pattern changes nothing.
std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          ReplaceFlags flags = ReplaceFlags::None);

// Encloses in quotes, doubling the quotes inside: QuotedStr("d'água") is "'d''água'".
std::string QuotedStr(std::string_view text);
std::string AnsiQuotedStr(std::string_view text, char quote);
// The reverse of AnsiQuotedStr, up to the closing quote; text that does not start with the quote or
// has no closing quote is returned as it is.
std::string AnsiDequotedStr(std::string_view text, char quote);

// `count` copies of the character (empty when count <= 0).
std::string StringOfChar(char32_t c, long long count);

} // namespace rtl
