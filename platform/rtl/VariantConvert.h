// The framework's variant conversions: VarAsType, VarToStr, VarToDateTime, all from one table.
#pragma once

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Variant.h"

#include <string>
#include <string_view>

namespace rtl {

// Converts to `kind` as the framework does:
// - to Empty or Null: that value; from Null to anything else: VariantTypeCastError ("Could not convert
//   variant of type (Null) into type (Double)"); arrays convert to nothing but themselves.
// - Empty reads as 0, "", False, 30/12/1899. Boolean True reads as -1 and prints "True"/"False".
// - to integers: floats, dates and currency rounded to the nearest (ties to even); to Boolean: non-zero.
// - to text: integers in decimal, floats by FloatToStr, currency by CurrToStr, dates by the short date
//   format and the long time format (the date alone at midnight, the time alone on 30/12/1899).
// - from text: numbers by StrToFloat (thousands separators accepted in whole groups of three), dates by
//   StrToDateTime, Booleans by StrToBool; text that does not read raises VariantTypeCastError.
// A value outside the range of the kind raises VariantOverflowError.
Variant VarAsType(const Variant& v, VarKind kind, const FormatSettings& fs = formatSettings());

// The text of a variant; Null (and Empty) give "".
std::string VarToStr(const Variant& v, const FormatSettings& fs = formatSettings());
// The text of a variant, or `fallback` when it is Null.
std::string VarToStrDef(const Variant& v, std::string_view fallback,
                        const FormatSettings& fs = formatSettings());
// The date-time of a variant; Null raises VariantTypeCastError.
TDateTime VarToDateTime(const Variant& v, const FormatSettings& fs = formatSettings());

} // namespace rtl
