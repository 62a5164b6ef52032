// Showing and writing the fields of the data-aware text controls.
#include "platform/ui/DBEdits.h"

#include "platform/data/Field.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace ui {

namespace {

bool nothingTyped(const std::string& maskedText) {
    return std::none_of(maskedText.begin(), maskedText.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0 || c >= 0x80; });
}

} // namespace

void TDBEdit::doEnter() {
    TCustomMaskEdit::doEnter();
    // The link showed the edit text after the selection was made; select what is shown now.
    if (autoSelect()) selectAll();
}

void TDBEdit::showField(const data::TField* field, bool editing) {
    const std::string mask = field != nullptr ? field->EditMask() : std::string();
    if (mask != editMask()) setEditMask(mask);
    if (field != nullptr && maxLength() == 0 &&
        (field->DataType() == data::ftString || field->DataType() == data::ftFixedChar))
        setMaxLength(field->Size());
    setText(fieldText(field, editing));
    setModified(false);
}

void TDBEdit::writeField(data::TField& field) {
    if (isMasked()) {
        if (nothingTyped(text())) {
            if (!field.IsNull()) field.Clear();
            return;
        }
        validateEdit();
    }
    writeFieldText(field, text());
}

void TDBMemo::doEnter() {
    TCustomMemo::doEnter();
    setSelStart(std::numeric_limits<int>::max());
}

void TDBMemo::showField(const data::TField* field, bool editing) {
    setText(fieldText(field, editing));
    setModified(false);
}

void TDBMemo::writeField(data::TField& field) {
    writeFieldText(field, text());
}

void TDBNumEdit::showField(const data::TField* field, bool) {
    if (field == nullptr || field->IsNull())
        setText(std::string());
    else
        setValue(field->AsFloat());
    setModified(false);
}

void TDBNumEdit::writeField(data::TField& field) {
    const std::string shown = text();
    if (shown.find_first_not_of(' ') == std::string::npos) {
        if (!field.IsNull()) field.Clear();
        return;
    }
    const double typed = value();
    if (field.IsNull() || field.AsFloat() != typed) field.setAsFloat(typed);
}

void TDBText::beforeDestruction() {
    if (!destroying()) link_.detach();
    Derive::beforeDestruction();
}

void TDBText::showField(const data::TField* field, bool) {
    setCaption(field != nullptr ? field->DisplayText() : std::string());
}

} // namespace ui
