// The framework's text-to-date routines: StrToDate, StrToTime, StrToDateTime and their Try/Def forms.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <string_view>

namespace rtl {

// A date is two or three numbers split by the date separator, in the order of the short date format
// (day, month, year for "dd/mm/yyyy"); a first number of more than two digits is read as the year of a
// year-month-day date. Without a year, the current year; a year of one or two digits falls within the
// settings' two-digit year window. Blanks around are allowed.
// Errors: "'x' is not a valid date".
bool TryStrToDate(std::string_view text, TDateTime& out, const FormatSettings& fs = formatSettings());
TDateTime StrToDate(std::string_view text, const FormatSettings& fs = formatSettings());
TDateTime StrToDateDef(std::string_view text, TDateTime fallback,
                       const FormatSettings& fs = formatSettings());

// A time is hour[:minute[:second[<decimal separator>millisecond]]] by the time separator, with an
// optional AM/PM (or the settings' strings) before or after. Errors: "'x' is not a valid time".
bool TryStrToTime(std::string_view text, TDateTime& out, const FormatSettings& fs = formatSettings());
TDateTime StrToTime(std::string_view text, const FormatSettings& fs = formatSettings());

// A date optionally followed by a time, or a time alone. Errors: "'x' is not a valid date and time".
bool TryStrToDateTime(std::string_view text, TDateTime& out, const FormatSettings& fs = formatSettings());
TDateTime StrToDateTime(std::string_view text, const FormatSettings& fs = formatSettings());
TDateTime StrToDateTimeDef(std::string_view text, TDateTime fallback,
                           const FormatSettings& fs = formatSettings());

} // namespace rtl
