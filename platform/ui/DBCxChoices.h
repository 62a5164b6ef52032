// The cx check box and the data-aware cx choices: TcxDBCheckBox (the field's value against
// Properties.ValueChecked and ValueUnchecked, optionally posted at once) and TcxDBRadioGroup (the
// field's value among the items' values).
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBControl.h"
#include "platform/ui/RadioGroup.h"

namespace ui {

enum class TcxCheckBoxState { cbsUnchecked, cbsChecked, cbsGrayed };

class TcxCustomCheckBox : public Derive<"TcxCustomCheckBox", TcxControl> {
public:
    TcxCustomCheckBox();

    TcxCheckBoxState state() const { return state_; }
    // A change (by the user or by code) fires Properties.OnChange, then OnEditValueChanged.
    void setState(TcxCheckBoxState state);
    bool checked() const { return state_ == TcxCheckBoxState::cbsChecked; }
    void setChecked(bool checked) {
        setState(checked ? TcxCheckBoxState::cbsChecked : TcxCheckBoxState::cbsUnchecked);
    }
    bool allowGrayed() const { return allowGrayed_; }
    void setAllowGrayed(bool allow) { allowGrayed_ = allow; }

    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;

    // The user's click (or Space): toggles, through grayed when allowed, when the value may change;
    // then OnClick.
    void click() override;
    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

protected:
    void defaultKeyPress(char32_t& ch) override;

private:
    TcxCheckBoxState state_ = TcxCheckBoxState::cbsUnchecked;
    bool allowGrayed_ = false;
};
class TcxCheckBox : public Derive<"TcxCheckBox", TcxCustomCheckBox> {};

class TcxDBCheckBox : public DBControl<"TcxDBCheckBox", TcxCustomCheckBox> {
public:
    // Properties.ValueChecked / ValueUnchecked: True and False unless set; compared with the field's
    // value as text. A null field, or one matching neither, shows grayed; grayed writes null.
    const rtl::Variant& valueChecked() const { return valueChecked_; }
    void setValueChecked(rtl::Variant value);
    const rtl::Variant& valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(rtl::Variant value);
    // Properties.ImmediatePost: the user's toggle is written and the dataset posted at once.
    bool immediatePost() const { return immediatePost_; }
    void setImmediatePost(bool immediate) { immediatePost_ = immediate; }

    void click() override;

protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;

private:
    TcxCheckBoxState stateOf(const data::TField& field) const;

    rtl::Variant valueChecked_ = true;
    rtl::Variant valueUnchecked_ = false;
    bool immediatePost_ = false;
};

// The field's value is compared with the items' values as text; no match selects nothing, and
// nothing selected writes null.
class TcxDBRadioGroup : public DBControl<"TcxDBRadioGroup", TcxRadioGroup> {
protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

} // namespace ui
