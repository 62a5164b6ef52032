// The form's focus: the active control, focus changes with their exit and enter steps.
#include "platform/ui/Form.h"

#include "platform/rtl/Error.h"

#include <vector>

namespace ui {

namespace {

const char* const cannotFocus = "Cannot focus a disabled or invisible window";

} // namespace

void TCustomForm::setActiveControl(TWinControl* control) {
    if (control != nullptr && (control == this || control->parentForm() != this || !control->canFocus()))
        throw rtl::Error(cannotFocus);
    if (visible())
        changeFocus(control);
    else
        activeControl_ = control;
}

void TCustomForm::focusControl(TWinControl* control) {
    setActiveControl(control);
    if (!visible() || !enabled()) throw rtl::Error(cannotFocus);
}

void TCustomForm::defocus(TWinControl& control) {
    if (focused_ && control.containsControl(focused_.get())) focused_.reset();
    if (activeControl_ && control.containsControl(activeControl_.get())) activeControl_.reset();
}

void TCustomForm::changeFocus(TWinControl* target) {
    TWinControl* old = focused_.get();
    if (old == target) {
        activeControl_ = target;
        return;
    }
    const int generation = ++focusGeneration_;
    // While the exit steps run, the active control is already the one coming (as in the framework,
    // an exit rule can see where the focus goes).
    activeControl_ = target;
    TWinControl* common = old;
    try {
        while (common != nullptr && common != this &&
               !(target != nullptr && common->containsControl(target))) {
            ComponentRef<TWinControl> alive(common);
            common->doExit();
            if (generation != focusGeneration_) return; // an exit step moved the focus itself
            common = alive ? common->parent() : nullptr;
        }
    } catch (...) {
        if (generation == focusGeneration_) activeControl_ = old;
        throw;
    }
    focused_ = target;
    std::vector<TWinControl*> path;
    for (TWinControl* c = target; c != nullptr && c != this && c != common; c = c->parent())
        path.push_back(c);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        (*it)->doEnter();
        if (generation != focusGeneration_) return;
    }
    changed("ActiveControl");
}

} // namespace ui
