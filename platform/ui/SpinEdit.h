// The spin edit: a whole number kept inside MinValue..MaxValue, stepped by the increment with Up and
// Down, and shown again as its value when the edit is left.
#pragma once

#include "platform/ui/Edit.h"

namespace ui {

class TSpinEdit : public Derive<"TSpinEdit", TCustomEdit> {
public:
    TSpinEdit();

    // The number the text holds; a text that is not a whole number reads as 1. Clamped to
    // MinValue..MaxValue whenever the two differ (equal bounds mean no range).
    long value() const;
    // Shows the clamped value.
    void setValue(long value);
    long minValue() const { return minValue_; }
    void setMinValue(long minValue);
    long maxValue() const { return maxValue_; }
    void setMaxValue(long maxValue);
    long increment() const { return increment_; }
    void setIncrement(long increment) { increment_ = increment; }

protected:
    bool acceptChar(char32_t ch) const override;
    // Up and Down step the value by the increment (while the user may change it).
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void doExit() override;

private:
    long clamp(long value) const;

    long minValue_ = 0;
    long maxValue_ = 0;
    long increment_ = 1;
};

} // namespace ui
