// Day-count date-times: encoding, decoding and parts.
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, EncodesDaysSince18991230) {
    EXPECT_DOUBLE_EQ(rtl::encodeDate(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(rtl::encodeDate(1900, 1, 1), 2);
    EXPECT_DOUBLE_EQ(rtl::encodeDate(2000, 1, 1), 36526);
    EXPECT_DOUBLE_EQ(rtl::encodeDate(1899, 12, 29), -1);
    EXPECT_DOUBLE_EQ(rtl::encodeDateTime(2026, 12, 15, 18, 0, 0), rtl::encodeDate(2026, 12, 15) + 0.75);
    EXPECT_THROW(rtl::encodeDate(2023, 2, 29), rtl::Error);
    EXPECT_THROW(rtl::encodeTime(24, 0, 0), rtl::Error);
}

TEST(DateTime, DecodesBothSidesOfTheEpoch) {
    for (int y : {1, 1600, 1899, 1900, 1999, 2000, 2024, 9999})
        for (int m = 1; m <= 12; ++m)
            for (int d : {1, 15, rtl::daysInMonth(y, m)}) {
                auto p = rtl::decodeDate(rtl::encodeDateTime(y, m, d, 12, 0, 0));
                ASSERT_EQ(p.year, y);
                ASSERT_EQ(p.month, m);
                ASSERT_EQ(p.day, d);
            }
    auto t = rtl::decodeTime(rtl::encodeDateTime(2020, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);
    // -1.25 is 1899-12-29 06:00 in the framework's reading.
    auto before = rtl::decodeDate(-1.25);
    EXPECT_EQ(before.day, 29);
    EXPECT_EQ(rtl::decodeTime(-1.25).hour, 6);
    EXPECT_EQ(rtl::dayOfWeek(rtl::encodeDate(2026, 12, 15)), 3); // a Tuesday
}

} // namespace
