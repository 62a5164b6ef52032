// The framework's FloatToStr, FloatToStrF, CurrToStr and CurrToStrF, with the settings' separators.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/FloatDigits.h"
#include "platform/rtl/FormatSettings.h"

#include <string>

namespace rtl {

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };

// General format with 15 significant digits: fixed notation while the value has at most 15 integer
// digits and is at least 0.00001, else scientific ("1,5E20", "1E-6"). NAN, INF and -INF as such.
std::string FloatToStr(double value, const FormatSettings& fs = formatSettings());

// General: `precision` significant digits as FloatToStr, exponent with at least `digits` digits.
// Exponent: "-d,ddd…E+dddd", `precision` digits in all, the exponent signed with at least `digits`.
// Fixed: `digits` decimals (scientific when the integer digits exceed `precision`).
// Number: Fixed with thousands separators. Currency: Number placed with the currency string by the
// settings' CurrencyFormat and NegCurrFormat.
std::string FloatToStrF(double value, FloatFormat format, int precision, int digits,
                        const FormatSettings& fs = formatSettings());

// Currency values keep their four exact decimals: "12,5", "-0,0001".
std::string CurrToStr(Currency value, const FormatSettings& fs = formatSettings());
std::string CurrToStrF(Currency value, FloatFormat format, int digits,
                       const FormatSettings& fs = formatSettings());

// FloatToStrF on digits already taken from a number (a Single's, a Currency's).
std::string FloatDigitsToStrF(FloatDigits d, FloatFormat format, int precision, int digits,
                              const FormatSettings& fs = formatSettings());

} // namespace rtl
