// The cx editors: text edit, date edit (empty is NullDate), time edit and spin edit.
// Typing edits the shown text; a date, time or spin editor takes the typed value when it is left
// (an invalid text refuses, keeping the focus), Esc gives back the value it had on entry.
#pragma once

#include "platform/ui/Containers.h"
#include "platform/ui/TextBuffer.h"

#include <string>

namespace ui {

// The date of an empty date edit.
inline constexpr double NullDate = -700000.0;

class TcxControl : public Derive<"TcxControl", TCustomControl> {};

class TcxCustomEdit : public Derive<"TcxCustomEdit", TcxControl> {
public:
    TcxCustomEdit();

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // The shown text; setting it sets the value it reads as (a text that reads as nothing empties).
    std::string text() const override { return buffer_.text(); }
    void setText(std::string text) override;

    // The value changed (by the user or by code): OnChange, then OnEditValueChanged.
    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;

    bool focusOnClick() const override { return true; }
    bool hasReadOnly() const override { return true; }
    bool isReadOnly() const override { return readOnly_ || (link() != nullptr && link()->readOnly()); }
    std::string describeValue() const override;

protected:
    void doEnter() override;
    void doExit() override;
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;
    bool ownReadOnly() const override { return readOnly_; }

    virtual bool acceptChar(char32_t) const { return true; }
    // The user changed the text; text editors take it as the value at once.
    virtual void textEdited() {}
    // Takes the typed text as the value; raises when it reads as no value of the kind.
    virtual void commitText() {}
    // The text that shows the current value.
    virtual std::string valueText() const { return buffer_.text(); }
    // Shows the value and tells the listeners.
    void valueChanged();

    TextBuffer buffer_;

private:
    bool readOnly_ = false;
    bool typed_ = false;
    std::string textOnEnter_;
};

class TcxCustomTextEdit : public Derive<"TcxCustomTextEdit", TcxCustomEdit> {
protected:
    void textEdited() override { valueChanged(); }
};
class TcxTextEdit : public Derive<"TcxTextEdit", TcxCustomTextEdit> {};
class TcxCustomMaskEdit : public Derive<"TcxCustomMaskEdit", TcxCustomTextEdit> {};
class TcxCustomDropDownEdit : public Derive<"TcxCustomDropDownEdit", TcxCustomMaskEdit> {};

class TcxCustomDateEdit : public Derive<"TcxCustomDateEdit", TcxCustomDropDownEdit> {
public:
    // Days since 1899-12-30; NullDate when empty. Shown as "dd/mm/yyyy".
    double date() const { return date_; }
    void setDate(double date);
    void setText(std::string text) override;

protected:
    bool acceptChar(char32_t ch) const override;
    void textEdited() override {}
    void commitText() override;
    std::string valueText() const override;

private:
    double date_ = NullDate;
};
class TcxDateEdit : public Derive<"TcxDateEdit", TcxCustomDateEdit> {};

class TcxCustomTimeEdit : public Derive<"TcxCustomTimeEdit", TcxCustomMaskEdit> {
public:
    // The time of day as a fraction of a day; shown "hh:mm" or, with seconds, "hh:mm:ss".
    double time() const { return time_; }
    void setTime(double time);
    bool showSeconds() const { return showSeconds_; }
    void setShowSeconds(bool show);
    void setText(std::string text) override;

protected:
    bool acceptChar(char32_t ch) const override;
    void textEdited() override {}
    void commitText() override;
    std::string valueText() const override;

private:
    double time_ = 0;
    bool showSeconds_ = false;
};
class TcxTimeEdit : public Derive<"TcxTimeEdit", TcxCustomTimeEdit> {};

class TcxCustomSpinEdit : public Derive<"TcxCustomSpinEdit", TcxCustomMaskEdit> {
public:
    double value() const { return value_; }
    // Kept inside MinValue..MaxValue when they differ; whole numbers unless decimals are allowed.
    void setValue(double value);
    double minValue() const { return minValue_; }
    double maxValue() const { return maxValue_; }
    void setRange(double minValue, double maxValue);
    double increment() const { return increment_; }
    void setIncrement(double increment) { increment_ = increment; }
    bool floatValues() const { return floatValues_; }
    void setFloatValues(bool floatValues) { floatValues_ = floatValues; }
    void setText(std::string text) override;

protected:
    bool acceptChar(char32_t ch) const override;
    void textEdited() override {}
    void commitText() override;
    std::string valueText() const override;
    // Up and Down step the value by the increment.
    void defaultKeyDown(Key& key, ShiftState shift) override;

private:
    double clamp(double value) const;
    double value_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    double increment_ = 1;
    bool floatValues_ = false;
};
class TcxSpinEdit : public Derive<"TcxSpinEdit", TcxCustomSpinEdit> {};

} // namespace ui
