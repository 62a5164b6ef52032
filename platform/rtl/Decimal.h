// Decimal views of binary doubles: rounding and digits as a person reads the number.
#pragma once

#include <string>

namespace rtl {

// Rounds half away from zero at `digits` decimals (negative digits round to tens, hundreds...), on the
// shortest decimal text that reads back as the same double, so 2.675 rounds to 2.68.
double roundHalfAway(double value, int digits);

// The shortest decimal text that reads back as the same double, with '.' and no exponent
// ("4.95", "-0.001", "12"). Whole numbers have no decimals.
std::string shortestDecimal(double value);

} // namespace rtl
