// Value texts.
#include "platform/report/ValueText.h"

#include "platform/report/Names.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Utf8.h"

namespace report {
namespace {

bool isNumber(const rtl::Variant& v) {
    return v.kind() != rtl::VarKind::Boolean && rtl::VarIsNumeric(v);
}

} // namespace

bool isZero(const rtl::Variant& value) {
    return isNumber(value) && value.asDouble() == 0.0;
}

std::string formatValue(const rtl::Variant& value, std::string_view format, bool blankWhenZero) {
    if (value.isNull() || value.isEmpty()) return {};
    if (isNumber(value)) {
        if (blankWhenZero && isZero(value)) return {};
        return format.empty() ? value.asString() : rtl::FormatFloat(format, value.asDouble());
    }
    if (value.kind() == rtl::VarKind::Date)
        return format.empty() ? rtl::DateTimeToStr(value.asDateTime())
                              : rtl::FormatDateTime(format, value.asDateTime());
    return value.asString();
}

bool isChecked(const rtl::Variant& value, std::string_view checkedValue) {
    if (value.isNull() || value.isEmpty()) return false;
    if (!checkedValue.empty()) return value.asString() == checkedValue;
    if (value.kind() == rtl::VarKind::Boolean) return value.asBoolean();
    if (isNumber(value)) return value.asDouble() != 0.0;
    const std::string text = rtl::utf8::trim(value.asString());
    for (const char* yes : {"1", "S", "T", "Y", "True", "Sim"})
        if (sameName(text, yes)) return true;
    return false;
}

} // namespace report
