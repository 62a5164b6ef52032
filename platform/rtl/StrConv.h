// The framework's number and Boolean text conversions: IntToStr, IntToHex, StrToInt, StrToFloat...
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatSettings.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rtl {

template <std::integral T>
requires(!std::same_as<T, bool>) std::string IntToStr(T value) {
    return std::to_string(value);
}

// Upper-case hexadecimal with at least `digits` digits; negatives as their two's complement in the
// width of their type (IntToHex(-1, 2) is "FFFFFFFF").
std::string UIntToHex(std::uint64_t value, int digits);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string IntToHex(T value, int digits) {
    return UIntToHex(static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value)), digits);
}

// Integers as the framework's Val reads them: leading blanks, a sign, decimal digits or a hex prefix
// ('$', "0x", 'x'), nothing after. Out of range fails. Errors: "'abc' is not a valid integer value".
bool TryStrToInt(std::string_view text, int& out);
bool TryStrToInt64(std::string_view text, std::int64_t& out);
int StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback);

// Numbers as the framework's StrToFloat reads them: blanks around, a sign, digits with the settings'
// decimal separator (no thousands separators), an optional exponent "E+3".
// Errors: "'abc' is not a valid floating point value".
bool TryStrToFloat(std::string_view text, double& out, const FormatSettings& fs = formatSettings());
double StrToFloat(std::string_view text, const FormatSettings& fs = formatSettings());
double StrToFloatDef(std::string_view text, double fallback, const FormatSettings& fs = formatSettings());
bool TryStrToCurr(std::string_view text, Currency& out, const FormatSettings& fs = formatSettings());
Currency StrToCurr(std::string_view text, const FormatSettings& fs = formatSettings());

// BoolToStr(true) is "-1" and BoolToStr(false) "0"; with useBoolStrs "True" and "False".
std::string BoolToStr(bool value, bool useBoolStrs = false);
// "True"/"False" in any case, or a number (non-zero is true). Errors: "'x' is not a valid boolean value".
bool TryStrToBool(std::string_view text, bool& out, const FormatSettings& fs = formatSettings());
bool StrToBool(std::string_view text, const FormatSettings& fs = formatSettings());

} // namespace rtl
