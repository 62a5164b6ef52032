// Date arithmetic on a linear day count: the framework stores dates before 1899-12-30 with the time
// counted forward from the day, so values are turned into a plain count of days first.
#include "platform/data/sqlite/functions/DateCalc.h"

#include "platform/data/sqlite/functions/DateNames.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Utf8.h"

#include <cctype>
#include <cmath>
#include <string>

namespace db::ora {
namespace {

double toLinear(double v) {
    return rtl::datePart(v) + rtl::timePart(v);
}

double fromLinear(double linear) {
    const double day = std::floor(linear);
    const double time = linear - day;
    return day >= 0 ? day + time : day - time;
}

struct Moment {
    double day;  // whole days, linear
    double time; // fraction of the day
    rtl::DateParts date;
};

Moment split(double date) {
    checkDayCount(date);
    const double linear = toLinear(date);
    const double day = std::floor(linear);
    return {day, linear - day, rtl::decodeDate(day)};
}

double dayOf(int year, int month, int day) {
    double out;
    if (!rtl::tryEncodeDate(year, month, day, out))
        raise(1841, "(full) year must be between -4712 and +9999, and not be 0");
    return out;
}

// The first day of the month `months` after the date's month.
double monthStart(const rtl::DateParts& p, int months) {
    const int total = p.year * 12 + (p.month - 1) + months;
    return dayOf(total / 12, total % 12 + 1, 1);
}

// Whole units of `msPerUnit` milliseconds in the time of day, read to the millisecond.
double unitsOfDay(double time, double msPerUnit) {
    return std::floor(std::round(time * 86400000.0) / msPerUnit);
}

double atTime(double day, double time) {
    return fromLinear(day + time);
}

// Monday on or before the day.
double isoWeekStart(double day) {
    return day - (rtl::dayOfWeek(day) + 5) % 7;
}

// Monday of the ISO week that holds 4 January of the year.
double isoYearStart(int year) {
    return isoWeekStart(dayOf(year, 1, 4));
}

double isoYearOf(double day, int year) {
    if (day < isoYearStart(year)) return isoYearStart(year - 1);
    if (year < 9999 && day >= isoYearStart(year + 1)) return isoYearStart(year + 1);
    return isoYearStart(year);
}

std::string upperTrimmed(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

enum class Unit {
    Century,
    Year,
    IsoYear,
    Quarter,
    Month,
    WeekOfYear,
    IsoWeek,
    WeekOfMonth,
    Day,
    WeekStart,
    Hour,
    Minute
};

Unit unitOf(std::string_view text) {
    const std::string u = upperTrimmed(text);
    auto in = [&u](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (u == n) return true;
        return false;
    };
    if (in({"CC", "SCC"})) return Unit::Century;
    if (in({"SYYYY", "YYYY", "YEAR", "SYEAR", "YYY", "YY", "Y"})) return Unit::Year;
    if (in({"IYYY", "IYY", "IY", "I"})) return Unit::IsoYear;
    if (in({"Q"})) return Unit::Quarter;
    if (in({"MONTH", "MON", "MM", "RM"})) return Unit::Month;
    if (in({"WW"})) return Unit::WeekOfYear;
    if (in({"IW"})) return Unit::IsoWeek;
    if (in({"W"})) return Unit::WeekOfMonth;
    if (in({"DDD", "DD", "J"})) return Unit::Day;
    if (in({"DAY", "DY", "D"})) return Unit::WeekStart;
    if (in({"HH", "HH12", "HH24"})) return Unit::Hour;
    if (in({"MI"})) return Unit::Minute;
    raise(1898, "too many precision specifiers");
}

// The start of the unit that holds the moment, as a linear day count.
double startOf(const Moment& m, Unit unit) {
    const rtl::DateParts& p = m.date;
    switch (unit) {
    case Unit::Century:
        return dayOf((p.year - 1) / 100 * 100 + 1, 1, 1);
    case Unit::Year:
        return dayOf(p.year, 1, 1);
    case Unit::IsoYear:
        return isoYearOf(m.day, p.year);
    case Unit::Quarter:
        return monthStart(p, -((p.month - 1) % 3));
    case Unit::Month:
        return monthStart(p, 0);
    case Unit::WeekOfYear: {
        const double jan1 = dayOf(p.year, 1, 1);
        return jan1 + std::floor((m.day - jan1) / 7) * 7;
    }
    case Unit::IsoWeek:
        return isoWeekStart(m.day);
    case Unit::WeekOfMonth:
        return dayOf(p.year, p.month, 1) + (p.day - 1) / 7 * 7;
    case Unit::Day:
        return m.day;
    case Unit::WeekStart:
        return m.day - (rtl::dayOfWeek(m.day) - 1);
    case Unit::Hour:
        return m.day + unitsOfDay(m.time, 3600000.0) / 24;
    case Unit::Minute:
        return m.day + unitsOfDay(m.time, 60000.0) / 1440;
    }
    return m.day;
}

} // namespace

void checkDayCount(double dayCount) {
    // 0001-01-01 is day -693593 and 9999-12-31 day 2958465; times lie within their day's unit.
    if (!(dayCount > -693594.0 && dayCount < 2958466.0))
        raise(1841, "(full) year must be between -4712 and +9999, and not be 0");
}

double addMonths(double date, long long months) {
    const Moment m = split(date);
    const long long total = m.date.year * 12LL + (m.date.month - 1) + months;
    if (total < 12 || total >= 12LL * 10000)
        raise(1841, "(full) year must be between -4712 and +9999, and not be 0");
    const int year = static_cast<int>(total / 12), month = static_cast<int>(total % 12) + 1;
    const int last = rtl::daysInMonth(year, month);
    const bool monthEnd = m.date.day == rtl::daysInMonth(m.date.year, m.date.month);
    return atTime(dayOf(year, month, monthEnd || m.date.day > last ? last : m.date.day), m.time);
}

double lastDay(double date) {
    const Moment m = split(date);
    return atTime(dayOf(m.date.year, m.date.month, rtl::daysInMonth(m.date.year, m.date.month)), m.time);
}

double monthsBetween(double later, double earlier) {
    const Moment a = split(later), b = split(earlier);
    const double months = (a.date.year - b.date.year) * 12.0 + (a.date.month - b.date.month);
    const bool aEnd = a.date.day == rtl::daysInMonth(a.date.year, a.date.month);
    const bool bEnd = b.date.day == rtl::daysInMonth(b.date.year, b.date.month);
    if (a.date.day == b.date.day || (aEnd && bEnd)) return months;
    return months + ((a.date.day - b.date.day) + (a.time - b.time)) / 31.0;
}

double nextDay(double date, std::string_view dayName) {
    const auto match = matchDay(rtl::utf8::decode(dayName));
    if (!match) raise(1846, "not a valid day of the week");
    const Moment m = split(date);
    const int from = rtl::dayOfWeek(m.day) - 1;
    const int ahead = (match->index - from + 7) % 7;
    return atTime(m.day + (ahead == 0 ? 7 : ahead), m.time);
}

double truncDate(double date, std::string_view unit) {
    return fromLinear(startOf(split(date), unitOf(unit)));
}

double roundDate(double date, std::string_view unit) {
    const Unit u = unitOf(unit);
    const Moment m = split(date);
    const rtl::DateParts& p = m.date;
    switch (u) {
    case Unit::Century:
        return fromLinear(p.year % 100 >= 51 || p.year % 100 == 0
                              ? dayOf(((p.year + 99) / 100) * 100 + 1, 1, 1)
                              : startOf(m, u));
    case Unit::Year:
    case Unit::IsoYear:
        return fromLinear(p.month >= 7 ? startOf(split(dayOf(p.year + 1, 1, 4)), u) : startOf(m, u));
    case Unit::Quarter: {
        const int inQuarter = (p.month - 1) % 3;
        const bool up = inQuarter == 2 || (inQuarter == 1 && p.day >= 16);
        return fromLinear(monthStart(p, up ? 3 - inQuarter : -inQuarter));
    }
    case Unit::Month:
        return fromLinear(monthStart(p, p.day >= 16 ? 1 : 0));
    case Unit::WeekOfYear:
    case Unit::IsoWeek:
    case Unit::WeekOfMonth:
    case Unit::WeekStart:
        return fromLinear(startOf(split(fromLinear(m.day + m.time + 3.5)), u));
    case Unit::Day:
        return fromLinear(std::floor(m.day + m.time + 0.5));
    case Unit::Hour:
        return fromLinear(startOf(split(fromLinear(m.day + m.time + 1.0 / 48)), u));
    case Unit::Minute:
        return fromLinear(startOf(split(fromLinear(m.day + m.time + 1.0 / 2880)), u));
    }
    return date;
}

int extractField(std::string_view field, double date) {
    const std::string f = upperTrimmed(field);
    const rtl::DateParts p = split(date).date;
    if (f == "YEAR") return p.year;
    if (f == "MONTH") return p.month;
    if (f == "DAY") return p.day;
    raise(30076, "invalid extract field for extract source");
}

} // namespace db::ora
