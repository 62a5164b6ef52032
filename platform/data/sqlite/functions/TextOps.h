// Oracle's text functions on UTF-8 text counted in characters: LIKE, SUBSTR, INSTR, padding,
// trimming, REPLACE, TRANSLATE, INITCAP. Empty results stand for null; callers turn them into null.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace db::ora {

// Letters (with or without accents) and digits; anything else separates words.
bool isAlphanumeric(char32_t c);

// Case-sensitive LIKE: % any run, _ one character; `escape` makes the next %, _ or escape literal.
// Raises ORA-01424 when the escape is followed by anything else or ends the pattern.
bool like(std::string_view value, std::string_view pattern, std::optional<char32_t> escape);

// SUBSTR: position 0 reads as 1, a negative position counts from the end; a length below 1 or a
// start outside the text gives the empty text.
std::string substr(std::string_view text, long long position, std::optional<long long> length);

// INSTR: the character position of the occurrence-th match of `sought` searching forward from
// `position`, or backward from the end when it is negative; 0 when there is none. Raises ORA-01428
// when the occurrence is below 1.
long long instr(std::string_view text, std::string_view sought, long long position, long long occurrence);

// LPAD (left) and RPAD: `width` characters, the text cut to its first `width` characters when longer,
// else filled with `fill` repeated; at most 32767 characters.
std::string pad(std::string_view text, long long width, std::string_view fill, bool left);

// LTRIM / RTRIM / TRIM: drops characters of `set` from the chosen ends.
std::string trimSet(std::string_view text, std::string_view set, bool left, bool right);

// REPLACE: every `sought` replaced by `replacement`; an empty `sought` leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view sought, std::string_view replacement);

// TRANSLATE: each character of `from` becomes the one at the same place in `to`, or goes when `to`
// is shorter.
std::string translate(std::string_view text, std::string_view from, std::string_view to);

// INITCAP: the first letter of each word upper-case, the others lower-case.
std::string initcap(std::string_view text);

} // namespace db::ora
