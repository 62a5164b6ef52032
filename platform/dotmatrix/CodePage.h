// Single-byte code pages of the printer: characters the page cannot hold become '?'.
#pragma once

#include <string>
#include <string_view>

namespace dotmatrix {

enum class CodePage { cp850, latin1 };

// The byte of `c` in the code page; '?' when the page has no such character or when `c` is a
// control character, so that text never reaches the printer as a command.
char encodeChar(char32_t c, CodePage page);
std::string encodeText(std::u32string_view text, CodePage page);

} // namespace dotmatrix
