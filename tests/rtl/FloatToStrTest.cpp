// General, fixed, number, currency and exponent forms of floats and currency values.
#include "platform/rtl/FloatToStr.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rtl::FloatFormat;

struct GeneralCase {
    const char* name;
    double value;
    const char* expected;
};

TEST(FloatToStr, WritesFifteenSignificantDigits) {
    const GeneralCase cases[] = {
        {"zero", 0, "0"},
        {"decimal comma", 1234.5, "1234,5"},
        {"negative fraction", -0.5, "-0,5"},
        {"binary noise rounds away", 0.1 + 0.2, "0,3"},
        {"fifteen digits", 1.23456789012345678, "1,23456789012346"},
        {"fifteen integer digits stay fixed", 999999999999999.0, "999999999999999"},
        {"sixteen integer digits go scientific", 1e15, "1E15"},
        {"large", 123456789012345678.0, "1,23456789012346E17"},
        {"smallest fixed", 0.00001, "0,00001"},
        {"below goes scientific", 0.0000015, "1,5E-6"},
        {"not a number", std::nan(""), "NAN"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FloatToStr(c.value), c.expected) << c.name;
}

struct FormatCase {
    const char* name;
    double value;
    FloatFormat format;
    int precision, digits;
    const char* expected;
};

TEST(FloatToStr, FormatsFixedNumberCurrencyAndExponent) {
    const FormatCase cases[] = {
        {"fixed", 1234.567, FloatFormat::Fixed, 15, 2, "1234,57"},
        {"fixed pads", 2, FloatFormat::Fixed, 15, 3, "2,000"},
        {"fixed without decimals", 2.5, FloatFormat::Fixed, 15, 0, "3"},
        {"fixed rounding to zero has no minus", -0.001, FloatFormat::Fixed, 15, 2, "0,00"},
        {"fixed beyond the precision", 123456.0, FloatFormat::Fixed, 4, 2, "1,235E5"},
        {"number", 1234567.891, FloatFormat::Number, 15, 2, "1.234.567,89"},
        {"currency", 1234.567, FloatFormat::Currency, 15, 2, "R$ 1.234,57"},
        {"negative currency", -1234.567, FloatFormat::Currency, 15, 2, "-R$ 1.234,57"},
        {"exponent", 1234.5, FloatFormat::Exponent, 4, 2, "1,235E+03"},
        {"exponent of a fraction", -0.000125, FloatFormat::Exponent, 3, 0, "-1,25E-4"},
        {"general with fewer digits", 1234.5678, FloatFormat::General, 6, 0, "1234,57"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.name;
}

TEST(FloatToStr, CurrencyKeepsItsFourDecimals) {
    EXPECT_EQ(rtl::CurrToStr(rtl::Currency::fromScaled(125000)), "12,5");
    EXPECT_EQ(rtl::CurrToStr(rtl::Currency::fromScaled(-1)), "-0,0001");
    EXPECT_EQ(rtl::CurrToStr(rtl::Currency()), "0");
    EXPECT_EQ(rtl::CurrToStr(rtl::Currency::fromScaled(std::numeric_limits<std::int64_t>::max())),
              "922337203685477,5807");
    EXPECT_EQ(rtl::CurrToStrF(rtl::Currency::fromScaled(-12345678), FloatFormat::Number, 2), "-1.234,57");
}

TEST(FloatToStr, CurrencyFromDoubleRoundsAsTheProcessorAndChecksRange) {
    EXPECT_EQ(rtl::Currency::fromDouble(1234.56789).scaled(), 12345679);
    EXPECT_EQ(rtl::Currency::fromDouble(-2.5).scaled(), -25000);
    EXPECT_THROW(rtl::Currency::fromDouble(1e20), rtl::Error);
    EXPECT_THROW(rtl::Currency::fromDouble(std::nan("")), rtl::Error);
}

} // namespace
