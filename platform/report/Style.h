// How report items look: colours, fonts, pens and brushes, text alignment.
#pragma once

#include "platform/report/Units.h"

#include <cstdint>
#include <string>

namespace report {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;

    // From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color black = Color::rgb(0x000000);
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color silver = Color::rgb(0xC0C0C0);
inline constexpr Color gray = Color::rgb(0x808080);
} // namespace colors

enum class Alignment { left, right, center };

// The family is the design's name; the output maps it onto an installed family (Arial and the like to
// DejaVu Sans, Courier to DejaVu Sans Mono, Times to DejaVu Serif).
struct Font {
    std::string family = "DejaVu Sans";
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::black;

    bool operator==(const Font&) const = default;
};

struct Pen {
    Length width = pixels(1);
    Color color = colors::black;
    bool visible = true;
};

// A fill; a clear brush fills nothing.
struct Brush {
    Color color = colors::white;
    bool clear = true;
};

} // namespace report
