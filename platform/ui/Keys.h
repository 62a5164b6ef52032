// Keys as data: virtual key codes, shift states, and menu shortcuts (key plus shift) with their text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Virtual key codes as the framework numbers them (letters and digits are their upper-case ASCII).
using Key = std::uint16_t;
inline constexpr Key VK_BACK = 8;
inline constexpr Key VK_TAB = 9;
inline constexpr Key VK_RETURN = 13;
inline constexpr Key VK_SHIFT = 16;
inline constexpr Key VK_CONTROL = 17;
inline constexpr Key VK_MENU = 18;
inline constexpr Key VK_ESCAPE = 27;
inline constexpr Key VK_SPACE = 32;
inline constexpr Key VK_PRIOR = 33;
inline constexpr Key VK_NEXT = 34;
inline constexpr Key VK_END = 35;
inline constexpr Key VK_HOME = 36;
inline constexpr Key VK_LEFT = 37;
inline constexpr Key VK_UP = 38;
inline constexpr Key VK_RIGHT = 39;
inline constexpr Key VK_DOWN = 40;
inline constexpr Key VK_INSERT = 45;
inline constexpr Key VK_DELETE = 46;
inline constexpr Key VK_F1 = 112;
inline constexpr Key VK_F3 = 114;
inline constexpr Key VK_F4 = 115;
inline constexpr Key VK_F9 = 120;
inline constexpr Key VK_F10 = 121;
inline constexpr Key VK_F12 = 123;

// The modifier keys held with a key.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool none() const { return !shift && !ctrl && !alt; }
    bool operator==(const ShiftState&) const = default;
};
inline constexpr ShiftState NoShift{};
inline constexpr ShiftState Shift{true, false, false};
inline constexpr ShiftState Ctrl{false, true, false};
inline constexpr ShiftState Alt{false, false, true};

// A menu shortcut as the framework packs it: the key code plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
// 0 is no shortcut.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

TShortCut shortCut(Key key, ShiftState shift = NoShift);
Key shortCutKey(TShortCut shortCut);
ShiftState shortCutShift(TShortCut shortCut);

// "Ctrl+Del", "Alt+Enter", "Esc", "F3", "Ins", "Ctrl+S", "Shift+Tab"; empty text for no shortcut.
std::string shortCutToText(TShortCut shortCut);
// The inverse, case-insensitive; 0 for an empty or unknown text.
TShortCut textToShortCut(std::string_view text);

// The character a key types with a shift state (Enter #13, Esc #27, Backspace #8, Tab #9, Space,
// letters in the case the shift gives, digits); 0 when the key types nothing (Alt or Ctrl held, a
// function or movement key).
char32_t keyChar(Key key, ShiftState shift);

} // namespace ui
