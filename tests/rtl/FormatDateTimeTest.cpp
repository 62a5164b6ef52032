// Date-time formats: every specifier, minutes after hours, 12-hour clocks, literals and separators.
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char* name;
    const char* format;
    const char* expected;
};

const rtl::TDateTime kEvening = rtl::encodeDateTime(2026, 12, 15, 18, 5, 9, 45); // a Tuesday

TEST(FormatDateTime, WritesEachSpecifier) {
    const DateCase cases[] = {
        {"short date", "dd/mm/yyyy", "15/12/2026"},
        {"date and time", "dd/mm/yyyy hh:nn:ss", "15/12/2026 18:05:09"},
        {"MM after hh is the minute", "dd/mm/yyyy hh:MM:ss", "15/12/2026 18:05:09"},
        {"mm after a quoted text after hh", "hh 'h' mm", "18 h 05"},
        {"mm without an hour is the month", "mm/yyyy", "12/2026"},
        {"short time", "hh:nn", "18:05"},
        {"four-digit year", "yyyy", "2026"},
        {"two-digit year", "yy", "26"},
        {"upper case specifiers", "DD/MM/YY", "15/12/26"},
        {"long month name", "mmmm", "Dezembro"},
        {"short month name", "mmm", "dez"},
        {"long day name", "dddd", "terça-feira"},
        {"short day name", "ddd", "ter"},
        {"no leading zeros", "h:n:s", "18:5:9"},
        {"milliseconds", "zzz", "045"},
        {"milliseconds unpadded", "z", "45"},
        {"am/pm keeps its case", "hh:nn am/pm", "06:05 pm"},
        {"AM/PM", "h AM/PM", "6 PM"},
        {"a/p", "h a/p", "6 p"},
        {"ampm uses the settings", "hh ampm", "06 PM"},
        {"c", "c", "15/12/2026 18:05:09"},
        {"t", "t", "18:05"},
        {"tt", "tt", "18:05:09"},
        {"ddddd", "ddddd", "15/12/2026"},
        {"dddddd", "dddddd", "terça-feira, 15 de Dezembro de 2026"},
        {"quoted words", "dd 'de' mmmm", "15 de Dezembro"},
        {"double quotes", "\"Hoje\" dd", "Hoje 15"},
        {"other characters stay", "dd.mm-yyyy x", "15.12-2026 x"},
        {"empty format is c", "", "15/12/2026 18:05:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatDateTime(c.format, kEvening), c.expected) << c.name;
}

TEST(FormatDateTime, SmallValuesAndMidnight) {
    const rtl::TDateTime fifth = rtl::encodeDateTime(2026, 1, 5, 0, 30, 0);
    EXPECT_EQ(rtl::FormatDateTime("d/m", fifth), "5/1");
    EXPECT_EQ(rtl::FormatDateTime("h am/pm", fifth), "12 am");
    EXPECT_EQ(rtl::FormatDateTime("c", rtl::encodeDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(rtl::DateTimeToStr(rtl::encodeDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(rtl::DateTimeToStr(fifth), "05/01/2026 00:30:00");
    EXPECT_EQ(rtl::DateToStr(kEvening), "15/12/2026");
    EXPECT_EQ(rtl::TimeToStr(kEvening), "18:05:09");
}

TEST(FormatDateTime, SeparatorsAndNamesComeFromTheSettings) {
    rtl::FormatSettings fs;
    fs.DateSeparator = '-';
    fs.TimeSeparator = '.';
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn", kEvening, fs), "15-12-2026 18.05");
    const rtl::FormatSettings en = rtl::FormatSettings::invariant();
    EXPECT_EQ(rtl::FormatDateTime("dddd d mmmm", kEvening, en), "Tuesday 15 December");
    EXPECT_EQ(rtl::DateTimeToStr(kEvening, en), "12/15/2026 18:05:09");
}

} // namespace
