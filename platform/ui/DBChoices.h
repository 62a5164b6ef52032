// The data-aware choice controls: TDBCheckBox (the field's value against ValueChecked and
// ValueUnchecked), TDBComboBox (the field's text among the items) and TDBRadioGroup (the field's
// text among the item values).
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBControl.h"
#include "platform/ui/RadioGroup.h"

#include <string>
#include <vector>

namespace ui {

class TDBCheckBox : public DBControl<"TDBCheckBox", TCustomCheckBox> {
public:
    // Each may list several texts separated by ';' (compared without case); the first is written.
    // A Boolean field is read and written as a Boolean instead.
    const std::string& valueChecked() const { return valueChecked_; }
    void setValueChecked(std::string value);
    const std::string& valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(std::string value);

protected:
    // A null field, or one whose text matches neither list, shows grayed; grayed writes null.
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;

private:
    TCheckBoxState stateOf(const data::TField& field) const;

    std::string valueChecked_ = "True";
    std::string valueUnchecked_ = "False";
};

class TDBComboBox : public DBControl<"TDBComboBox", TCustomComboBox> {
protected:
    // A list-only combo shows no item when the field's text is none of them.
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

class TDBRadioGroup : public DBControl<"TDBRadioGroup", TCustomRadioGroup> {
public:
    // The texts written for the items, by position; an item without one writes its caption.
    const std::vector<std::string>& values() const { return values_; }
    void setValues(std::vector<std::string> values);
    // The selected item's value; empty when none is selected.
    std::string value() const;

protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;

private:
    std::string valueOf(int index) const;

    std::vector<std::string> values_;
};

} // namespace ui
