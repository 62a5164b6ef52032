// The decimal digits of a number as a person reads it, and their rounding half away from zero; the
// common ground of every number-to-text routine.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// value = ±0.d1d2d3... × 10^exponent. `digits` has no leading or trailing zeros; empty means zero.
struct FloatDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digits before the decimal point ("" when the value is below 1).
    std::string integerPart() const;
    // Exactly `count` digits after the decimal point, padded with zeros.
    std::string fractionPart(int count) const;
};

// The shortest decimal digits that read back as the same double (or float); finite values only.
FloatDigits floatDigits(double value);
FloatDigits floatDigits(float value);
// The exact digits of a Currency's scaled int64.
FloatDigits currencyDigits(std::int64_t scaled);

// Rounds half away from zero so that no digit is left beyond 10^-decimals (negative: tens, hundreds).
// These are the digits rtl::roundHalfAway keeps, without the trip back through a double.
void roundToDecimals(FloatDigits& d, int decimals);
// Rounds half away from zero to at most `count` significant digits.
void roundToSignificant(FloatDigits& d, int count);

// Inserts `separator` between groups of three digits of an integer digit text ('\0': none).
std::string groupThousands(const std::string& integerDigits, char separator);

} // namespace rtl
