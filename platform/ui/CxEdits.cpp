// Editing, committing and showing the values of the cx editors.
#include "platform/ui/CxEdits.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Describe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

// Whole numbers in a text, split at any non-digit; a run of digits only is split by `widths`.
std::vector<int> numbersIn(const std::string& text, std::initializer_list<int> widths) {
    std::vector<int> numbers;
    std::string run;
    bool separated = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            run += c;
        } else {
            separated = true;
            if (!run.empty()) numbers.push_back(std::atoi(run.c_str()));
            run.clear();
        }
    }
    if (!separated && !run.empty()) {
        std::size_t at = 0;
        for (int w : widths) {
            if (at >= run.size()) break;
            numbers.push_back(std::atoi(run.substr(at, static_cast<std::size_t>(w)).c_str()));
            at += static_cast<std::size_t>(w);
        }
        return numbers;
    }
    if (!run.empty()) numbers.push_back(std::atoi(run.c_str()));
    return numbers;
}

bool blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

TcxCustomEdit::TcxCustomEdit() {
    setTabStop(true);
    setColor(clWindow);
}

void TcxCustomEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    changed("ReadOnly");
}

void TcxCustomEdit::setText(std::string text) {
    if (text == buffer_.text()) return;
    buffer_.setText(text);
    valueChanged();
}

void TcxCustomEdit::valueChanged() {
    buffer_.setText(valueText());
    changed("Value");
    notifyLinkChanged();
    if (OnChange) OnChange(this);
    if (OnEditValueChanged) OnEditValueChanged(this);
}

std::string TcxCustomEdit::describeValue() const {
    return quoteText(buffer_.text());
}

void TcxCustomEdit::doEnter() {
    textOnEnter_ = buffer_.text();
    typed_ = false;
    buffer_.selectAll();
    TcxControl::doEnter();
}

void TcxCustomEdit::doExit() {
    if (typed_) {
        commitText();
        typed_ = false;
    }
    TcxControl::doExit();
}

void TcxCustomEdit::defaultKeyDown(Key& key, ShiftState shift) {
    if (key == VK_DELETE && shift.none()) {
        if (userCanModify() && buffer_.erase(false)) {
            typed_ = true;
            textEdited();
        }
        return;
    }
    buffer_.move(key);
}

void TcxCustomEdit::defaultKeyPress(char32_t& ch) {
    if (ch == 27) {
        if (typed_) {
            typed_ = false;
            setText(textOnEnter_);
            buffer_.selectAll();
        }
        return;
    }
    if (ch == 8) {
        if (userCanModify() && buffer_.erase(true)) {
            typed_ = true;
            textEdited();
        }
        return;
    }
    if (ch < 32 || !acceptChar(ch) || !userCanModify()) return;
    buffer_.type(ch);
    typed_ = true;
    textEdited();
}

void TcxCustomDateEdit::setDate(double date) {
    date_ = date <= NullDate ? NullDate : std::floor(date);
    valueChanged();
}

void TcxCustomDateEdit::setText(std::string text) {
    buffer_.setText(text);
    commitText();
}

bool TcxCustomDateEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U'/';
}

void TcxCustomDateEdit::commitText() {
    const std::string typed = buffer_.text();
    if (blank(typed)) {
        setDate(NullDate);
        return;
    }
    std::vector<int> parts = numbersIn(typed, {2, 2, 4});
    rtl::TDateTime value = 0;
    if (parts.size() == 3) {
        int year = parts[2];
        if (year < 100) year += 2000;
        if (rtl::tryEncodeDate(year, parts[1], parts[0], value)) {
            setDate(value);
            return;
        }
    }
    throw rtl::Error("'" + typed + "' is not a valid date");
}

std::string TcxCustomDateEdit::valueText() const {
    if (date_ <= NullDate) return {};
    rtl::DateParts d = rtl::decodeDate(date_);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
    return text;
}

void TcxCustomTimeEdit::setTime(double time) {
    time_ = time;
    valueChanged();
}

void TcxCustomTimeEdit::setShowSeconds(bool show) {
    showSeconds_ = show;
    buffer_.setText(valueText());
}

void TcxCustomTimeEdit::setText(std::string text) {
    buffer_.setText(text);
    commitText();
}

bool TcxCustomTimeEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U':';
}

void TcxCustomTimeEdit::commitText() {
    const std::string typed = buffer_.text();
    if (blank(typed)) {
        setTime(0);
        return;
    }
    std::vector<int> parts = numbersIn(typed, {2, 2, 2});
    rtl::TDateTime value = 0;
    if (parts.size() >= 2 && parts.size() <= 3 &&
        rtl::tryEncodeTime(parts[0], parts[1], parts.size() == 3 ? parts[2] : 0, 0, value)) {
        setTime(value);
        return;
    }
    throw rtl::Error("'" + typed + "' is not a valid time");
}

std::string TcxCustomTimeEdit::valueText() const {
    rtl::TimeParts t = rtl::decodeTime(time_);
    char text[16];
    if (showSeconds_)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text;
}

double TcxCustomSpinEdit::clamp(double value) const {
    if (!floatValues_) value = std::round(value);
    if (minValue_ < maxValue_) value = std::fmin(std::fmax(value, minValue_), maxValue_);
    return value;
}

void TcxCustomSpinEdit::setValue(double value) {
    value_ = clamp(value);
    valueChanged();
}

void TcxCustomSpinEdit::setRange(double minValue, double maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    setValue(value_);
}

void TcxCustomSpinEdit::setText(std::string text) {
    buffer_.setText(text);
    commitText();
}

bool TcxCustomSpinEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U'-' || (floatValues_ && (ch == U',' || ch == U'.'));
}

void TcxCustomSpinEdit::commitText() {
    std::string typed = buffer_.text();
    if (blank(typed)) {
        setValue(0);
        return;
    }
    for (char& c : typed)
        if (c == ',') c = '.';
    char* end = nullptr;
    double parsed = std::strtod(typed.c_str(), &end);
    if (end == nullptr || *end != '\0' || !std::isfinite(parsed))
        throw rtl::Error("'" + buffer_.text() + "' is not a valid number");
    setValue(parsed);
}

std::string TcxCustomSpinEdit::valueText() const {
    char text[64];
    if (floatValues_) {
        std::snprintf(text, sizeof text, "%g", value_);
        std::string shown = text;
        for (char& c : shown)
            if (c == '.') c = ',';
        return shown;
    }
    std::snprintf(text, sizeof text, "%.0f", value_);
    return text;
}

void TcxCustomSpinEdit::defaultKeyDown(Key& key, ShiftState shift) {
    if ((key == VK_UP || key == VK_DOWN) && shift.none()) {
        if (userCanModify()) setValue(value_ + (key == VK_UP ? increment_ : -increment_));
        return;
    }
    TcxCustomMaskEdit::defaultKeyDown(key, shift);
}

} // namespace ui
