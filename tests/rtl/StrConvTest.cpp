// Text to numbers and Booleans, and integers to text, with the framework's errors.
#include "platform/rtl/StrConv.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

struct FloatCase {
    const char* name;
    const char* text;
    std::optional<double> expected; // nothing: not a number
};

TEST(StrConv, ReadsFloatsWithTheDecimalSeparatorOnly) {
    const FloatCase cases[] = {
        {"decimal comma", "1,5", 1.5},
        {"blanks and sign", "  -1,5 ", -1.5},
        {"plus sign", "+2", 2},
        {"exponent", "1E3", 1000},
        {"comma and negative exponent", "1,5e-2", 0.015},
        {"nothing after the comma", "5,", 5},
        {"nothing before the comma", ",5", 0.5},
        {"a point is not the separator", "1.5", std::nullopt},
        {"no thousands separators", "1.234,5", std::nullopt},
        {"empty", "", std::nullopt},
        {"separator alone", ",", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"exponent without digits", "1e", std::nullopt},
        {"out of range", "1e400", std::nullopt},
        {"two commas", "1,2,3", std::nullopt},
    };
    for (const auto& c : cases) {
        double v = -99;
        const bool ok = rtl::TryStrToFloat(c.text, v);
        EXPECT_EQ(ok, c.expected.has_value()) << c.name;
        if (c.expected && ok) {
            EXPECT_DOUBLE_EQ(v, *c.expected) << c.name;
        }
        if (!c.expected) {
            EXPECT_DOUBLE_EQ(rtl::StrToFloatDef(c.text, 7.5), 7.5) << c.name;
        }
    }
    const rtl::FormatSettings en = rtl::FormatSettings::invariant();
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("1.5", en), 1.5);
}

TEST(StrConv, FailedReadsRaiseConvertErrorsThatQuoteTheText) {
    auto message = [](auto f) {
        try {
            f();
        } catch (const rtl::ConvertError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { rtl::StrToFloat("abc"); }), "'abc' is not a valid floating point value");
    EXPECT_EQ(message([] { rtl::StrToInt("1,5"); }), "'1,5' is not a valid integer value");
    EXPECT_EQ(message([] { rtl::StrToInt64(""); }), "'' is not a valid integer value");
    EXPECT_EQ(message([] { rtl::StrToBool("sim"); }), "'sim' is not a valid boolean value");
    EXPECT_EQ(message([] { rtl::StrToCurr("x"); }), "'x' is not a valid floating point value");
}

struct IntCase {
    const char* name;
    const char* text;
    std::optional<int> expected;
};

TEST(StrConv, ReadsIntegersAsValDoes) {
    const IntCase cases[] = {
        {"digits", "12", 12},
        {"leading blanks", "  12", 12},
        {"trailing blank", "12 ", std::nullopt},
        {"smallest", "-2147483648", std::numeric_limits<int>::min()},
        {"one past the largest", "2147483648", std::nullopt},
        {"dollar hex", "$FF", 255},
        {"0x hex", "0x10", 16},
        {"negative hex", "-$10", -16},
        {"hex wraps to the width", "$FFFFFFFF", -1},
        {"hex too wide", "$1FFFFFFFF", std::nullopt},
        {"empty", "", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"decimal", "1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        int v = -99;
        EXPECT_EQ(rtl::TryStrToInt(c.text, v), c.expected.has_value()) << c.name;
        EXPECT_EQ(rtl::StrToIntDef(c.text, -99), c.expected.value_or(-99)) << c.name;
    }
    EXPECT_EQ(rtl::StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(rtl::StrToInt64Def("9223372036854775808", 3), 3);
}

TEST(StrConv, WritesIntegersAndHex) {
    EXPECT_EQ(rtl::IntToStr(-5), "-5");
    EXPECT_EQ(rtl::IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(rtl::IntToHex(255, 4), "00FF");
    EXPECT_EQ(rtl::IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(rtl::IntToHex(std::int64_t{-1}, 1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(rtl::IntToHex(0, 0), "0");
}

TEST(StrConv, ReadsAndWritesBooleans) {
    EXPECT_TRUE(rtl::StrToBool("true"));
    EXPECT_FALSE(rtl::StrToBool("FALSE"));
    EXPECT_FALSE(rtl::StrToBool("0"));
    EXPECT_TRUE(rtl::StrToBool("2,5"));
    bool b = true;
    EXPECT_FALSE(rtl::TryStrToBool("", b));
    EXPECT_EQ(rtl::BoolToStr(true), "-1");
    EXPECT_EQ(rtl::BoolToStr(false), "0");
    EXPECT_EQ(rtl::BoolToStr(true, true), "True");
}

TEST(StrConv, ReadsCurrency) {
    EXPECT_EQ(rtl::StrToCurr("1234,56789").scaled(), 12345679);
    rtl::Currency c;
    EXPECT_FALSE(rtl::TryStrToCurr("1e30", c));
}

} // namespace
