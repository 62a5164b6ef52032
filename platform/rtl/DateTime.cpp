// Calendar arithmetic for the day-count date-time.
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Error.h"

#include <cmath>

namespace rtl {
namespace {

constexpr double kMsPerDay = 86400000.0;

// Days from 0001-01-01 (day 1) in the proleptic Gregorian calendar.
std::int64_t dayNumber(int y, int m, int d) {
    static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t yy = y - 1;
    std::int64_t n = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[m - 1] + d;
    if (m > 2 && isLeapYear(y)) ++n;
    return n;
}

// dayNumber(1899, 12, 30), as a constant so that date-times built during static initialisation of
// other files (namespace-scope constants) never see it unset.
constexpr std::int64_t kEpoch = 693594;

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
DateParts civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateParts p;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2 ? 1 : 0));
    return p;
}

// 1899-12-30 is 25569 days before 1970-01-01.
constexpr std::int64_t kUnixOffset = 25569;

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool tryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    out = static_cast<double>(dayNumber(year, month, day) - kEpoch);
    return true;
}

bool tryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    out = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMsPerDay;
    return true;
}

TDateTime encodeDate(int year, int month, int day) {
    TDateTime v;
    if (!tryEncodeDate(year, month, day, v)) throw Error("Invalid argument to date encode");
    return v;
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime v;
    if (!tryEncodeTime(hour, minute, second, millisecond, v)) throw Error("Invalid argument to time encode");
    return v;
}

TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const TDateTime d = encodeDate(year, month, day);
    const TDateTime t = encodeTime(hour, minute, second, millisecond);
    return d >= 0 ? d + t : d - t;
}

DateParts decodeDate(TDateTime value) {
    // A time that rounds up to the next millisecond-day belongs to the next day.
    double whole = std::trunc(value);
    double ms = std::round(std::fabs(value - whole) * kMsPerDay);
    if (ms >= kMsPerDay) whole += value >= 0 ? 1 : -1;
    return civilFromDays(static_cast<std::int64_t>(whole) - kUnixOffset);
}

TimeParts decodeTime(TDateTime value) {
    double ms = std::round(std::fabs(value - std::trunc(value)) * kMsPerDay);
    if (ms >= kMsPerDay) ms = 0;
    auto total = static_cast<std::int64_t>(ms);
    TimeParts t;
    t.millisecond = static_cast<int>(total % 1000);
    total /= 1000;
    t.second = static_cast<int>(total % 60);
    total /= 60;
    t.minute = static_cast<int>(total % 60);
    t.hour = static_cast<int>(total / 60);
    return t;
}

TDateTime datePart(TDateTime value) {
    return std::trunc(value);
}

TDateTime timePart(TDateTime value) {
    return std::fabs(value - std::trunc(value));
}

int dayOfWeek(TDateTime value) {
    // 1899-12-30 was a Saturday.
    auto days = static_cast<std::int64_t>(std::trunc(value));
    int r = static_cast<int>(((days + 6) % 7 + 7) % 7); // 0 = Sunday
    return r + 1;
}

} // namespace rtl
