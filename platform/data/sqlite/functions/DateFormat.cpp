// TO_CHAR of a date: a day count written element by element.
#include "platform/data/sqlite/functions/DateCalc.h"
#include "platform/data/sqlite/functions/DateElements.h"
#include "platform/data/sqlite/functions/DateMask.h"
#include "platform/data/sqlite/functions/DateNames.h"

#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace db::ora {
namespace {

// Julian day of 1899-12-30.
constexpr long long kJulianEpoch = 2415019;

std::string number(long long v, int digits, bool fill) {
    std::string s = std::to_string(std::llabs(v));
    if (!fill && static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

std::string spell(std::string_view upperName, LetterCase letters) {
    switch (letters) {
    case LetterCase::Upper:
        return std::string(upperName);
    case LetterCase::Lower:
        return rtl::utf8::lower(upperName);
    case LetterCase::Initial: {
        const std::u32string s = rtl::utf8::decode(upperName);
        return rtl::utf8::encode(s.substr(0, 1)) + rtl::utf8::lower(rtl::utf8::encode(s.substr(1)));
    }
    }
    return {};
}

template <std::size_t N> std::size_t longest(const std::array<std::string_view, N>& names) {
    std::size_t n = 0;
    for (auto name : names)
        n = std::max(n, rtl::utf8::length(name));
    return n;
}

std::string name(std::string_view upperName, LetterCase letters, std::size_t width, bool fill) {
    const std::string s = spell(upperName, letters);
    return fill ? s : rtl::utf8::padRight(s, width);
}

} // namespace

std::string formatDate(double dayCount, std::string_view mask) {
    checkDayCount(dayCount);
    const rtl::DateParts p = rtl::decodeDate(dayCount);
    const rtl::TimeParts t = rtl::decodeTime(dayCount);
    const double day = rtl::encodeDate(p.year, p.month, p.day);
    const int dayOfYear = static_cast<int>(day - rtl::encodeDate(p.year, 1, 1)) + 1;
    const int weekday = rtl::dayOfWeek(day);
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;

    std::string out;
    bool fill = false; // FM in force
    for (const DateElement& e : splitDateMask(mask)) {
        const int digits = digitsOf(e.field);
        switch (e.field) {
        case DateField::Punctuation:
        case DateField::Quoted:
            out += e.text;
            break;
        case DateField::FillMode:
            fill = !fill;
            break;
        case DateField::Exact:
            break;
        case DateField::AmPm: {
            const bool dotted = e.text.size() > 2;
            out += spell(t.hour < 12 ? (dotted ? "A.M." : "AM") : (dotted ? "P.M." : "PM"), e.letters);
            break;
        }
        case DateField::Century:
            out += number((p.year + 99) / 100, digits, fill);
            break;
        case DateField::DayOfWeek:
            out += number(weekday, digits, fill);
            break;
        case DateField::DayName:
            out += name(kDayNames[weekday - 1], e.letters, longest(kDayNames), fill);
            break;
        case DateField::DayAbbrev:
            out += name(kDayAbbrevs[weekday - 1], e.letters, longest(kDayAbbrevs), fill);
            break;
        case DateField::Day:
            out += number(p.day, digits, fill);
            break;
        case DateField::DayOfYear:
            out += number(dayOfYear, digits, fill);
            break;
        case DateField::Hour12:
            out += number(hour12, digits, fill);
            break;
        case DateField::Hour24:
            out += number(t.hour, digits, fill);
            break;
        case DateField::Julian:
            out += number(static_cast<long long>(day) + kJulianEpoch, digits, fill);
            break;
        case DateField::Minute:
            out += number(t.minute, digits, fill);
            break;
        case DateField::Month:
            out += number(p.month, digits, fill);
            break;
        case DateField::MonthAbbrev:
            out += name(kMonthAbbrevs[p.month - 1], e.letters, longest(kMonthAbbrevs), fill);
            break;
        case DateField::MonthName:
            out += name(kMonthNames[p.month - 1], e.letters, longest(kMonthNames), fill);
            break;
        case DateField::Quarter:
            out += number((p.month - 1) / 3 + 1, digits, fill);
            break;
        case DateField::Second:
            out += number(t.second, digits, fill);
            break;
        case DateField::SecondOfDay:
            out += number((t.hour * 60 + t.minute) * 60 + t.second, digits, fill);
            break;
        case DateField::WeekOfMonth:
            out += number((p.day - 1) / 7 + 1, digits, fill);
            break;
        case DateField::WeekOfYear:
            out += number((dayOfYear - 1) / 7 + 1, digits, fill);
            break;
        case DateField::Year1:
            out += number(p.year % 10, digits, fill);
            break;
        case DateField::Year2:
        case DateField::RoundYear2:
            out += number(p.year % 100, digits, fill);
            break;
        case DateField::Year3:
            out += number(p.year % 1000, digits, fill);
            break;
        case DateField::Year4:
        case DateField::RoundYear4:
            out += number(p.year, digits, fill);
            break;
        }
    }
    return out;
}

bool isNumberMask(std::string_view mask) {
    bool quoted = false;
    for (char c : mask) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '9' || c == '0')) return true;
    }
    return false;
}

} // namespace db::ora
