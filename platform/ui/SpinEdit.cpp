// Spin edit value, range and stepping.
#include "platform/ui/SpinEdit.h"

#include <charconv>
#include <string>

namespace ui {

namespace {

// The whole number `text` holds (blanks around it allowed); 1 for anything else.
long spinEditNumberOf(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 1;
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    long number = 0;
    auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc() && stop == end ? number : 1;
}

} // namespace

TSpinEdit::TSpinEdit() {
    setValue(0);
}

long TSpinEdit::clamp(long value) const {
    if (minValue_ == maxValue_) return value;
    if (value < minValue_) return minValue_;
    if (value > maxValue_) return maxValue_;
    return value;
}

long TSpinEdit::value() const {
    return clamp(spinEditNumberOf(text()));
}

void TSpinEdit::setValue(long value) {
    setText(std::to_string(clamp(value)));
}

void TSpinEdit::setMinValue(long minValue) {
    minValue_ = minValue;
    changed("MinValue");
}

void TSpinEdit::setMaxValue(long maxValue) {
    maxValue_ = maxValue;
    changed("MaxValue");
}

bool TSpinEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U'-';
}

void TSpinEdit::defaultKeyDown(Key& key, ShiftState shift) {
    if ((key == VK_UP || key == VK_DOWN) && shift.none()) {
        long stepped = 0;
        const long step = key == VK_UP ? increment_ : -increment_;
        if (userCanModify() && !__builtin_add_overflow(value(), step, &stepped)) setValue(stepped);
        return;
    }
    TCustomEdit::defaultKeyDown(key, shift);
}

void TSpinEdit::doExit() {
    TCustomEdit::doExit();
    const std::string shown = std::to_string(value());
    if (text() != shown) setText(shown);
}

} // namespace ui
