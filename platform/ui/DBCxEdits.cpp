// The cx memo and currency editors, and how the data-aware cx editors show and write their fields.
#include "platform/ui/DBCxEdits.h"

#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"

#include <cmath>
#include <cstdlib>

namespace ui {

bool TcxCustomMemo::wantsKey(Key key, ShiftState shift) const {
    return (key == VK_RETURN && shift.none()) || TcxCustomTextEdit::wantsKey(key, shift);
}

void TcxCustomMemo::defaultKeyPress(char32_t& ch) {
    if (ch != 13) {
        TcxCustomTextEdit::defaultKeyPress(ch);
        return;
    }
    if (!userCanModify()) return;
    buffer_.type(U'\r');
    buffer_.type(U'\n');
    textEdited();
}

void TcxCustomCurrencyEdit::setValue(double value) {
    value_ = value;
    null_ = false;
    valueChanged();
}

void TcxCustomCurrencyEdit::clearValue() {
    value_ = 0;
    null_ = true;
    valueChanged();
}

void TcxCustomCurrencyEdit::setDisplayFormat(std::string format) {
    displayFormat_ = std::move(format);
    buffer_.setText(valueText());
    changed("Value");
}

void TcxCustomCurrencyEdit::setText(std::string text) {
    buffer_.setText(text);
    commitText();
}

bool TcxCustomCurrencyEdit::acceptChar(char32_t ch) const {
    return (ch >= U'0' && ch <= U'9') || ch == U',' || ch == U'.' || ch == U'-';
}

void TcxCustomCurrencyEdit::commitText() {
    const std::string typed = buffer_.text();
    if (typed.find_first_not_of(' ') == std::string::npos) {
        clearValue();
        return;
    }
    const bool comma = typed.find(',') != std::string::npos;
    std::string plain;
    for (char c : typed) {
        if (c == ',')
            plain += '.';
        else if (c == '.' && !comma)
            plain += '.';
        else if (c != '.' && c != ' ')
            plain += c;
    }
    char* end = nullptr;
    const double parsed = std::strtod(plain.c_str(), &end);
    if (plain.empty() || end == nullptr || *end != '\0' || !std::isfinite(parsed))
        throw rtl::Error("'" + typed + "' is not a valid number");
    setValue(parsed);
}

std::string TcxCustomCurrencyEdit::valueText() const {
    return null_ ? std::string() : rtl::FormatFloat(displayFormat_, value_);
}

void TcxDBTextEdit::showField(const data::TField* field, bool editing) {
    setText(fieldText(field, editing));
}

void TcxDBTextEdit::writeField(data::TField& field) {
    writeFieldText(field, text());
}

void TcxDBMemo::showField(const data::TField* field, bool editing) {
    setText(fieldText(field, editing));
}

void TcxDBMemo::writeField(data::TField& field) {
    writeFieldText(field, text());
}

void TcxDBDateEdit::showField(const data::TField* field, bool) {
    const double shown = field != nullptr && !field->IsNull() ? std::floor(field->AsDateTime())
                                                              : static_cast<double>(NullDate);
    if (!showsAlready(shown == date())) setDate(shown);
}

void TcxDBDateEdit::writeField(data::TField& field) {
    commitText();
    if (date() <= NullDate) {
        if (!field.IsNull()) field.Clear();
    } else if (field.IsNull() || std::floor(field.AsDateTime()) != date()) {
        field.setAsDateTime(date());
    }
}

void TcxDBSpinEdit::showField(const data::TField* field, bool) {
    const double shown = field != nullptr && !field->IsNull() ? field->AsFloat() : 0;
    if (!showsAlready(shown == value())) setValue(shown);
}

void TcxDBSpinEdit::writeField(data::TField& field) {
    commitText();
    if (field.IsNull() || field.AsFloat() != value()) field.setAsFloat(value());
}

void TcxDBCurrencyEdit::showField(const data::TField* field, bool) {
    const bool null = field == nullptr || field->IsNull();
    const double shown = null ? 0 : field->AsFloat();
    if (showsAlready(null == isNull() && shown == value())) return;
    if (null)
        clearValue();
    else
        setValue(shown);
}

void TcxDBCurrencyEdit::writeField(data::TField& field) {
    commitText();
    if (isNull()) {
        if (!field.IsNull()) field.Clear();
    } else if (field.IsNull() || field.AsFloat() != value()) {
        field.setAsFloat(value());
    }
}

} // namespace ui
