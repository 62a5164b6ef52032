// Walks a date-time format and writes each specifier from the decoded parts.
#include "platform/rtl/FormatDateTime.h"

#include <cctype>

namespace rtl {
namespace {

class Writer {
public:
    Writer(TDateTime value, const FormatSettings& fs)
        : fs_(fs), date_(decodeDate(value)), time_(decodeTime(value)), weekDay_(dayOfWeek(value)) {}

    void append(std::string_view format, int depth);
    std::string take() { return std::move(out_); }

private:
    void number(int value, int width) {
        std::string s = std::to_string(value);
        if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
        out_ += s;
    }
    void separator(char c) {
        if (c != '\0') out_ += c;
    }
    static std::size_t run(std::string_view f, std::size_t i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(f[i])));
        std::size_t n = 0;
        while (i + n < f.size() && std::toupper(static_cast<unsigned char>(f[i + n])) == c)
            ++n;
        return n;
    }
    static bool startsWith(std::string_view f, std::size_t i, std::string_view word) {
        if (f.size() - i < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(f[i + k])) != word[k]) return false;
        return true;
    }
    // Whether an am/pm specifier follows before the next hour specifier.
    static bool twelveHour(std::string_view f, std::size_t i) {
        for (; i < f.size(); ++i) {
            const char c = f[i];
            if (c == '\'' || c == '"') {
                const std::size_t end = f.find(c, i + 1);
                if (end == std::string_view::npos) return false;
                i = end;
            } else if (c == 'h' || c == 'H') {
                return false;
            } else if (startsWith(f, i, "AM/PM") || startsWith(f, i, "A/P") || startsWith(f, i, "AMPM")) {
                return true;
            }
        }
        return false;
    }

    const FormatSettings& fs_;
    DateParts date_;
    TimeParts time_;
    int weekDay_;
    std::string out_;
};

void Writer::append(std::string_view f, int depth) {
    if (depth > 2) return; // nested formats (c, t, ddddd) never recurse further
    char last = ' ';
    for (std::size_t i = 0; i < f.size();) {
        const char raw = f[i];
        char token = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && last == 'H') token = 'N';
            last = token;
        }
        const std::size_t count = token >= 'A' && token <= 'Z' ? run(f, i) : 1;
        switch (token) {
        case 'Y':
            if (count <= 2)
                number(date_.year % 100, 2);
            else
                number(date_.year, 4);
            break;
        case 'M':
            if (count <= 2)
                number(date_.month, static_cast<int>(count));
            else
                out_ += (count == 3 ? fs_.ShortMonthNames
                                    : fs_.LongMonthNames)[static_cast<std::size_t>(date_.month - 1)];
            break;
        case 'D':
            if (count <= 2)
                number(date_.day, static_cast<int>(count));
            else if (count == 3)
                out_ += fs_.ShortDayNames[static_cast<std::size_t>(weekDay_ - 1)];
            else if (count == 4)
                out_ += fs_.LongDayNames[static_cast<std::size_t>(weekDay_ - 1)];
            else
                append(count == 5 ? fs_.ShortDateFormat : fs_.LongDateFormat, depth + 1);
            break;
        case 'H': {
            int hour = time_.hour;
            if (twelveHour(f, i + count)) {
                hour %= 12;
                if (hour == 0) hour = 12;
            }
            number(hour, count == 1 ? 1 : 2);
            break;
        }
        case 'N':
            number(time_.minute, count == 1 ? 1 : 2);
            break;
        case 'S':
            number(time_.second, count == 1 ? 1 : 2);
            break;
        case 'Z':
            number(time_.millisecond, count == 1 ? 1 : 3);
            break;
        case 'T':
            append(count == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, depth + 1);
            break;
        case 'C':
            append(fs_.ShortDateFormat, depth + 1);
            if (time_.hour || time_.minute || time_.second || time_.millisecond) {
                out_ += ' ';
                append(fs_.LongTimeFormat, depth + 1);
            }
            break;
        case 'A': {
            const bool pm = time_.hour >= 12;
            if (startsWith(f, i, "AM/PM")) {
                out_ += f.substr(pm ? i + 3 : i, 2);
                i += 5;
            } else if (startsWith(f, i, "A/P")) {
                out_ += f[pm ? i + 2 : i];
                i += 3;
            } else if (startsWith(f, i, "AMPM")) {
                out_ += pm ? fs_.TimePMString : fs_.TimeAMString;
                i += 4;
            } else {
                out_ += raw;
                ++i;
            }
            continue;
        }
        case '/':
            separator(fs_.DateSeparator);
            break;
        case ':':
            separator(fs_.TimeSeparator);
            break;
        case '\'':
        case '"': {
            const std::size_t end = f.find(raw, i + 1);
            const std::size_t stop = end == std::string_view::npos ? f.size() : end;
            out_ += f.substr(i + 1, stop - i - 1);
            i = stop == f.size() ? stop : stop + 1;
            continue;
        }
        default:
            out_.append(f.substr(i, count));
            break;
        }
        i += count;
    }
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime value, const FormatSettings& fs) {
    Writer w(value, fs);
    w.append(format.empty() ? std::string_view("c") : format, 0);
    return w.take();
}

std::string DateToStr(TDateTime value, const FormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string TimeToStr(TDateTime value, const FormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

std::string DateTimeToStr(TDateTime value, const FormatSettings& fs) {
    return FormatDateTime("c", value, fs);
}

} // namespace rtl
