// The numeric edit: a value with a fixed number of decimals, typed with a decimal comma and shown
// formatted again when the edit is left.
#pragma once

#include "platform/ui/Edit.h"

namespace ui {

class TNumEdit : public Derive<"TNumEdit", TCustomEdit> {
public:
    TNumEdit();

    // The value of the text (comma or point as decimal mark, dots of thousands ignored); 0 when the
    // text is empty or not a number.
    double value() const;
    // Shows the value with `decimals` decimals, comma-separated ("1234,50").
    void setValue(double value);
    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment) { alignment_ = alignment; }

protected:
    bool acceptChar(char32_t ch) const override;
    void doExit() override;

private:
    int decimals_ = 2;
    TAlignment alignment_ = TAlignment::taRightJustify;
};

} // namespace ui
