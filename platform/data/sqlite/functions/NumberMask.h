// Oracle number masks of TO_CHAR and TO_NUMBER ('09', 'FM999G999G990D00', '9999990.00'...).
#pragma once

#include <string>
#include <string_view>

namespace db::ora {

// The characters D and G stand for; a Brazilian server's by default.
struct NumericChars {
    char decimal = ',';
    char group = '.';
};

// Reads the nls argument "NLS_NUMERIC_CHARACTERS = '.,'" (quotes and blanks optional): the decimal
// character, then the group character. Raises ORA-12702 on anything else.
NumericChars parseNumericChars(std::string_view nls);

// Writes a number with a mask of 9 and 0 digits, D or '.' for the decimal point, G or ',' between
// groups, FM, and S, MI or PR for the sign. Without FM the result is as wide as the mask with a
// leading blank for the sign; a number too wide for the mask comes out as '#'s. Raises ORA-01481 on a
// mask it does not know.
std::string formatNumber(double value, std::string_view mask, NumericChars chars = {});

// Reads text written with such a mask; raises ORA-01722 when it does not fit the mask.
double parseNumberMask(std::string_view text, std::string_view mask, NumericChars chars = {});

} // namespace db::ora
