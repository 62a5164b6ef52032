// Date-time as the framework keeps it: days since 1899-12-30, the fraction being the time of day.
#pragma once

#include <cstdint>

namespace rtl {

using TDateTime = double;

struct DateParts {
    int year = 1899, month = 12, day = 30;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Encoding fails (returns false) on a date or time that does not exist.
bool tryEncodeDate(int year, int month, int day, TDateTime& out);
bool tryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);
// As above, raising rtl::Error on invalid parts.
TDateTime encodeDate(int year, int month, int day);
TDateTime encodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

// Decoding follows the framework: the date is the whole part (towards zero), the time the absolute
// fraction; milliseconds are rounded to the nearest.
DateParts decodeDate(TDateTime value);
TimeParts decodeTime(TDateTime value);

TDateTime datePart(TDateTime value);
TDateTime timePart(TDateTime value);

// Day of the week, 1 = Sunday .. 7 = Saturday (the framework's DayOfWeek).
int dayOfWeek(TDateTime value);

} // namespace rtl
