// Parent and child controls, their common properties, focus questions and keystroke steps.
#include "platform/ui/Control.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <algorithm>

namespace ui {

TControl::~TControl() {
    // Deleted without Free: it still leaves its parent's lists before they or it go.
    destroyInPlace();
}

void TControl::setParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent != nullptr && isWindowed() && static_cast<TWinControl*>(this)->containsControl(parent))
        throw rtl::Error("A control cannot have itself as its parent");
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        auto& tabs = parent_->tabs_;
        tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        if (isWindowed()) parent_->tabs_.push_back(static_cast<TWinControl*>(this));
    }
    changed("Parent");
}

TCustomForm* TControl::parentForm() const {
    const TControl* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed("Visible");
    if (!visible) loseFocus();
}

void TControl::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed("Enabled");
    if (!enabled) loseFocus();
}

void TControl::loseFocus() {
    if (!isWindowed()) return;
    if (TCustomForm* form = parentForm(); form != nullptr && form != this)
        form->defocus(*static_cast<TWinControl*>(this));
}

bool TControl::showing() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_)
        if (!c->visible_) return false;
    return parentForm() != nullptr;
}

void TControl::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed("Text");
    textChanged();
}

void TControl::setHint(std::string hint) {
    hint_ = std::move(hint);
    changed("Hint");
}

void TControl::setColor(TColor color) {
    color_ = color;
    changed("Color");
}

void TControl::setFontColor(TColor color) {
    fontColor_ = color;
    changed("Font");
}

void TControl::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed("Bounds");
}

TPopupMenu* TControl::popupMenu() const {
    return popupMenu_.get();
}

void TControl::setPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

void TControl::click() {
    if (OnClick) OnClick(this);
}

std::string TControl::describeValue() const {
    return text_.empty() ? std::string() : quoteText(text_);
}

void TControl::beforeDestruction() {
    if (destroying()) return;
    setParent(nullptr);
    TComponent::beforeDestruction();
}

TWinControl::TWinControl() = default;
TWinControl::~TWinControl() {
    // Deleted without Free: the children leave this control, and the owned components go, while the
    // child and tab lists they reach still live.
    destroyInPlace();
}

bool TWinControl::containsControl(const TControl* control) const {
    for (const TControl* c = control; c != nullptr; c = c->parent())
        if (c == this) return true;
    return false;
}

int TWinControl::tabOrder() const {
    if (parent() == nullptr) return -1;
    const auto& tabs = parent()->tabs_;
    return static_cast<int>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TWinControl::setTabOrder(int order) {
    if (parent() == nullptr) return;
    auto& tabs = parent()->tabs_;
    tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
    order = std::clamp(order, 0, static_cast<int>(tabs.size()));
    tabs.insert(tabs.begin() + order, this);
}

std::vector<TWinControl*> TWinControl::tabList() const {
    return tabs_;
}

bool TWinControl::canFocus() const {
    const TCustomForm* form = parentForm();
    if (form == nullptr) return false;
    for (const TControl* c = this; c != form; c = c->parent())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

bool TWinControl::focused() const {
    const TCustomForm* form = parentForm();
    return form != nullptr && form->focusedControl() == this;
}

void TWinControl::setFocus() {
    TCustomForm* form = parentForm();
    if (form == nullptr) throw rtl::Error("Control '" + name() + "' has no parent window");
    form->focusControl(this);
}

namespace {

void collectTabOrder(const TWinControl& container, std::vector<TWinControl*>& list) {
    for (TWinControl* child : container.tabList()) {
        list.push_back(child);
        collectTabOrder(*child, list);
    }
}

} // namespace

TWinControl* TWinControl::findNextControl(TWinControl* current, bool forward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl*> list;
    collectTabOrder(*this, list);
    if (list.empty()) return nullptr;
    const std::size_t count = list.size();
    auto found = std::find(list.begin(), list.end(), current);
    std::size_t start = found != list.end() ? static_cast<std::size_t>(found - list.begin())
                        : forward           ? count - 1
                                            : 0;
    std::size_t i = start;
    do {
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* candidate = list[i];
        if (candidate->canFocus() && (!checkTabStop || candidate->tabStop()) &&
            (!checkParent || candidate->parent() == this))
            return candidate;
    } while (i != start);
    return nullptr;
}

void TWinControl::selectNext(TWinControl* current, bool forward, bool checkTabStop) {
    TWinControl* next = findNextControl(current, forward, checkTabStop, !checkTabStop);
    if (next != nullptr) next->setFocus();
}

void TWinControl::selectFirst() {
    TWinControl* first = findNextControl(nullptr, true, true, false);
    if (first != nullptr) first->setFocus();
}

bool TWinControl::wantsKey(Key, ShiftState) const {
    return false;
}

void TWinControl::keyDown(Key& key, ShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
    if (key != 0 && link_) link_->keyDown(*this, key, shift);
    if (key != 0) defaultKeyDown(key, shift);
}

void TWinControl::keyPress(char32_t& ch) {
    if (OnKeyPress) OnKeyPress(this, ch);
    if (ch != 0 && link_) link_->keyPress(*this, ch);
    if (ch != 0) defaultKeyPress(ch);
}

void TWinControl::keyUp(Key& key, ShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
    if (key != 0) defaultKeyUp(key, shift);
}

void TWinControl::doEnter() {
    if (link_) link_->enter(*this);
    if (OnEnter) OnEnter(this);
}

void TWinControl::doExit() {
    if (link_) link_->exit(*this);
    if (OnExit) OnExit(this);
}

void TWinControl::notifyLinkChanged() {
    if (link_) link_->changed(*this);
}

bool TWinControl::userCanModify() {
    if (ownReadOnly()) return false;
    if (link_ && (link_->readOnly() || !link_->edit(*this))) return false;
    return true;
}

void TWinControl::beforeDestruction() {
    if (destroying()) return;
    // Children stay with their owner; they only lose this parent.
    while (!children_.empty())
        children_.back()->setParent(nullptr);
    TControl::beforeDestruction();
}

} // namespace ui
