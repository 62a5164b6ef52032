// Double to Currency conversion with the framework's rounding and range.
#include "platform/rtl/Currency.h"

#include "platform/rtl/Error.h"

#include <cmath>

namespace rtl {

bool Currency::tryFromDouble(double value, Currency& out) {
    const double scaled = std::nearbyint(value * static_cast<double>(kScale));
    // 2^63 is exactly representable; anything at or beyond it does not fit an int64.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
        return false;
    out = Currency(static_cast<std::int64_t>(scaled));
    return true;
}

Currency Currency::fromDouble(double value) {
    Currency c;
    if (!tryFromDouble(value, c)) throw Error("Floating point overflow");
    return c;
}

} // namespace rtl
