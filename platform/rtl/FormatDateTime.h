// The framework's FormatDateTime and the date-time-to-text routines built on it.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <string>
#include <string_view>

namespace rtl {

// Specifiers, in any case: d dd ddd dddd (day, two digits, short and long day name), ddddd (short
// date format), dddddd (long date format); m mm mmm mmmm (month, two digits, short and long name;
// m or mm right after h or hh is the minute); yy (two digits), yyyy; h hh, n nn, s ss, z zzz; am/pm,
// a/p, ampm (a 12-hour clock for the h before them; their case is kept); c (short date, and the long
// time unless midnight), t (short time), tt (long time); '/' and ':' the settings' separators; text in
// single or double quotes and any other character literal. An empty format is "c".
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const FormatSettings& fs = formatSettings());

// By the short date format, the long time format, and "c" (no time at midnight).
std::string DateToStr(TDateTime value, const FormatSettings& fs = formatSettings());
std::string TimeToStr(TDateTime value, const FormatSettings& fs = formatSettings());
std::string DateTimeToStr(TDateTime value, const FormatSettings& fs = formatSettings());

} // namespace rtl
