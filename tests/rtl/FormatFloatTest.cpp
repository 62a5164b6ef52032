// Number pictures: sections, placeholders, separators, literals and decimal rounding.
#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PictureCase {
    const char* name;
    const char* picture;
    double value;
    const char* expected;
};

TEST(FormatFloat, LaysOutPicturesWithTheWorkstationSeparators) {
    const PictureCase cases[] = {
        {"thousands and two decimals", ",0.00", 1234.5, "1.234,50"},
        {"zero", ",0.00", 0, "0,00"},
        {"negative gets a minus", ",0.00", -1234.567, "-1.234,57"},
        {"decimal half rounds away", ",0.00", 2.675, "2,68"},
        {"1.005 is 1.01", ",0.00", 1.005, "1,01"},
        {"negative rounding to zero drops the minus", ",0.00", -0.004, "0,00"},
        {"three decimals", ",0.000", 1234567.8915, "1.234.567,892"},
        {"four decimals", ",0.0000", 0.12345, "0,1235"},
        {"five decimals pad", ",0.00000", 12.5, "12,50000"},
        {"hash thousands keeps the unit zero", "#,##0.00", 0.5, "0,50"},
        {"millions", "#,##0.00", 1000000, "1.000.000,00"},
        {"long picture", "###,###,##0.00", 123456789.125, "123.456.789,13"},
        {"more digits than placeholders", "##,###,###,##0.00", 1234.5, "1.234,50"},
        {"no thousands without a comma", "0.00", 1234.5, "1234,50"},
        {"two digits at least", "00", 5, "05"},
        {"two digits, longer number", "00", 123, "123"},
        {"two digits, rounded", "00", 7.5, "08"},
        {"whole with thousands", ",0", 1234.5, "1.235"},
        {"carry into a new group", ",0", 999.5, "1.000"},
        {"comma after the digits", "0,", 1234567, "1.234.567"},
        {"whole half away, negative", "0", -2.5, "-3"},
        {"whole rounding to zero", "0", -0.4, "0"},
        {"hash shows nothing for zero", "#", 0, ""},
        {"hash before the point", "#.##", 0.5, ",5"},
        {"optional decimals trimmed", "0.##", 5, "5"},
        {"one required decimal", "0.0#", 1.5, "1,5"},
        {"both decimals", "0.0#", 1.25, "1,25"},
        {"picture with hash thousands", "#,0.00", -1234.5, "-1.234,50"},
        {"percent is literal, not scaled", "0.00 %", 12.5, "12,50 %"},
        {"quoted prefix", "'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"double-quoted text", "\"Total: \",0", 12, "Total: 12"},
        {"bare literal before digits", "Total:,0", 1234, "Total:1.234"},
        {"literal between digits", "00-00", 1234, "12-34"},
        {"extra points ignored", "0.0.0", 1.25, "1,25"},
        {"scientific", "0.00E+00", 1234.5, "1,23E+03"},
        {"scientific, negative exponent", "0.00E-00", 0.00012345, "1,23E-04"},
        {"scientific, no plus for positive", "0.0e-0", 12, "1,2e1"},
        {"scientific zero", "0.0E+0", 0, "0,0E+0"},
        {"more than 18 integer digits", "0.00", 1e20, "1E20"},
        {"empty picture", "", 1234.5, "1234,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatFloat(c.picture, c.value), c.expected) << c.name;
}

TEST(FormatFloat, ChoosesTheSectionBySign) {
    const PictureCase cases[] = {
        {"negative in parentheses", ",0.000;(,0.000)", -1234.5, "(1.234,500)"},
        {"positive of a two-section picture", ",0.000;(,0.000)", 1234.5, "1.234,500"},
        {"zero without a zero section", ",0.000;(,0.000)", 0, "0,000"},
        {"negative with a spaced minus", ",0.000;- ,0.000", -3, "- 3,000"},
        {"explicit minus section", "#,0.00;-#,0.00", -1234.5, "-1.234,50"},
        {"rounding to zero takes the zero section", "0.00;(0.00);'zero'", -0.001, "zero"},
        {"rounding to zero without one: positive", "#,0.00;-#,0.00", -0.001, "0,00"},
        {"zero section", "0.00;(0.00);'zero'", 0, "zero"},
        {"empty negative section: positive with a minus", "0.00;;'-'", -5, "-5,00"},
        {"zero section of a picture with an empty negative", "0.00;;'-'", 0, "-"},
        {"semicolon inside quotes", "'a;b' 0", 3, "a;b 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FormatFloat(c.picture, c.value), c.expected) << c.name;
}

TEST(FormatFloat, RoundsLikeRoundHalfAway) {
    rtl::FormatSettings dot = rtl::FormatSettings::invariant();
    for (int i = -3000; i <= 3000; ++i) {
        const double v = i / 1000.0 + i / 7.0;
        std::string expected = rtl::shortestDecimal(std::fabs(rtl::roundHalfAway(v, 2)));
        if (expected.find('.') == std::string::npos) expected += ".";
        expected.resize(expected.find('.') + 3, '0');
        if (v < 0 && rtl::roundHalfAway(v, 2) != 0) expected.insert(0, "-");
        ASSERT_EQ(rtl::FormatFloat("0.00", v, dot), expected) << v;
    }
}

TEST(FormatFloat, FollowsTheSettingsGiven) {
    const rtl::FormatSettings en = rtl::FormatSettings::invariant();
    EXPECT_EQ(rtl::FormatFloat(",0.00", 1234.5, en), "1,234.50");
    rtl::FormatSettings none;
    none.ThousandSeparator = '\0';
    EXPECT_EQ(rtl::FormatFloat(",0.00", 1234.5, none), "1234,50");
}

TEST(FormatFloat, FormatsCurrencyOnItsExactDecimals) {
    EXPECT_EQ(rtl::FormatCurr(",0.00", rtl::Currency::fromScaled(12345678)), "1.234,57");
    EXPECT_EQ(rtl::FormatCurr("0.0000", rtl::Currency::fromScaled(-1)), "-0,0001");
    EXPECT_EQ(rtl::FormatCurr(",0.00;(,0.00)", rtl::Currency::fromScaled(-25000)), "(2,50)");
    EXPECT_EQ(rtl::FormatCurr(",0.0000", rtl::Currency::fromScaled(std::numeric_limits<std::int64_t>::max())),
              "922.337.203.685.477,5807");
}

TEST(FormatFloat, NonFiniteValuesReadAsTheirNames) {
    EXPECT_EQ(rtl::FormatFloat(",0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(rtl::FormatFloat(",0.00", std::nan("")), "NAN");
}

// More pictures in turn than are kept parsed, each used again: every text is as the picture alone gives.
TEST(FormatFloat, PicturesUsedInTurnKeepTheirOwnTexts) {
    const PictureCase cases[] = {
        {"thousands", ",0.00", 1234.5, "1.234,50"},
        {"three decimals", ",0.000", 1234.5, "1.234,500"},
        {"sections", "0.00;(0.00);'zero'", -2.5, "(2,50)"},
        {"sections, zero", "0.00;(0.00);'zero'", 0, "zero"},
        {"scientific", "0.00E+00", 1234.5, "1,23E+03"},
        {"literal", "'R$ '0.00", 3, "R$ 3,00"},
        {"percent", "0%", 12, "12%"},
        {"two digits", "00", 5, "05"},
        {"hash", "#.##", 0.5, ",5"},
        {"whole", ",0", 999.5, "1.000"},
    };
    for (int round = 0; round < 3; ++round)
        for (const PictureCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(rtl::FormatFloat(c.picture, c.value), c.expected);
        }
}

} // namespace
