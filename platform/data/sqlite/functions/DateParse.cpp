// TO_DATE: text read element by element into a day count, with Oracle's leniency and errors.
#include "platform/data/sqlite/functions/DateElements.h"
#include "platform/data/sqlite/functions/DateMask.h"
#include "platform/data/sqlite/functions/DateNames.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/Utf8.h"

#include <ctime>
#include <optional>

namespace db::ora {
namespace {

constexpr long long kJulianEpochDateParse = 2415019; // Julian day of 1899-12-30

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isAlnum(char32_t c) {
    return isDigit(c) || rtl::utf8::upper(c) != rtl::utf8::lower(c);
}

// What the input gave; the date is made of it once the whole input is read.
struct Fields {
    std::optional<int> year, month, day, dayOfYear, hour24, hour12, minute, second, secondOfDay;
    std::optional<long long> julian;
    std::optional<bool> pm;
};

class Reader {
public:
    explicit Reader(std::string_view text) : in_(rtl::utf8::decode(text)) {}

    void skipBlanks() {
        while (pos_ < in_.size() && in_[pos_] == U' ')
            ++pos_;
    }
    void skipPunctuation() {
        while (pos_ < in_.size() && !isAlnum(in_[pos_]))
            ++pos_;
    }
    bool atEnd() const { return pos_ >= in_.size(); }
    std::u32string_view rest() const { return std::u32string_view(in_).substr(pos_); }
    void advance(std::size_t n) { pos_ += n; }

    long long digits(int most) {
        long long v = 0;
        int n = 0;
        while (n < most && pos_ < in_.size() && isDigit(in_[pos_])) {
            v = v * 10 + (in_[pos_++] - U'0');
            ++n;
        }
        if (n == 0) raise(1858, "a non-numeric character was found where a numeric was expected");
        lastDigits_ = n;
        return v;
    }
    int lastDigits() const { return lastDigits_; }

    bool takeNoCase(std::u32string_view word) {
        if (in_.size() - pos_ < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (rtl::utf8::upper(in_[pos_ + k]) != rtl::utf8::upper(word[k])) return false;
        pos_ += word.size();
        return true;
    }

private:
    std::u32string in_;
    std::size_t pos_ = 0;
    int lastDigits_ = 0;
};

int checked(long long v, long long low, long long high, int code, const char* text) {
    if (v < low || v > high) raise(code, text);
    return static_cast<int>(v);
}

// Years written with two digits (RR): the century that puts them nearest to today.
int roundYear(int v, int thisYear) {
    const int century = thisYear / 100 * 100;
    const bool nowLow = thisYear % 100 < 50;
    if (v < 50) return nowLow ? century + v : century + 100 + v;
    return nowLow ? century - 100 + v : century + v;
}

void readElement(const DateElement& e, Reader& in, Fields& f, const rtl::DateParts& today) {
    const int most = digitsOf(e.field);
    switch (e.field) {
    case DateField::Day:
        f.day = checked(in.digits(most), 1, 31, 1847, "day of month must be between 1 and last day of month");
        break;
    case DateField::DayOfYear:
        f.dayOfYear = checked(in.digits(most), 1, 366, 1848,
                              "day of year must be between 1 and 365 (366 for leap year)");
        break;
    case DateField::DayOfWeek:
        checked(in.digits(most), 1, 7, 1846, "not a valid day of the week");
        break;
    case DateField::DayName:
    case DateField::DayAbbrev: {
        auto m = matchDay(in.rest());
        if (!m) raise(1846, "not a valid day of the week");
        in.advance(m->length);
        break;
    }
    case DateField::Month:
        f.month = checked(in.digits(most), 1, 12, 1843, "not a valid month");
        break;
    case DateField::MonthAbbrev:
    case DateField::MonthName: {
        auto m = matchMonth(in.rest());
        if (!m) raise(1843, "not a valid month");
        in.advance(m->length);
        f.month = m->index + 1;
        break;
    }
    case DateField::Year4:
    case DateField::RoundYear4:
    case DateField::Year2:
    case DateField::RoundYear2: {
        // Two-digit elements take four digits too, as the whole year.
        const int v = static_cast<int>(in.digits(4));
        const bool twoDigits = in.lastDigits() <= 2;
        if (twoDigits && (e.field == DateField::RoundYear2 || e.field == DateField::RoundYear4))
            f.year = roundYear(v, today.year);
        else if (twoDigits && e.field == DateField::Year2)
            f.year = today.year / 100 * 100 + v;
        else
            f.year = v;
        break;
    }
    case DateField::Year3:
        f.year = today.year / 1000 * 1000 + static_cast<int>(in.digits(most));
        break;
    case DateField::Year1:
        f.year = today.year / 10 * 10 + static_cast<int>(in.digits(most));
        break;
    case DateField::Hour24:
        f.hour24 = checked(in.digits(most), 0, 23, 1850, "hour must be between 0 and 23");
        break;
    case DateField::Hour12:
        f.hour12 = checked(in.digits(most), 1, 12, 1849, "hour must be between 1 and 12");
        break;
    case DateField::Minute:
        f.minute = checked(in.digits(most), 0, 59, 1851, "minutes must be between 0 and 59");
        break;
    case DateField::Second:
        f.second = checked(in.digits(most), 0, 59, 1852, "seconds must be between 0 and 59");
        break;
    case DateField::SecondOfDay:
        f.secondOfDay =
            checked(in.digits(most), 0, 86399, 1853, "seconds in day must be between 0 and 86399");
        break;
    case DateField::Julian:
        f.julian = checked(in.digits(most), 1, 5373484, 1854, "julian date must be between 1 and 5373484");
        break;
    case DateField::AmPm:
        if (in.takeNoCase(U"A.M.") || in.takeNoCase(U"AM"))
            f.pm = false;
        else if (in.takeNoCase(U"P.M.") || in.takeNoCase(U"PM"))
            f.pm = true;
        else
            raise(1855, "AM/A.M. or PM/P.M. required");
        break;
    default:
        raise(1820, "format code cannot appear in date input format");
    }
}

double compose(const Fields& f, const rtl::DateParts& today) {
    int year = f.year.value_or(today.year);
    int month = f.month.value_or(today.month);
    int day = f.day.value_or(1);
    if (year < 1 || year > 9999) raise(1841, "(full) year must be between -4712 and +9999, and not be 0");
    if (f.julian) {
        const rtl::DateParts p = rtl::decodeDate(static_cast<double>(*f.julian - kJulianEpochDateParse));
        year = p.year, month = p.month, day = p.day;
    } else if (f.dayOfYear) {
        const int days = rtl::isLeapYear(year) ? 366 : 365;
        if (*f.dayOfYear > days) raise(1848, "day of year must be between 1 and 365 (366 for leap year)");
        const rtl::DateParts p = rtl::decodeDate(rtl::encodeDate(year, 1, 1) + *f.dayOfYear - 1);
        month = p.month, day = p.day;
    }
    if (day > rtl::daysInMonth(year, month)) raise(1839, "date not valid for month specified");

    int hour = 0, minute = f.minute.value_or(0), second = f.second.value_or(0);
    if (f.hour24)
        hour = *f.hour24;
    else if (f.hour12)
        hour = f.pm ? *f.hour12 % 12 + (*f.pm ? 12 : 0) : *f.hour12;
    if (f.secondOfDay && !f.hour24 && !f.hour12 && !f.minute && !f.second) {
        hour = *f.secondOfDay / 3600;
        minute = *f.secondOfDay / 60 % 60;
        second = *f.secondOfDay % 60;
    }
    return rtl::encodeDateTime(year, month, day, hour, minute, second);
}

} // namespace

double parseDate(std::string_view text, std::string_view mask, const rtl::DateParts& today) {
    Reader in(text);
    Fields f;
    for (const DateElement& e : splitDateMask(mask)) {
        if (e.field == DateField::FillMode || e.field == DateField::Exact) continue;
        if (e.field == DateField::Punctuation) {
            in.skipPunctuation();
            continue;
        }
        in.skipBlanks();
        if (in.atEnd()) break; // the input ended early: the remaining elements keep their defaults
        if (e.field == DateField::Quoted) {
            if (!in.takeNoCase(rtl::utf8::decode(e.text)))
                raise(1861, "literal does not match format string");
            continue;
        }
        readElement(e, in, f, today);
    }
    in.skipBlanks();
    if (!in.atEnd()) raise(1830, "date format picture ends before converting entire input string");
    return compose(f, today);
}

double parseDateDefault(std::string_view text, const rtl::DateParts& today) {
    return parseDate(text, "DD/MM/RR HH24:MI:SS", today);
}

rtl::DateParts localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace db::ora
