// Buttons and check controls: push button (default, cancel, modal result), bit button, speed button
// (glyph, down state in a group), check box and radio button.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/Picture.h"

namespace ui {

class TButtonControl : public Derive<"TButtonControl", TWinControl> {
public:
    TButtonControl() { setTabStop(true); }
    bool focusOnClick() const override { return true; }

protected:
    // Space pressed on the focused control clicks it when the key comes up.
    void defaultKeyUp(Key& key, ShiftState shift) override;
};

class TButton : public Derive<"TButton", TButtonControl> {
public:
    // Enter anywhere in the form clicks the default button (unless the focused control keeps it or
    // another button has the focus); Esc clicks the cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool value) { default_ = value; }
    bool cancel() const { return cancel_; }
    void setCancel(bool value) { cancel_ = value; }
    TModalResult modalResult() const { return modalResult_; }
    void setModalResult(TModalResult result) { modalResult_ = result; }

    // The form's modal result takes the button's (also mrNone), then OnClick.
    void click() override;

private:
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
};

enum class TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

class TBitBtn : public Derive<"TBitBtn", TButton> {
public:
    TBitBtnKind kind() const { return kind_; }
    // A kind other than custom sets the modal result (and default or cancel) the kind has.
    void setKind(TBitBtnKind kind);
    TPicture& glyph() { return glyph_; }
    const TPicture& glyph() const { return glyph_; }

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    TPicture glyph_;
};

class TSpeedButton : public Derive<"TSpeedButton", TGraphicControl> {
public:
    TPicture& glyph() { return glyph_; }
    const TPicture& glyph() const { return glyph_; }
    bool flat() const { return flat_; }
    void setFlat(bool flat) { flat_ = flat; }
    // Buttons of one parent with the same group index other than 0 stay down one at a time.
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool down() const { return down_; }
    // Down in a group raises the others; up is refused when the group must keep one down.
    void setDown(bool down);

    // In a group the button goes down (or up, when all may be up), then OnClick.
    void click() override;
    std::string describeValue() const override;

private:
    TPicture glyph_;
    bool flat_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public Derive<"TCustomCheckBox", TButtonControl> {
public:
    bool checked() const { return state_ == TCheckBoxState::cbChecked; }
    void setChecked(bool checked) {
        setState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
    }
    TCheckBoxState state() const { return state_; }
    // A change fires OnClick, also when made by code, as in the framework.
    void setState(TCheckBoxState state);
    bool allowGrayed() const { return allowGrayed_; }
    void setAllowGrayed(bool allow) { allowGrayed_ = allow; }

    // The user's click: toggles (through grayed when allowed) when the value may change.
    void click() override;
    std::string describeValue() const override;

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    bool allowGrayed_ = false;
};

class TCheckBox : public Derive<"TCheckBox", TCustomCheckBox> {};

class TRadioButton : public Derive<"TRadioButton", TButtonControl> {
public:
    bool checked() const { return checked_; }
    // Checking unchecks the radio buttons of the same parent; a change fires OnClick.
    void setChecked(bool checked);
    void click() override;
    std::string describeValue() const override;

private:
    bool checked_ = false;
};

} // namespace ui
