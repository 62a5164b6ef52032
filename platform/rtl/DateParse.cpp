// Scans dates and times from text by the format settings.
#include "platform/rtl/DateParse.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"

#include <cctype>
#include <string>
#include <utility>

namespace rtl {
namespace {

enum class DateOrder { DMY, MDY, YMD };

DateOrder dateOrder(const std::string& format) {
    for (char c : format) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'D':
            return DateOrder::DMY;
        case 'M':
            return DateOrder::MDY;
        case 'Y':
            return DateOrder::YMD;
        default:
            break;
        }
    }
    return DateOrder::DMY;
}

class Scanner {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    void blanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ')
            ++pos_;
    }
    bool atEnd() {
        blanks();
        return pos_ >= s_.size();
    }
    // Up to four digits, as the framework reads a date or time element.
    bool number(int& value, int& length) {
        blanks();
        value = 0;
        length = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && length < 4) {
            value = value * 10 + (s_[pos_] - '0');
            ++pos_;
            ++length;
        }
        return length > 0;
    }
    bool character(char c) {
        blanks();
        if (c == '\0' || pos_ >= s_.size() || s_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Case-insensitive word.
    bool word(std::string_view w) {
        blanks();
        if (w.empty() || s_.size() - pos_ < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(s_[pos_ + k])) !=
                std::toupper(static_cast<unsigned char>(w[k])))
                return false;
        pos_ += w.size();
        return true;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

int expandYear(int year, int length, const FormatSettings& fs) {
    if (year > 99 || length > 2) return year;
    int current = decodeDate(Clock::now()).year - fs.TwoDigitYearCenturyWindow;
    year += current / 100 * 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && year < current) year += 100;
    return year;
}

bool scanDate(Scanner& in, TDateTime& out, const FormatSettings& fs) {
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!in.number(n1, l1) || !in.character(fs.DateSeparator) || !in.number(n2, l2)) return false;
    const bool hasYear = in.character(fs.DateSeparator);
    if (hasYear && !in.number(n3, l3)) return false;
    int y = 0, m = 0, d = 0, yl = 0;
    const DateOrder order = l1 > 2 ? DateOrder::YMD : dateOrder(fs.ShortDateFormat);
    if (!hasYear) {
        y = decodeDate(Clock::now()).year;
        yl = 4;
        if (order == DateOrder::MDY) {
            m = n1;
            d = n2;
        } else {
            d = n1;
            m = n2;
            if (order == DateOrder::YMD) std::swap(d, m); // year-month-day without the year: month, day
        }
    } else if (order == DateOrder::DMY) {
        d = n1, m = n2, y = n3, yl = l3;
    } else if (order == DateOrder::MDY) {
        m = n1, d = n2, y = n3, yl = l3;
    } else {
        y = n1, yl = l1, m = n2, d = n3;
    }
    return tryEncodeDate(expandYear(y, yl, fs), m, d, out);
}

bool scanTime(Scanner& in, TDateTime& out, const FormatSettings& fs) {
    auto amPm = [&](int& base) {
        if (in.word(fs.TimeAMString) || in.word("AM"))
            base = 0;
        else if (in.word(fs.TimePMString) || in.word("PM"))
            base = 12;
    };
    int base = -1;
    amPm(base);
    int hour = 0, minute = 0, second = 0, ms = 0, len = 0;
    if (!in.number(hour, len)) return false;
    if (in.character(fs.TimeSeparator)) {
        if (!in.number(minute, len)) return false;
        if (in.character(fs.TimeSeparator)) {
            if (!in.number(second, len)) return false;
            if (in.character(fs.DecimalSeparator) && !in.number(ms, len)) return false;
        }
    }
    if (base < 0) amPm(base);
    if (base >= 0) {
        if (hour == 0 || hour > 12) return false;
        hour = hour % 12 + base;
    }
    return tryEncodeTime(hour, minute, second, ms, out);
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

bool TryStrToDate(std::string_view text, TDateTime& out, const FormatSettings& fs) {
    Scanner in(text);
    TDateTime v = 0;
    if (!scanDate(in, v, fs) || !in.atEnd()) return false;
    out = v;
    return true;
}

TDateTime StrToDate(std::string_view text, const FormatSettings& fs) {
    TDateTime v = 0;
    if (!TryStrToDate(text, v, fs)) throw ConvertError(quoted(text) + " is not a valid date");
    return v;
}

TDateTime StrToDateDef(std::string_view text, TDateTime fallback, const FormatSettings& fs) {
    TDateTime v = 0;
    return TryStrToDate(text, v, fs) ? v : fallback;
}

bool TryStrToTime(std::string_view text, TDateTime& out, const FormatSettings& fs) {
    Scanner in(text);
    TDateTime v = 0;
    if (!scanTime(in, v, fs) || !in.atEnd()) return false;
    out = v;
    return true;
}

TDateTime StrToTime(std::string_view text, const FormatSettings& fs) {
    TDateTime v = 0;
    if (!TryStrToTime(text, v, fs)) throw ConvertError(quoted(text) + " is not a valid time");
    return v;
}

bool TryStrToDateTime(std::string_view text, TDateTime& out, const FormatSettings& fs) {
    Scanner in(text);
    TDateTime date = 0, time = 0;
    if (scanDate(in, date, fs) && (in.atEnd() || (scanTime(in, time, fs) && in.atEnd()))) {
        out = date >= 0 ? date + time : date - time;
        return true;
    }
    return TryStrToTime(text, out, fs);
}

TDateTime StrToDateTime(std::string_view text, const FormatSettings& fs) {
    TDateTime v = 0;
    if (!TryStrToDateTime(text, v, fs)) throw ConvertError(quoted(text) + " is not a valid date and time");
    return v;
}

TDateTime StrToDateTimeDef(std::string_view text, TDateTime fallback, const FormatSettings& fs) {
    TDateTime v = 0;
    return TryStrToDateTime(text, v, fs) ? v : fallback;
}

} // namespace rtl
