// The hook a data-aware control fills with its field link: the focus-in, key, change, focus-out and
// Esc cycle reaches the link at fixed points without the control knowing about data.
#pragma once

#include "platform/ui/Keys.h"

namespace ui {

class TWinControl;

class ControlLink {
public:
    virtual ~ControlLink() = default;

    // The control received the focus.
    virtual void enter(TWinControl&) {}
    // The control is losing the focus: the pending value goes to its destination. Raising refuses:
    // the focus stays in the control and the error reaches whoever moved the focus. Runs before the
    // control's OnExit.
    virtual void exit(TWinControl&) {}
    // After the control's OnKeyDown and OnKeyPress, before the control's own handling; setting the key
    // or character to 0 swallows it (Esc resets the value this way).
    virtual void keyDown(TWinControl&, Key&, ShiftState) {}
    virtual void keyPress(TWinControl&, char32_t&) {}
    // Asked before the user changes the value; false refuses the change.
    virtual bool edit(TWinControl&) { return true; }
    // A link that cannot write makes its control read-only.
    virtual bool readOnly() const { return false; }
    // The control's value changed (by the user or by code).
    virtual void changed(TWinControl&) {}
};

} // namespace ui
