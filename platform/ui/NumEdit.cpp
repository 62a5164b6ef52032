// Numeric edit text and value.
#include "platform/ui/NumEdit.h"

#include "platform/rtl/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui {

TNumEdit::TNumEdit() {
    setValue(0);
}

double TNumEdit::value() const {
    std::string digits;
    const std::string shown = text();
    const bool comma = shown.find(',') != std::string::npos;
    for (char c : shown) {
        if (c == ',' || (c == '.' && !comma))
            digits += '.';
        else if ((c >= '0' && c <= '9') || c == '-')
            digits += c;
    }
    if (digits.empty()) return 0;
    char* end = nullptr;
    double parsed = std::strtod(digits.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(parsed) ? parsed : 0;
}

void TNumEdit::setValue(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals_, rtl::roundHalfAway(value, decimals_));
    std::string shown = buffer;
    for (char& c : shown)
        if (c == '.') c = ',';
    if (shown == "-0" || shown.rfind("-0,", 0) == 0) {
        if (shown.find_first_of("123456789") == std::string::npos) shown.erase(0, 1);
    }
    setText(shown);
}

void TNumEdit::setDecimals(int decimals) {
    const double current = value();
    decimals_ = decimals < 0 ? 0 : decimals;
    setValue(current);
}

bool TNumEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U',' || ch == U'.' || ch == U'-';
}

void TNumEdit::doExit() {
    TCustomEdit::doExit();
    setValue(value());
}

} // namespace ui
