// Variant kinds from construction, raw access, arrays and the typed reads.
#include "platform/rtl/Variant.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/VariantConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using rtl::Variant;
using rtl::VarKind;

TEST(Variant, ConstructionPicksTheFrameworksKind) {
    const struct {
        const char* name;
        Variant value;
        VarKind kind;
    } cases[] = {
        {"unassigned", Variant(), VarKind::Empty},
        {"null", rtl::Null(), VarKind::Null},
        {"boolean", Variant(true), VarKind::Boolean},
        {"8-bit", Variant(std::int8_t{-5}), VarKind::ShortInt},
        {"16-bit", Variant(std::int16_t{5}), VarKind::SmallInt},
        {"32-bit", Variant(5), VarKind::Integer},
        {"64-bit", Variant(std::int64_t{5}), VarKind::Int64},
        {"long long", Variant(5LL), VarKind::Int64},
        {"byte", Variant(std::uint8_t{5}), VarKind::Byte},
        {"word", Variant(std::uint16_t{5}), VarKind::Word},
        {"long word", Variant(5u), VarKind::LongWord},
        {"unsigned 64-bit", Variant(std::uint64_t{5}), VarKind::UInt64},
        {"single", Variant(1.5f), VarKind::Single},
        {"double", Variant(1.5), VarKind::Double},
        {"currency", Variant(rtl::Currency::fromScaled(15000)), VarKind::Currency},
        {"date", rtl::VarFromDateTime(46000.5), VarKind::Date},
        {"literal text", Variant("abc"), VarKind::String},
        {"string", Variant(std::string("abc")), VarKind::String},
        {"a character is text", Variant('x'), VarKind::String},
        {"wide text", Variant::text("abc", VarKind::OleStr), VarKind::OleStr},
        {"unicode text", Variant::text("abc", VarKind::UString), VarKind::UString},
        {"array", rtl::VarArrayOf({1, "a"}), VarKind::Array},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.kind(), c.kind) << c.name;
    EXPECT_THROW(Variant::text("x", VarKind::Integer), rtl::VariantError);
}

TEST(Variant, PredicatesFollowTheFrameworksGroups) {
    EXPECT_TRUE(rtl::VarIsNull(rtl::Null()));
    EXPECT_FALSE(rtl::VarIsNull(Variant()));
    EXPECT_TRUE(rtl::VarIsEmpty(Variant()));
    EXPECT_TRUE(rtl::VarIsClear(Variant()));
    EXPECT_TRUE(rtl::VarIsStr(Variant::text("", VarKind::OleStr)));
    EXPECT_TRUE(rtl::VarIsOrdinal(Variant(true)));
    EXPECT_TRUE(rtl::VarIsFloat(Variant(rtl::Currency())));
    EXPECT_TRUE(rtl::VarIsNumeric(Variant(std::uint8_t{1})));
    EXPECT_FALSE(rtl::VarIsNumeric(rtl::VarFromDateTime(1)));
    EXPECT_FALSE(rtl::VarIsNumeric(Variant("1")));
    EXPECT_TRUE(rtl::VarIsType(Variant(1.0), VarKind::Double));
    EXPECT_EQ(rtl::VarType(Variant(1)), VarKind::Integer);
    EXPECT_EQ(rtl::VarTypeAsText(VarKind::UString), "UnicodeString");
}

TEST(Variant, SinglesKeepFloatPrecisionAndRawValuesAreUnconverted) {
    EXPECT_DOUBLE_EQ(Variant(0.1f).rawFloat(), static_cast<double>(0.1f));
    EXPECT_EQ(Variant(0.1f).asString(), "0,1");
    EXPECT_EQ(Variant(true).rawSigned(), 1);
    EXPECT_EQ(Variant(rtl::Currency::fromScaled(-7)).rawSigned(), -7);
    EXPECT_EQ(Variant(std::uint64_t{1} << 63).rawUnsigned(), std::uint64_t{1} << 63);
    EXPECT_EQ(Variant(5).rawText(), "");
}

TEST(Variant, ArraysHoldVariantsAndConvertToNothingElse) {
    const Variant keys = rtl::VarArrayOf({2026, "A", rtl::Null()});
    ASSERT_EQ(keys.items().size(), 3u);
    EXPECT_EQ(keys.items()[1].asString(), "A");
    EXPECT_TRUE(keys.items()[2].isNull());
    EXPECT_EQ(rtl::VarArrayLowBound(keys), 0);
    EXPECT_EQ(rtl::VarArrayHighBound(keys), 2);
    const Variant copy = keys; // copies share the elements, which never change
    EXPECT_EQ(&copy.items(), &keys.items());
    EXPECT_THROW(Variant(1).items(), rtl::VariantError);
    EXPECT_THROW(keys.asString(), rtl::VariantTypeCastError);
}

TEST(Variant, TypedReadsAndTheTextOfNull) {
    const Variant v("1.234,5");
    EXPECT_DOUBLE_EQ(v.asDouble(), 1234.5);
    EXPECT_EQ(v.asInteger(), 1234);
    EXPECT_EQ(v.asInt64(), 1234);
    EXPECT_TRUE(v.asBoolean());
    EXPECT_EQ(v.asCurrency().scaled(), 12345000);
    EXPECT_DOUBLE_EQ(Variant("15/12/2026").asDateTime(), rtl::encodeDate(2026, 12, 15));
    EXPECT_EQ(rtl::VarToStr(rtl::Null()), "");
    EXPECT_EQ(rtl::VarToStr(Variant()), "");
    EXPECT_EQ(rtl::VarToStrDef(rtl::Null(), "-"), "-");
    EXPECT_EQ(rtl::VarToStrDef(Variant(0), "-"), "0");
    EXPECT_DOUBLE_EQ(rtl::VarToDateTime(Variant(46000.25)), 46000.25);
    try {
        rtl::VarToDateTime(rtl::Null());
        ADD_FAILURE() << "null converted to a date";
    } catch (const rtl::VariantTypeCastError& e) {
        EXPECT_STREQ(e.what(), "Could not convert variant of type (Null) into type (Date)");
    }
    EXPECT_THROW(rtl::Null().asString(), rtl::VariantTypeCastError);
    const rtl::FormatSettings en = rtl::FormatSettings::invariant();
    EXPECT_EQ(Variant(1.5).asString(en), "1.5");
}

} // namespace
