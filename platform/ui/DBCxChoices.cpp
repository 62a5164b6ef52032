// The cx check box, and how the data-aware cx choices show and write their fields.
#include "platform/ui/DBCxChoices.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Describe.h"

namespace ui {

TcxCustomCheckBox::TcxCustomCheckBox() {
    setTabStop(true);
}

void TcxCustomCheckBox::setState(TcxCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    changed("Value");
    notifyLinkChanged();
    if (OnChange) OnChange(this);
    if (OnEditValueChanged) OnEditValueChanged(this);
}

void TcxCustomCheckBox::click() {
    if (!userCanModify()) return;
    switch (state_) {
    case TcxCheckBoxState::cbsUnchecked:
        setState(TcxCheckBoxState::cbsChecked);
        break;
    case TcxCheckBoxState::cbsChecked:
        setState(allowGrayed_ ? TcxCheckBoxState::cbsGrayed : TcxCheckBoxState::cbsUnchecked);
        break;
    case TcxCheckBoxState::cbsGrayed:
        setState(TcxCheckBoxState::cbsUnchecked);
        break;
    }
    TcxControl::click();
}

void TcxCustomCheckBox::defaultKeyPress(char32_t& ch) {
    if (ch == U' ') click();
}

std::string TcxCustomCheckBox::describeValue() const {
    std::string value = caption().empty() ? std::string() : quoteText(caption()) + " ";
    return value + (state_ == TcxCheckBoxState::cbsChecked  ? "checked"
                    : state_ == TcxCheckBoxState::cbsGrayed ? "grayed"
                                                            : "unchecked");
}

void TcxDBCheckBox::setValueChecked(rtl::Variant value) {
    valueChecked_ = std::move(value);
    fieldLink().refresh();
}

void TcxDBCheckBox::setValueUnchecked(rtl::Variant value) {
    valueUnchecked_ = std::move(value);
    fieldLink().refresh();
}

void TcxDBCheckBox::click() {
    const TcxCheckBoxState before = state();
    TcxCustomCheckBox::click();
    data::TField* bound = field();
    if (!immediatePost_ || state() == before || bound == nullptr) return;
    fieldLink().updateRecord();
    data::TDataSet& dataSet = bound->DataSet();
    if (dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert) dataSet.Post();
}

TcxCheckBoxState TcxDBCheckBox::stateOf(const data::TField& field) const {
    if (field.IsNull()) return TcxCheckBoxState::cbsGrayed;
    const std::string text = field.AsString();
    if (!valueChecked_.isNull() && text == valueChecked_.asString()) return TcxCheckBoxState::cbsChecked;
    if (!valueUnchecked_.isNull() && text == valueUnchecked_.asString())
        return TcxCheckBoxState::cbsUnchecked;
    return TcxCheckBoxState::cbsGrayed;
}

void TcxDBCheckBox::showField(const data::TField* field, bool) {
    setState(field != nullptr ? stateOf(*field) : TcxCheckBoxState::cbsUnchecked);
}

void TcxDBCheckBox::writeField(data::TField& field) {
    if (state() == stateOf(field)) return;
    if (state() == TcxCheckBoxState::cbsGrayed)
        field.Clear();
    else
        field.setValue(checked() ? valueChecked_ : valueUnchecked_);
}

void TcxDBRadioGroup::showField(const data::TField* field, bool) {
    if (field == nullptr || field->IsNull()) {
        setItemIndex(-1);
        return;
    }
    setEditValue(field->AsString());
}

void TcxDBRadioGroup::writeField(data::TField& field) {
    if (itemIndex() < 0) {
        if (!field.IsNull()) field.Clear();
        return;
    }
    const std::string chosen = editValue();
    if (field.IsNull() || field.AsString() != chosen) field.setAsString(chosen);
}

} // namespace ui
