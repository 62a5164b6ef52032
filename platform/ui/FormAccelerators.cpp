// Alt and the underlined letter of a caption: the dialog character the form hands to its controls.
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/Design.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

namespace ui {

namespace {

bool acceleratorMatches(const TControl& control, char32_t letter) {
    return acceleratorOf(control.caption()) == letter;
}

// Whether the control answers the letter itself (the kinds of the framework that do).
bool acceleratorOwnTarget(const TControl& control, char32_t letter) {
    if (!acceleratorMatches(control, letter)) return false;
    if (const auto* label = dynamic_cast<const TCustomLabel*>(&control))
        return !control.inheritsFrom("TDBText") && label->focusControl() != nullptr &&
               label->focusControl()->canFocus();
    if (control.inheritsFrom("TSpeedButton"))
        return control.parent() != nullptr && control.parent()->showing();
    if (control.inheritsFrom("TButtonControl") || control.inheritsFrom("TcxCustomCheckBox"))
        return static_cast<const TWinControl&>(control).canFocus();
    if (control.inheritsFrom("TCustomGroupBox") && !control.inheritsFrom("TCustomRadioGroup"))
        return static_cast<const TWinControl&>(control).canFocus();
    return false;
}

const TControl* acceleratorIn(const TWinControl& container, char32_t letter) {
    if (const auto* pages = dynamic_cast<const TPageControl*>(&container);
        pages != nullptr && pages->canFocus())
        for (std::size_t i = 0; i < pages->pageCount(); ++i)
            if (TTabSheet* sheet = pages->page(i); sheet->tabVisible() && acceleratorMatches(*sheet, letter))
                return sheet;
    // Graphic controls first, then windowed ones, as the framework lists a container's controls.
    for (const bool windowed : {false, true})
        for (const TControl* child : container.controls()) {
            if (child->isWindowed() != windowed || !child->visible() || !child->enabled()) continue;
            if (acceleratorOwnTarget(*child, letter)) return child;
            if (windowed && !child->inheritsFrom("TButtonControl"))
                if (const TControl* found = acceleratorIn(static_cast<const TWinControl&>(*child), letter))
                    return found;
        }
    return nullptr;
}

} // namespace

TComponent* TCustomForm::acceleratorTarget(Key key) const {
    const auto letter = static_cast<char32_t>(key);
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9'))) return nullptr;
    if (const TControl* found = acceleratorIn(*this, letter)) return const_cast<TControl*>(found);
    if (menu_)
        for (TMenuItem* item : menu_->items().items())
            if (item->visible() && item->enabled() && acceleratorOf(item->caption()) == letter) return item;
    return nullptr;
}

bool TCustomForm::acceleratorKey(Key key) {
    TComponent* target = acceleratorTarget(key);
    if (target == nullptr) return false;
    if (auto* item = dynamic_cast<TMenuItem*>(target)) {
        // An entry with sub-entries opens them on a screen; a model has nothing to open.
        if (item->items().empty()) item->click();
        return true;
    }
    if (auto* sheet = dynamic_cast<TTabSheet*>(target)) {
        sheet->pageControl()->selectTab(*sheet);
        return true;
    }
    if (auto* label = dynamic_cast<TCustomLabel*>(target)) {
        label->focusControl()->setFocus();
        return true;
    }
    auto& control = static_cast<TControl&>(*target);
    if (control.inheritsFrom("TCustomGroupBox")) {
        auto& box = static_cast<TWinControl&>(control);
        if (TWinControl* first = box.findNextControl(nullptr, true, true, false)) first->setFocus();
        return true;
    }
    // Check boxes and radio buttons take the focus and then their click; buttons are clicked.
    if (control.inheritsFrom("TCustomCheckBox") || control.inheritsFrom("TRadioButton") ||
        control.inheritsFrom("TcxCustomCheckBox")) {
        auto& check = static_cast<TWinControl&>(control);
        check.setFocus();
        if (!check.focused()) return true;
    }
    control.click();
    return true;
}

} // namespace ui
