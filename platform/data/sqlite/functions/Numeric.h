// The engine's names for the decimal number routines of the run-time library.
#pragma once

#include "platform/rtl/DecimalArith.h"

namespace db::ora {

using rtl::addDecimal;
using rtl::addExact;
using rtl::decimalPlaces;
using rtl::DecimalSum;
using rtl::divideDecimal;
using rtl::ExactDecimal;
using rtl::exactInteger;
using rtl::exactOf;
using rtl::modulo;
using rtl::multiplyDecimal;
using rtl::Number;
using rtl::numberOf;
using rtl::parseNumber;
using rtl::subtractDecimal;
using rtl::truncDecimal;

} // namespace db::ora
