// Month, day and span arithmetic on day-count date-times.
#include "platform/rtl/DateUtils.h"

#include <cmath>
#include <cstdlib>

namespace rtl {
namespace {

constexpr double kMsPerDayDateUtils = 86400000.0;

// Date of `date` at the time of day of `timeOf`, on the framework's reading of negative values.
TDateTime withTime(TDateTime date, TDateTime timeOf) {
    const TDateTime t = timePart(timeOf);
    return date >= 0 ? date + t : date - t;
}

// Milliseconds since 1899-12-30 00:00 on a straight line (negative dates count their time forward).
std::int64_t milliseconds(TDateTime value) {
    const double days = std::trunc(value);
    const double ms = std::round(std::fabs(value - days) * kMsPerDayDateUtils);
    return static_cast<std::int64_t>(days) * 86400000 + static_cast<std::int64_t>(ms);
}

} // namespace

TDateTime IncMonth(TDateTime value, int months) {
    const DateParts p = decodeDate(value);
    const int total = p.year * 12 + (p.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int last = daysInMonth(year, month);
    return withTime(encodeDate(year, month, p.day > last ? last : p.day), value);
}

TDateTime IncYear(TDateTime value, int years) {
    return IncMonth(value, years * 12);
}

TDateTime IncDay(TDateTime value, int days) {
    return value + days;
}

std::int64_t DaysBetween(TDateTime now, TDateTime then) {
    return std::llabs(milliseconds(now) - milliseconds(then)) / 86400000;
}

TDateTime DateOf(TDateTime value) {
    return datePart(value);
}

TDateTime TimeOf(TDateTime value) {
    return timePart(value);
}

int YearOf(TDateTime value) {
    return decodeDate(value).year;
}

int MonthOf(TDateTime value) {
    return decodeDate(value).month;
}

int DayOf(TDateTime value) {
    return decodeDate(value).day;
}

TDateTime StartOfTheMonth(TDateTime value) {
    const DateParts p = decodeDate(value);
    return encodeDate(p.year, p.month, 1);
}

TDateTime EndOfTheMonth(TDateTime value) {
    const DateParts p = decodeDate(value);
    return encodeDateTime(p.year, p.month, daysInMonth(p.year, p.month), 23, 59, 59, 999);
}

} // namespace rtl
