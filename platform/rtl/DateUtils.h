// The framework's date arithmetic: IncMonth, IncDay, DaysBetween and the parts of a date.
#pragma once

#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace rtl {

// Moves by whole months, keeping the time; a day past the new month's end becomes its last day
// (IncMonth(31/01/2024, 1) is 29/02/2024).
TDateTime IncMonth(TDateTime value, int months = 1);
TDateTime IncYear(TDateTime value, int years = 1);
TDateTime IncDay(TDateTime value, int days = 1);

// Whole days between two moments, whatever their order (a day less one millisecond is 0 days).
std::int64_t DaysBetween(TDateTime now, TDateTime then);

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
TDateTime StartOfTheMonth(TDateTime value);
// The month's last day at 23:59:59.999.
TDateTime EndOfTheMonth(TDateTime value);

} // namespace rtl
