// Lengths of the report model: whole micrometres, with the conversions from the units designs use.
#pragma once

#include <cstdint>
#include <string_view>

namespace report {

// Micrometres. Integers keep pagination exact; a page is well inside the range.
using Length = std::int32_t;

// The units a design gives its sizes in; screen pixels are those of a 96-dpi screen.
enum class Units { millimetres, inches, screenPixels, points };

inline constexpr double micrometresPerInch = 25400.0;
inline constexpr double screenDpi = 96.0;

Length fromUnits(double value, Units units);
double toUnits(Length length, Units units);

inline Length mm(double value) {
    return fromUnits(value, Units::millimetres);
}
inline Length inches(double value) {
    return fromUnits(value, Units::inches);
}
inline Length pixels(double value) {
    return fromUnits(value, Units::screenPixels);
}
inline Length points(double value) {
    return fromUnits(value, Units::points);
}
// Typographic points (1/72 inch), the unit cairo draws in.
inline double toPoints(Length length) {
    return toUnits(length, Units::points);
}

// "mm", "in", "px", "pt" (also "millimetres", "inches", "pixels", "points"); false for others.
bool unitsFromName(std::string_view name, Units& units);

} // namespace report
