// Decimal rounding and shortest text of doubles.
#include "platform/rtl/Decimal.h"

#include <gtest/gtest.h>

namespace {

struct RoundCase {
    double value;
    int digits;
    double expected;
};

TEST(Decimal, RoundsHalfAwayFromZeroOnDecimalDigits) {
    const RoundCase cases[] = {
        {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {2.5, 0, 3},    {-2.5, 0, -3},
        {1.005, 2, 1.01}, {0.125, 2, 0.13},   {4.95, 1, 5.0}, {123.456, -1, 120},
        {155, -1, 160},   {9.995, 2, 10},     {0.0004, 3, 0}, {1234.5678, 6, 1234.5678},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rtl::roundHalfAway(c.value, c.digits), c.expected) << c.value << " @" << c.digits;
}

TEST(Decimal, ShortestTextReadsBack) {
    EXPECT_EQ(rtl::shortestDecimal(4.95), "4.95");
    EXPECT_EQ(rtl::shortestDecimal(12), "12");
    EXPECT_EQ(rtl::shortestDecimal(-0.001), "-0.001");
    EXPECT_EQ(rtl::shortestDecimal(1e20), "100000000000000000000");
    EXPECT_EQ(rtl::shortestDecimal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(rtl::shortestDecimal(0), "0");
}

} // namespace
