// Oracle's date arithmetic on day counts: months, month ends, weekdays, and cutting or rounding a
// date to a unit. The time of day is kept wherever Oracle keeps it.
#pragma once

#include <string_view>

namespace db::ora {

// Raises ORA-01841 unless the day count is a date from year 1 to 9999.
void checkDayCount(double dayCount);

// The same day `months` later, or the month's last day when the date is a last day or the day does
// not exist in the target month.
double addMonths(double date, long long months);
double lastDay(double date);
// Whole months when both days are the same day of the month or both last days; otherwise the rest is
// counted in 31-day months, times of day included.
double monthsBetween(double later, double earlier);
// The first later date on the named weekday (full name or abbreviation, Portuguese); ORA-01846 else.
double nextDay(double date, std::string_view dayName);

// TRUNC(date, fmt) and ROUND(date, fmt): CC, YYYY/YEAR (and the other year spellings), IYYY, Q,
// MM/MON/MONTH, WW, IW, W, DD/DDD/J, D/DY/DAY (weeks start on Sunday), HH/HH12/HH24, MI. Raises
// ORA-01898 on another unit.
double truncDate(double date, std::string_view unit);
double roundDate(double date, std::string_view unit);

// EXTRACT(YEAR | MONTH | DAY FROM date); ORA-30076 on another field.
int extractField(std::string_view field, double date);

} // namespace db::ora
