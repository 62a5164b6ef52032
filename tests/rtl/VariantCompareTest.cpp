// Equality and order of variants across kinds, with the framework's rules for Null and Empty.
#include "platform/rtl/Variant.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using rtl::Variant;
using rtl::VariantRelationship;

struct CompareCase {
    const char* name;
    Variant a, b;
    bool equal;              // a == b
    VariantRelationship rel; // VarCompareValue(a, b)
};

TEST(VariantCompare, ComparesAcrossKinds) {
    const rtl::TDateTime day = rtl::encodeDate(2026, 12, 15);
    const CompareCase cases[] = {
        {"null equals null", rtl::Null(), rtl::Null(), true, VariantRelationship::Equal},
        {"null is not zero", rtl::Null(), 0, false, VariantRelationship::NotEqual},
        {"null is not empty", rtl::Null(), Variant(), false, VariantRelationship::NotEqual},
        {"empty equals zero but is not the same value", Variant(), 0, true, VariantRelationship::NotEqual},
        {"empty equals empty text", Variant(), "", true, VariantRelationship::NotEqual},
        {"empty equals empty", Variant(), Variant(), true, VariantRelationship::Equal},
        {"integer and double", 5, 5.0, true, VariantRelationship::Equal},
        {"byte and int64", std::uint8_t{255}, std::int64_t{255}, true, VariantRelationship::Equal},
        {"unsigned max is not minus one", std::numeric_limits<std::uint64_t>::max(), -1, false,
         VariantRelationship::GreaterThan},
        {"number text and number", "10", 10, true, VariantRelationship::Equal},
        {"decimal text and number", "10,5", 10.5, true, VariantRelationship::Equal},
        {"same text", "abc", "abc", true, VariantRelationship::Equal},
        {"text is case-sensitive", "abc", "ABC", false, VariantRelationship::LessThan},
        {"narrow and wide text", "ação", Variant::text("ação", rtl::VarKind::OleStr), true,
         VariantRelationship::Equal},
        {"true and its text", true, "True", true, VariantRelationship::Equal},
        {"true is minus one", true, -1, true, VariantRelationship::Equal},
        {"true is not one", true, 1, false, VariantRelationship::LessThan},
        {"date and double", rtl::VarFromDateTime(day), day, true, VariantRelationship::Equal},
        {"date and its text", rtl::VarFromDateTime(day), "15/12/2026", true, VariantRelationship::Equal},
        {"currency and double", rtl::Currency::fromScaled(15000), 1.5, true, VariantRelationship::Equal},
        {"currency and integer", rtl::Currency::fromScaled(20000), 2, true, VariantRelationship::Equal},
        {"currency below integer", rtl::Currency::fromScaled(19999), 2, false, VariantRelationship::LessThan},
        {"numbers in order", 1, 2, false, VariantRelationship::LessThan},
        {"text in order", "b", "a", false, VariantRelationship::GreaterThan},
        {"accents sort with their letter", "ação", "acre", false, VariantRelationship::LessThan},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(rtl::VarCompareValue(c.a, c.b), c.rel) << c.name;
        EXPECT_EQ(rtl::VarSameValue(c.a, c.b), c.rel == VariantRelationship::Equal) << c.name;
    }
}

TEST(VariantCompare, NullSortsFirstAndUnreadableTextRaises) {
    EXPECT_TRUE(rtl::Null() < Variant(-1e300));
    EXPECT_TRUE(rtl::Null() < Variant(""));
    EXPECT_FALSE(rtl::Null() < rtl::Null());
    EXPECT_TRUE(Variant(2) > Variant(1.5));
    EXPECT_TRUE(Variant("b") >= Variant("a"));
    EXPECT_THROW((void)(Variant("abc") == Variant(1)), rtl::VariantTypeCastError);
    EXPECT_THROW((void)(rtl::VarArrayOf({1}) == rtl::VarArrayOf({1})), rtl::VariantError);
}

} // namespace
