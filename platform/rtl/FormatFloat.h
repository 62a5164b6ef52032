// The framework's FormatFloat and FormatCurr: numbers laid out by a picture such as ",0.00".
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatSettings.h"

#include <string>
#include <string_view>

namespace rtl {

// Specifiers: '0' digit or zero, '#' digit or nothing, the first '.' the decimal separator (others
// ignored), ',' anywhere asks for thousands separators, "E+00" / "E-00" (also 'e') scientific with at
// least as many exponent digits as zeros, text in single or double quotes and any other character
// literal ('%' included: the value is not scaled). Up to three sections "positive;negative;zero"; an
// empty or missing negative or zero section uses the positive one, with a leading '-' for negatives.
// A value that rounds to zero takes the zero section. Rounds half away from zero on the decimal
// value. An empty picture, or a value with more than 18 integer digits, gives FloatToStr's text.
std::string FormatFloat(std::string_view format, double value, const FormatSettings& fs = formatSettings());
std::string FormatCurr(std::string_view format, Currency value, const FormatSettings& fs = formatSettings());

} // namespace rtl
