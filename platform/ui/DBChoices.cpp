// Showing and writing the fields of the data-aware choice controls.
#include "platform/ui/DBChoices.h"

#include "platform/data/Field.h"
#include "platform/rtl/TextCase.h"

namespace ui {

namespace {

bool listHas(const std::string& list, const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(';', start);
        if (rtl::AnsiSameText(list.substr(start, end - start), text)) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

std::string firstOf(const std::string& list) {
    return list.substr(0, list.find(';'));
}

} // namespace

void TDBCheckBox::setValueChecked(std::string value) {
    valueChecked_ = std::move(value);
    fieldLink().refresh();
}

void TDBCheckBox::setValueUnchecked(std::string value) {
    valueUnchecked_ = std::move(value);
    fieldLink().refresh();
}

TCheckBoxState TDBCheckBox::stateOf(const data::TField& field) const {
    if (field.IsNull()) return TCheckBoxState::cbGrayed;
    if (field.DataType() == data::ftBoolean)
        return field.AsBoolean() ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    const std::string text = field.Text();
    if (listHas(valueChecked_, text)) return TCheckBoxState::cbChecked;
    if (listHas(valueUnchecked_, text)) return TCheckBoxState::cbUnchecked;
    return TCheckBoxState::cbGrayed;
}

void TDBCheckBox::showField(const data::TField* field, bool) {
    setState(field != nullptr ? stateOf(*field) : TCheckBoxState::cbUnchecked);
}

void TDBCheckBox::writeField(data::TField& field) {
    if (state() == stateOf(field)) return;
    if (state() == TCheckBoxState::cbGrayed)
        field.Clear();
    else if (field.DataType() == data::ftBoolean)
        field.setAsBoolean(checked());
    else
        field.setText(firstOf(checked() ? valueChecked_ : valueUnchecked_));
}

void TDBComboBox::showField(const data::TField* field, bool) {
    // Showing the text it shows already would drop the caret and selection.
    const std::string text = field != nullptr ? field->Text() : std::string();
    if (style() != TComboBoxStyle::csDropDownList) {
        if (text != this->text()) setText(text);
        return;
    }
    int index = -1;
    for (std::size_t i = 0; i < items().size() && index < 0; ++i)
        if (items()[i] == text) index = static_cast<int>(i);
    if (index != itemIndex()) setItemIndex(index);
}

void TDBComboBox::writeField(data::TField& field) {
    if (text() != field.Text()) field.setText(text());
}

void TDBRadioGroup::setValues(std::vector<std::string> values) {
    values_ = std::move(values);
    fieldLink().refresh();
}

std::string TDBRadioGroup::valueOf(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return at < values_.size() ? values_[at] : items()[at];
}

std::string TDBRadioGroup::value() const {
    return itemIndex() < 0 ? std::string() : valueOf(itemIndex());
}

void TDBRadioGroup::showField(const data::TField* field, bool) {
    int index = -1;
    if (field != nullptr) {
        const std::string text = field->Text();
        for (int i = 0; i < static_cast<int>(items().size()) && index < 0; ++i)
            if (valueOf(i) == text) index = i;
    }
    setItemIndex(index);
}

void TDBRadioGroup::writeField(data::TField& field) {
    if (itemIndex() < 0) {
        if (!field.IsNull()) field.Clear();
        return;
    }
    const std::string chosen = value();
    if (chosen != field.Text()) field.setText(chosen);
}

} // namespace ui
