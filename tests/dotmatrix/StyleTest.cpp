// Style values: the default rule, the pitch group and the default pitch setting.
#include "platform/dotmatrix/Style.h"
#include "platform/dotmatrix/PageSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace dotmatrix;

struct StyleCase {
    const char* name;
    Style given, defaultStyle, effective;
    double cpi;
};

TEST(Style, DefaultCompletesAStyleWithoutPitch) {
    const StyleCase cases[] = {
        {"zero is the default", 0, style::pitch17, style::pitch17, 120.0 / 7.0},
        {"attribute alone gets the default pitch", style::expanded, style::pitch10,
         style::expanded | style::pitch10, 10},
        {"bold alone", style::bold, style::pitch20, style::bold | style::pitch20, 20},
        {"a pitch stays", 64, style::pitch10, 64, 15},
        {"pitch with attributes stays", 64 | style::bold, style::pitch20, 64 | style::bold, 15},
        {"date line pitch", 16, style::pitch17, 16, 10},
        {"12 cpi", 32, style::pitch10, 32, 12},
        {"17 cpi", 128, style::pitch10, 128, 120.0 / 7.0},
        {"20 cpi", 256, style::pitch10, 256, 20},
        {"two pitches: the lowest bit wins", 16 | 64, style::pitch20, 16 | 64, 10},
    };
    for (const auto& c : cases) {
        const Style e = effectiveStyle(c.given, c.defaultStyle);
        EXPECT_EQ(e, c.effective) << c.name;
        EXPECT_DOUBLE_EQ(charactersPerInch(pitchOf(e)), c.cpi) << c.name;
    }
}

TEST(Style, SettingsCodesChooseDefaultPitchAndLineSpacing) {
    const struct {
        int code;
        Style style;
    } pitches[] = {{1, style::pitch10}, {2, style::pitch12}, {3, style::pitch17}, {4, style::pitch20}};
    for (const auto& p : pitches) {
        PageSettings s;
        s.defaultPitch = p.code;
        EXPECT_EQ(defaultStyle(s), p.style) << p.code;
    }
    PageSettings s;
    EXPECT_DOUBLE_EQ(linesPerInch(s), 6);
    s.lineSpacing = 2;
    EXPECT_DOUBLE_EQ(linesPerInch(s), 8);
}

} // namespace
