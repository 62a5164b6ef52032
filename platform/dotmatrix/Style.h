// Style values of the print component: a 16-bit set of text attributes with a pitch group.
#pragma once

#include <cstdint>

namespace dotmatrix {

using Style = std::uint16_t;

namespace style {
// Attributes; any combination.
inline constexpr Style bold = 1;
inline constexpr Style italic = 2;
inline constexpr Style underline = 4;
inline constexpr Style expanded = 8; // double-width characters
// The pitch group: one of these chooses the characters per inch of the text.
inline constexpr Style pitch10 = 16;
inline constexpr Style pitch12 = 32;
inline constexpr Style pitch15 = 64;
inline constexpr Style pitch17 = 128;
inline constexpr Style pitch20 = 256;
inline constexpr Style pitchGroup = pitch10 | pitch12 | pitch15 | pitch17 | pitch20;
} // namespace style

enum class Pitch { cpi10, cpi12, cpi15, cpi17, cpi20 };

// The style a write prints with: 0 becomes the component's default; a value that holds no pitch
// gets the default added to it; any other value stays as given.
Style effectiveStyle(Style style, Style defaultStyle);

// The pitch of an effective style: its lowest pitch bit; 10 cpi when it holds none.
Pitch pitchOf(Style style);

// The pitch's width in characters per inch (17 is the printer's 17.14, condensed 10).
double charactersPerInch(Pitch pitch);

// The style value whose pitch bit is `pitch`.
Style pitchStyle(Pitch pitch);

} // namespace dotmatrix
