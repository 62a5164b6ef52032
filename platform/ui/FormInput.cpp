// Input a person gives to a form: keystrokes through shortcuts, dialog keys, key preview and the
// focused control; typed text; mouse clicks.
#include "platform/ui/Form.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"

namespace ui {

namespace {

// The default (Enter) or cancel (Esc) button of the form, in tree order; a focused button takes
// Enter itself.
TButton* dialogButton(const TWinControl& container, bool cancel) {
    for (TControl* child : container.controls()) {
        if (auto* button = dynamic_cast<TButton*>(child);
            button != nullptr && (cancel ? button->cancel() : button->isDefault()) && button->canFocus())
            return button;
        if (auto* inner = dynamic_cast<TWinControl*>(child))
            if (TButton* found = dialogButton(*inner, cancel)) return found;
    }
    return nullptr;
}

bool enabledUpTheChain(const TControl& control) {
    for (const TControl* c = &control; c != nullptr; c = c->parent())
        if (!c->enabled()) return false;
    return true;
}

} // namespace

bool TCustomForm::shortCutKey(TWinControl& target, Key key, ShiftState shift) {
    if (key == 0) return false;
    const TShortCut wanted = shortCut(key, shift);
    for (TControl* c = &target; c != nullptr; c = c->parent())
        if (TPopupMenu* menu = c->popupMenu(); menu != nullptr && menu->isShortCut(wanted)) return true;
    return menu_ && menu_->isShortCut(wanted);
}

bool TCustomForm::dialogKey(Key key, ShiftState shift) {
    if (shift.alt) return false;
    switch (key) {
    case VK_TAB:
        if (shift.ctrl) return false;
        selectNext(focused_.get(), !shift.shift, true);
        return true;
    case VK_RETURN:
    case VK_ESCAPE: {
        if (!shift.none()) return false;
        TButton* button = nullptr;
        if (key == VK_RETURN) button = dynamic_cast<TButton*>(focused_.get());
        if (button == nullptr) button = dialogButton(*this, key == VK_ESCAPE);
        if (button == nullptr) return false;
        button->click();
        return true;
    }
    default:
        return false;
    }
}

void TCustomForm::keystroke(Key key, ShiftState shift, char32_t ch) {
    ComponentRef<TCustomForm> self(this);
    ComponentRef<TWinControl> target(focused_ ? focused_.get() : this);
    auto gone = [&] { return !self || !target; };
    const bool preview = keyPreview_ && target.get() != this;
    if (key != 0) {
        const bool claimed = target->claimsKey(key, shift);
        if (!claimed) {
            if (shortCutKey(*target, key, shift) || gone()) return;
            if (!target->wantsKey(key, shift) && dialogKey(key, shift)) return;
        }
        Key down = key;
        if (preview && !claimed && OnKeyDown) OnKeyDown(this, down, shift);
        if (down == 0 || gone()) return;
        target->keyDown(down, shift);
        if (down == 0 || gone()) return;
        // Alt and a letter nobody took is a dialog character: the accelerator of a caption.
        if (shift.alt && !shift.ctrl && acceleratorKey(down) && !self) return;
    }
    if (ch != 0) {
        char32_t typed = ch;
        if (preview && OnKeyPress) OnKeyPress(this, typed);
        if (typed != 0 && !gone()) target->keyPress(typed);
        if (!self) return;
    }
    if (key != 0) {
        ComponentRef<TWinControl> now(focused_ ? focused_.get() : this);
        Key up = key;
        if (keyPreview_ && now.get() != this && OnKeyUp) OnKeyUp(this, up, shift);
        if (up != 0 && self && now) now->keyUp(up, shift);
    }
}

void TCustomForm::sendKey(Key key, ShiftState shift) {
    if (!visible()) throw rtl::Error(displayName() + " is not showing: it takes no keys");
    TApplication& app = requireApplication();
    app.input(this, [&] {
        app.activate(this);
        keystroke(key, shift, keyChar(key, shift));
    });
}

void TCustomForm::typeText(std::string_view text) {
    std::u32string chars = rtl::utf8::decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        Key key = 0;
        ShiftState shift;
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
            key = VK_RETURN;
            c = 13;
        } else if (c == U'\t') {
            key = VK_TAB;
        } else if (c == U'\b') {
            key = VK_BACK;
        } else if (c == U' ') {
            key = VK_SPACE;
        } else if (c >= U'a' && c <= U'z') {
            key = static_cast<Key>(c - U'a' + 'A');
        } else if (c >= U'A' && c <= U'Z') {
            key = static_cast<Key>(c);
            shift.shift = true;
        } else if (c >= U'0' && c <= U'9') {
            key = static_cast<Key>(c);
        }
        if (!visible()) throw rtl::Error(displayName() + " is not showing: it takes no keys");
        TApplication& app = requireApplication();
        app.input(this, [&] {
            app.activate(this);
            keystroke(key, shift, c);
        });
    }
}

void TCustomForm::clickControl(TControl& control) {
    if (control.parentForm() != this) throw rtl::Error(control.displayName() + " is not on " + displayName());
    if (!visible()) throw rtl::Error(displayName() + " is not showing: it takes no clicks");
    TApplication& app = requireApplication();
    ComponentRef<TControl> clicked(&control);
    app.input(this, [&] {
        app.activate(this);
        if (!clicked->showing() || !enabledUpTheChain(*clicked)) return;
        if (clicked->isWindowed()) {
            auto* windowed = static_cast<TWinControl*>(clicked.get());
            if (windowed->focusOnClick() && windowed->canFocus() && !windowed->focused())
                windowed->setFocus();
        }
        if (clicked) clicked->click();
    });
}

} // namespace ui
