// The texts of field values as items print them, and how a check box reads a value.
#pragma once

#include "platform/rtl/Variant.h"

#include <string>
#include <string_view>

namespace report {

// Null and unassigned print empty. Numbers by FormatFloat with the format (none: FloatToStr's text),
// and empty when `blankWhenZero` and the value is 0; dates and times by FormatDateTime (none: the
// short date, and the long time unless midnight); Booleans and texts as their text.
std::string formatValue(const rtl::Variant& value, std::string_view format, bool blankWhenZero = false);

// Whether the value is zero: numbers equal to 0 (texts and others are not).
bool isZero(const rtl::Variant& value);

// With a checked value: the value's text equals it. Without: true, a non-zero number, or one of the
// texts "1", "S", "T", "Y", "True", "Sim" (any case).
bool isChecked(const rtl::Variant& value, std::string_view checkedValue);

} // namespace report
