// The framework's edit masks: "mask;save literals;blank", where the mask's '0' and '9' take digits,
// 'L'/'l' letters, 'A'/'a' letters or digits, 'C'/'c' any character, '#' a digit or sign, '\' makes
// the next character a literal, '>' and '<' switch to upper and lower case; every other character is
// a literal.
#pragma once

#include <string>
#include <string_view>

namespace data {

// The value laid into the mask, as a masked edit shows it: literals inserted (or, when the mask
// saves literals, taken from the value), missing characters shown as the blank.
std::string FormatMaskText(std::string_view editMask, std::string_view value);

} // namespace data
