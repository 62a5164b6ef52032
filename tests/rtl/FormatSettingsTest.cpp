// The global format settings: the workstation's defaults and the scope that replaces them.
#include "platform/rtl/FormatSettings.h"

#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatSettings, DefaultsAreTheWorkstations) {
    const rtl::FormatSettings fs;
    EXPECT_EQ(fs.DecimalSeparator, ',');
    EXPECT_EQ(fs.ThousandSeparator, '.');
    EXPECT_EQ(fs.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(fs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(fs.LongMonthNames[2], "Março");
    EXPECT_EQ(fs.ShortMonthNames[11], "dez");
    EXPECT_EQ(fs.CurrencyString, "R$");
}

TEST(FormatSettings, ScopesReplaceTheGlobalAndGiveItBack) {
    EXPECT_EQ(rtl::FloatToStr(1.5), "1,5");
    {
        rtl::FormatSettingsScope outer(rtl::FormatSettings::invariant());
        EXPECT_EQ(rtl::FloatToStr(1.5), "1.5");
        {
            rtl::FormatSettingsScope inner;
            rtl::formatSettings().ShortDateFormat = "yyyy-mm-dd";
            EXPECT_EQ(rtl::DateToStr(rtl::encodeDate(2026, 12, 15)), "2026-12-15");
            EXPECT_EQ(&rtl::formatSettings(), &inner.settings());
        }
        EXPECT_EQ(rtl::FloatToStr(1.5), "1.5");
    }
    EXPECT_EQ(rtl::FloatToStr(1.5), "1,5");
    EXPECT_EQ(rtl::formatSettings().ShortDateFormat, "dd/mm/yyyy");
}

} // namespace
