// Button clicks, speed-button groups and check states.
#include "platform/ui/Buttons.h"

#include "platform/ui/Describe.h"
#include "platform/ui/Form.h"

namespace ui {

void TButtonControl::defaultKeyUp(Key& key, ShiftState shift) {
    if (key == VK_SPACE && shift.none()) click();
}

void TButton::click() {
    if (TCustomForm* form = parentForm()) form->setModalResult(modalResult_);
    TButtonControl::click();
}

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    switch (kind) {
    case TBitBtnKind::bkOK:
        setModalResult(mrOk);
        setDefault(true);
        break;
    case TBitBtnKind::bkCancel:
        setModalResult(mrCancel);
        setCancel(true);
        break;
    case TBitBtnKind::bkYes:
        setModalResult(mrYes);
        setDefault(true);
        break;
    case TBitBtnKind::bkNo:
        setModalResult(mrNo);
        setCancel(true);
        break;
    case TBitBtnKind::bkAbort:
        setModalResult(mrAbort);
        break;
    case TBitBtnKind::bkRetry:
        setModalResult(mrRetry);
        break;
    case TBitBtnKind::bkIgnore:
        setModalResult(mrIgnore);
        break;
    case TBitBtnKind::bkAll:
        setModalResult(mrAll);
        break;
    case TBitBtnKind::bkCustom:
    case TBitBtnKind::bkHelp:
    case TBitBtnKind::bkClose:
        break;
    }
}

void TSpeedButton::setDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    if (!down && !allowAllUp_) return;
    down_ = down;
    if (down_ && parent() != nullptr)
        for (TControl* sibling : parent()->controls())
            if (auto* other = dynamic_cast<TSpeedButton*>(sibling);
                other != nullptr && other != this && other->groupIndex_ == groupIndex_)
                other->down_ = false;
    changed("Down");
}

void TSpeedButton::click() {
    if (groupIndex_ != 0) {
        if (down_ && allowAllUp_)
            setDown(false);
        else
            setDown(true);
    }
    TGraphicControl::click();
}

std::string TSpeedButton::describeValue() const {
    std::string value = TGraphicControl::describeValue();
    if (down_) value += value.empty() ? "down" : " down";
    return value;
}

void TCustomCheckBox::setState(TCheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    changed("Checked");
    notifyLinkChanged();
    TButtonControl::click();
}

void TCustomCheckBox::click() {
    if (!userCanModify()) return;
    switch (state_) {
    case TCheckBoxState::cbUnchecked:
        setState(TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbChecked:
        setState(allowGrayed_ ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
        break;
    case TCheckBoxState::cbGrayed:
        setState(TCheckBoxState::cbUnchecked);
        break;
    }
}

std::string TCustomCheckBox::describeValue() const {
    std::string value = TButtonControl::describeValue();
    const char* state = state_ == TCheckBoxState::cbChecked  ? "checked"
                        : state_ == TCheckBoxState::cbGrayed ? "grayed"
                                                             : "unchecked";
    return value.empty() ? state : value + " " + state;
}

void TRadioButton::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (checked_ && parent() != nullptr)
        for (TControl* sibling : parent()->controls())
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other != nullptr && other != this)
                other->setChecked(false);
    changed("Checked");
    notifyLinkChanged();
    if (checked_) TButtonControl::click();
}

void TRadioButton::click() {
    if (userCanModify()) setChecked(true);
}

std::string TRadioButton::describeValue() const {
    std::string value = TButtonControl::describeValue();
    return value.empty() ? (checked_ ? "checked" : "unchecked")
                         : value + (checked_ ? " checked" : " unchecked");
}

} // namespace ui
