// Month arithmetic, day spans and the fixed clock of tests.
#include "platform/rtl/DateUtils.h"

#include "platform/rtl/Clock.h"

#include <gtest/gtest.h>

namespace {

using rtl::encodeDate;
using rtl::encodeDateTime;

// Built during static initialisation, before or after the date routines' own file.
const rtl::TDateTime kStaticDay = encodeDate(2026, 12, 15);

struct MonthCase {
    const char* name;
    rtl::TDateTime from;
    int months;
    rtl::TDateTime expected;
};

TEST(DateUtils, IncMonthClampsToTheMonthEndAndKeepsTheTime) {
    const MonthCase cases[] = {
        {"into a leap February", encodeDate(2024, 1, 31), 1, encodeDate(2024, 2, 29)},
        {"back into February", encodeDate(2023, 3, 31), -1, encodeDate(2023, 2, 28)},
        {"over the year end, time kept", encodeDateTime(2026, 12, 15, 10, 0, 0), 1,
         encodeDateTime(2027, 1, 15, 10, 0, 0)},
        {"a whole year", encodeDate(2026, 5, 20), 12, encodeDate(2027, 5, 20)},
        {"back over the year start", encodeDate(2026, 1, 10), -2, encodeDate(2025, 11, 10)},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rtl::IncMonth(c.from, c.months), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(rtl::IncYear(encodeDate(2024, 2, 29)), encodeDate(2025, 2, 28));
    EXPECT_DOUBLE_EQ(rtl::IncDay(encodeDate(2026, 12, 31), 1), encodeDate(2027, 1, 1));
}

TEST(DateUtils, DaysBetweenCountsWholeDaysEitherWay) {
    const rtl::TDateTime d = encodeDate(2026, 3, 1);
    EXPECT_EQ(rtl::DaysBetween(d, d + 0.999), 0);
    EXPECT_EQ(rtl::DaysBetween(d, d + 1), 1);
    EXPECT_EQ(rtl::DaysBetween(d + 1.5, d), 1);
    EXPECT_EQ(rtl::DaysBetween(encodeDate(2026, 3, 1), encodeDate(2025, 3, 1)), 365);
    EXPECT_EQ(rtl::DaysBetween(-1.75, 0.25), 0); // 29/12/1899 18:00 to 30/12/1899 06:00: half a day
}

TEST(DateUtils, DatesCanBeBuiltDuringStaticInitialisation) {
    EXPECT_DOUBLE_EQ(kStaticDay, 46371);
}

TEST(DateUtils, PartsAndMonthBounds) {
    const rtl::TDateTime d = encodeDateTime(2024, 2, 10, 8, 0, 0);
    EXPECT_EQ(rtl::YearOf(d), 2024);
    EXPECT_EQ(rtl::MonthOf(d), 2);
    EXPECT_EQ(rtl::DayOf(d), 10);
    EXPECT_DOUBLE_EQ(rtl::DateOf(d), encodeDate(2024, 2, 10));
    EXPECT_NEAR(rtl::TimeOf(d), 8.0 / 24, 1e-9);
    EXPECT_DOUBLE_EQ(rtl::StartOfTheMonth(d), encodeDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(rtl::EndOfTheMonth(d), encodeDateTime(2024, 2, 29, 23, 59, 59, 999));
}

TEST(Clock, FixedClocksNestAndGiveBackTheSystemClock) {
    const rtl::TDateTime noon = encodeDateTime(2026, 12, 15, 12, 0, 0);
    {
        rtl::FixedClock outer(noon);
        EXPECT_DOUBLE_EQ(rtl::Now(), noon);
        EXPECT_DOUBLE_EQ(rtl::Date(), encodeDate(2026, 12, 15));
        EXPECT_DOUBLE_EQ(rtl::Time(), 0.5);
        {
            rtl::FixedClock inner(encodeDate(2000, 1, 1));
            EXPECT_EQ(rtl::YearOf(rtl::Now()), 2000);
        }
        EXPECT_DOUBLE_EQ(rtl::Now(), noon);
        outer.advance(0.25);
        EXPECT_DOUBLE_EQ(rtl::Now(), noon + 0.25);
        outer.set(noon);
        EXPECT_DOUBLE_EQ(rtl::Now(), noon);
    }
    EXPECT_GE(rtl::YearOf(rtl::Now()), 2024);
    EXPECT_NE(rtl::Now(), noon);
}

} // namespace
