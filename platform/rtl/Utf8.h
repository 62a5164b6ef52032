// UTF-8 text counted in characters (code points), not bytes. Invalid bytes read as the Latin-1
// character of the same value, so no input makes these routines fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);

std::size_t length(std::string_view text);

// The framework's Copy: `count` characters from the 1-based position `start`; positions before 1
// count from 1, and whatever lies past the end is simply missing.
std::string copy(std::string_view text, long long start, long long count);

// Trims every character up to U+0020 at both ends (or one end).
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Upper and lower case of ASCII and accented Latin letters (Portuguese, Spanish).
char32_t upper(char32_t c);
char32_t lower(char32_t c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// Pads with `fill` to `width` characters (text already as wide or wider is returned unchanged).
std::string padLeft(std::string_view text, std::size_t width, char32_t fill = U' ');
std::string padRight(std::string_view text, std::size_t width, char32_t fill = U' ');

// `count` copies of the character (empty when count <= 0).
std::string repeat(char32_t c, long long count);

} // namespace rtl::utf8
