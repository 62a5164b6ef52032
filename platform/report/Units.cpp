// Conversions between micrometres and the design units.
#include "platform/report/Units.h"

#include "platform/rtl/Utf8.h"

#include <cmath>

namespace report {
namespace {

double micrometresPer(Units units) {
    switch (units) {
    case Units::millimetres:
        return 1000.0;
    case Units::inches:
        return micrometresPerInch;
    case Units::screenPixels:
        return micrometresPerInch / screenDpi;
    case Units::points:
        return micrometresPerInch / 72.0;
    }
    return 1000.0;
}

} // namespace

Length fromUnits(double value, Units units) {
    return static_cast<Length>(std::lround(value * micrometresPer(units)));
}

double toUnits(Length length, Units units) {
    return static_cast<double>(length) / micrometresPer(units);
}

bool unitsFromName(std::string_view name, Units& units) {
    const std::string n = rtl::utf8::lower(name);
    if (n == "mm" || n == "millimetres" || n == "millimeters")
        units = Units::millimetres;
    else if (n == "in" || n == "inches")
        units = Units::inches;
    else if (n == "px" || n == "pixels" || n == "screenpixels")
        units = Units::screenPixels;
    else if (n == "pt" || n == "points")
        units = Units::points;
    else
        return false;
    return true;
}

} // namespace report
