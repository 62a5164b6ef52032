// The variant conversion table: each source kind into each target kind, and the refused conversions.
#include "platform/rtl/VariantConvert.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using rtl::Variant;
using rtl::VarKind;

struct ConvertCase {
    const char* name;
    Variant from;
    VarKind to;
    Variant expected;
};

const rtl::TDateTime kDay = rtl::encodeDate(2026, 12, 15);

TEST(VariantConvert, ConvertsAsTheFramework) {
    const ConvertCase cases[] = {
        {"empty to integer", Variant(), VarKind::Integer, 0},
        {"empty to text", Variant(), VarKind::String, ""},
        {"empty to boolean", Variant(), VarKind::Boolean, false},
        {"empty to date", Variant(), VarKind::Date, rtl::VarFromDateTime(0)},
        {"to null", Variant(5), VarKind::Null, rtl::Null()},
        {"null to empty", rtl::Null(), VarKind::Empty, Variant()},
        {"true is minus one", true, VarKind::Integer, -1},
        {"true as a double", true, VarKind::Double, -1.0},
        {"true as text", true, VarKind::String, "True"},
        {"false as text", false, VarKind::String, "False"},
        {"zero is false", 0, VarKind::Boolean, false},
        {"non-zero is true", 5, VarKind::Boolean, true},
        {"a fraction is true", 0.5, VarKind::Boolean, true},
        {"integer as text", 42, VarKind::String, "42"},
        {"largest unsigned as text", std::numeric_limits<std::uint64_t>::max(), VarKind::String,
         "18446744073709551615"},
        {"double as text", 1234.5, VarKind::String, "1234,5"},
        {"double noise as text", 0.1 + 0.2, VarKind::String, "0,3"},
        {"single as text", 0.1f, VarKind::String, "0,1"},
        {"currency as text", rtl::Currency::fromScaled(125000), VarKind::String, "12,5"},
        {"date as text", rtl::VarFromDateTime(kDay), VarKind::String, "15/12/2026"},
        {"date and time as text", rtl::VarFromDateTime(kDay + 0.4375), VarKind::String,
         "15/12/2026 10:30:00"},
        {"time alone as text", rtl::VarFromDateTime(0.4375), VarKind::String, "10:30:00"},
        {"text to wide text", "ação", VarKind::OleStr, Variant::text("ação", VarKind::OleStr)},
        {"half rounds to even, down", 2.5, VarKind::Integer, 2},
        {"half rounds to even, up", 3.5, VarKind::Integer, 4},
        {"negative half", -2.5, VarKind::Integer, -2},
        {"above half", 2.6, VarKind::Integer, 3},
        {"currency to integer", rtl::Currency::fromScaled(25000), VarKind::Integer, 2},
        {"currency above half", rtl::Currency::fromScaled(-25001), VarKind::Integer, -3},
        {"date to integer", rtl::VarFromDateTime(kDay + 0.75), VarKind::Int64,
         static_cast<long long>(kDay) + 1},
        {"text to integer", "12", VarKind::Integer, 12},
        {"decimal text to integer rounds", "12,7", VarKind::Integer, 13},
        {"grouped text to integer", "1.234", VarKind::Integer, 1234},
        {"text to double", "1,5", VarKind::Double, 1.5},
        {"grouped text to double", "-1.234.567,89", VarKind::Double, -1234567.89},
        {"blanks around", " 7 ", VarKind::Double, 7.0},
        {"text to date", "15/12/2026", VarKind::Date, rtl::VarFromDateTime(kDay)},
        {"text to date and time", "15/12/2026 10:30", VarKind::Date, rtl::VarFromDateTime(kDay + 0.4375)},
        {"text True to boolean", "True", VarKind::Boolean, true},
        {"text zero to boolean", "0", VarKind::Boolean, false},
        {"double to currency", 1234.56789, VarKind::Currency, rtl::Currency::fromScaled(12345679)},
        {"integer to currency", 5, VarKind::Currency, rtl::Currency::fromScaled(50000)},
        {"integer to a wider kind", 5, VarKind::Int64, 5LL},
        {"integer to byte", 255, VarKind::Byte, std::uint8_t{255}},
        {"integer to date", 46000, VarKind::Date, rtl::VarFromDateTime(46000)},
        {"double to single", 0.5, VarKind::Single, 0.5f},
    };
    for (const auto& c : cases) {
        const Variant out = rtl::VarAsType(c.from, c.to);
        EXPECT_EQ(out.kind(), c.expected.kind()) << c.name;
        EXPECT_TRUE(rtl::VarSameValue(out, c.expected)) << c.name << ": " << rtl::VarToStr(out);
    }
}

struct RefusedCase {
    const char* name;
    Variant from;
    VarKind to;
    const char* message;
    bool overflow;
};

TEST(VariantConvert, RefusesWithTheFrameworksMessages) {
    const RefusedCase cases[] = {
        {"null to double", rtl::Null(), VarKind::Double,
         "Could not convert variant of type (Null) into type (Double)", false},
        {"null to text", rtl::Null(), VarKind::String,
         "Could not convert variant of type (Null) into type (String)", false},
        {"letters to integer", "abc", VarKind::Integer,
         "Could not convert variant of type (String) into type (Integer)", false},
        {"point decimals are not read", "12.5", VarKind::Double,
         "Could not convert variant of type (String) into type (Double)", false},
        {"ragged groups", "1.23.4", VarKind::Double,
         "Could not convert variant of type (String) into type (Double)", false},
        {"wide text to date", Variant::text("x", VarKind::OleStr), VarKind::Date,
         "Could not convert variant of type (OleStr) into type (Date)", false},
        {"yes is not a boolean", "sim", VarKind::Boolean,
         "Could not convert variant of type (String) into type (Boolean)", false},
        {"array to text", rtl::VarArrayOf({1}), VarKind::String,
         "Could not convert variant of type (Array Variant) into type (String)", false},
        {"to an array", 1, VarKind::Array,
         "Could not convert variant of type (Integer) into type (Array Variant)", false},
        {"byte overflow", 300.0, VarKind::Byte,
         "Overflow while converting variant of type (Double) into type (Byte)", true},
        {"negative byte", -1, VarKind::Byte,
         "Overflow while converting variant of type (Integer) into type (Byte)", true},
        {"small integer overflow", 70000, VarKind::SmallInt,
         "Overflow while converting variant of type (Integer) into type (SmallInt)", true},
        {"integer overflow", 3e9, VarKind::Integer,
         "Overflow while converting variant of type (Double) into type (Integer)", true},
        {"int64 overflow", 1e300, VarKind::Int64,
         "Overflow while converting variant of type (Double) into type (Int64)", true},
        {"single overflow", 1e300, VarKind::Single,
         "Overflow while converting variant of type (Double) into type (Single)", true},
        {"currency overflow", 1e20, VarKind::Currency,
         "Overflow while converting variant of type (Double) into type (Currency)", true},
        {"date past 9999", 1e7, VarKind::Date,
         "Overflow while converting variant of type (Double) into type (Date)", true},
    };
    for (const auto& c : cases) {
        try {
            rtl::VarAsType(c.from, c.to);
            ADD_FAILURE() << c.name << ": converted";
        } catch (const rtl::VariantOverflowError& e) {
            EXPECT_TRUE(c.overflow) << c.name;
            EXPECT_STREQ(e.what(), c.message) << c.name;
        } catch (const rtl::VariantTypeCastError& e) {
            EXPECT_FALSE(c.overflow) << c.name;
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(VariantConvert, TextFollowsTheSettingsGiven) {
    rtl::FormatSettings en = rtl::FormatSettings::invariant();
    EXPECT_EQ(rtl::VarToStr(1234.5, en), "1234.5");
    EXPECT_DOUBLE_EQ(rtl::VarAsType("1,234.5", VarKind::Double, en).rawFloat(), 1234.5);
    EXPECT_EQ(rtl::VarToStr(rtl::VarFromDateTime(kDay), en), "12/15/2026");
    rtl::FormatSettingsScope scope(en);
    EXPECT_EQ(Variant(0.5).asString(), "0.5");
}

} // namespace
