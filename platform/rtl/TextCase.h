// The framework's case conversions and text comparisons: ASCII-only and accent-aware ("Ansi") forms.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Only 'a'..'z' and 'A'..'Z' change; accented letters stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Accented Latin letters change too ("ação" -> "AÇÃO").
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Ordinal comparisons: <0, 0 or >0. CompareText and SameText ignore ASCII case only.
int CompareStr(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Comparisons as a person sorts words: letters first by their base letter ('á' with 'a'), then by
// accent, then lower case before upper; AnsiCompareText and AnsiSameText ignore case and nothing else.
int AnsiCompareStr(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

} // namespace rtl
