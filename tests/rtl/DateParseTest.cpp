// Text to dates and times by the short date format, with the current year and the two-digit window.
#include "platform/rtl/DateParse.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<rtl::TDateTime> expected;
};

class DateParse : public ::testing::Test {
protected:
    rtl::FixedClock clock{rtl::encodeDateTime(2026, 3, 10, 9, 0, 0)};
};

TEST_F(DateParse, ReadsDatesInTheShortDateOrder) {
    const ParseCase cases[] = {
        {"full date", "15/12/2026", rtl::encodeDate(2026, 12, 15)},
        {"single digits and blanks", " 5/1/2026 ", rtl::encodeDate(2026, 1, 5)},
        {"no year: this year", "15/12", rtl::encodeDate(2026, 12, 15)},
        {"two-digit year after the window", "15/12/30", rtl::encodeDate(2030, 12, 15)},
        {"two-digit year in the window", "15/12/80", rtl::encodeDate(1980, 12, 15)},
        {"window edge", "15/12/76", rtl::encodeDate(1976, 12, 15)},
        {"just before the window", "15/12/75", rtl::encodeDate(2075, 12, 15)},
        {"four-digit small year", "15/12/0030", rtl::encodeDate(30, 12, 15)},
        {"year first", "2026/12/15", rtl::encodeDate(2026, 12, 15)},
        {"no such day", "31/02/2026", std::nullopt},
        {"other separator", "15-12-2026", std::nullopt},
        {"time after a date", "15/12/2026 10:00", std::nullopt},
        {"one number", "15", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        rtl::TDateTime v = -1;
        EXPECT_EQ(rtl::TryStrToDate(c.text, v), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_DOUBLE_EQ(v, *c.expected) << c.name;
        }
    }
    rtl::FormatSettings us;
    us.ShortDateFormat = "mm/dd/yyyy";
    EXPECT_DOUBLE_EQ(rtl::StrToDate("12/15/2026", us), rtl::encodeDate(2026, 12, 15));
}

TEST_F(DateParse, ReadsTimesAndDateTimes) {
    const ParseCase cases[] = {
        {"date and time", "15/12/2026 10:30", rtl::encodeDateTime(2026, 12, 15, 10, 30, 0)},
        {"date and seconds", "15/12/2026 10:30:15", rtl::encodeDateTime(2026, 12, 15, 10, 30, 15)},
        {"date alone", "15/12/2026", rtl::encodeDate(2026, 12, 15)},
        {"time alone", "10:30", rtl::encodeTime(10, 30, 0)},
        {"milliseconds after the decimal separator", "10:30:15,250", rtl::encodeTime(10, 30, 15, 250)},
        {"pm", "10:30 PM", rtl::encodeTime(22, 30, 0)},
        {"twelve am is midnight", "12:00 am", 0.0},
        {"am before", "AM 11:15", rtl::encodeTime(11, 15, 0)},
        {"pm past twelve", "13:00 PM", std::nullopt},
        {"no such hour", "15/12/2026 25:00", std::nullopt},
        {"rubbish after", "15/12/2026 x", std::nullopt},
    };
    for (const auto& c : cases) {
        rtl::TDateTime v = -1;
        EXPECT_EQ(rtl::TryStrToDateTime(c.text, v), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_NEAR(v, *c.expected, 1e-9) << c.name;
        }
    }
    EXPECT_NEAR(rtl::StrToTime("22:15"), rtl::encodeTime(22, 15, 0), 1e-9);
}

TEST_F(DateParse, FailuresRaiseConvertErrorsOrGiveTheFallback) {
    auto message = [](auto f) {
        try {
            f();
        } catch (const rtl::ConvertError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { rtl::StrToDate("32/01/2026"); }), "'32/01/2026' is not a valid date");
    EXPECT_EQ(message([] { rtl::StrToTime("10:61"); }), "'10:61' is not a valid time");
    EXPECT_EQ(message([] { rtl::StrToDateTime("amanhã"); }), "'amanhã' is not a valid date and time");
    EXPECT_DOUBLE_EQ(rtl::StrToDateDef("x", 5), 5);
    EXPECT_DOUBLE_EQ(rtl::StrToDateTimeDef("x", 6), 6);
}

} // namespace
