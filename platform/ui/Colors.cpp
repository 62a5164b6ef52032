// Names of the framework's colours.
#include "platform/ui/Colors.h"

#include <array>
#include <cstdio>

namespace ui {

std::string colorToText(TColor color) {
    struct Named {
        TColor color;
        const char* name;
    };
    static constexpr std::array<Named, 23> names{{
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clNone, "clNone"},
        {clBtnFace, "clBtnFace"},
        {clWindow, "clWindow"},
        {clWindowText, "clWindowText"},
        {clInfoBk, "clInfoBk"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
    }};
    for (const auto& entry : names)
        if (entry.color == color) return entry.name;
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

} // namespace ui
