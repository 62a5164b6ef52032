// Menu item trees and shortcut dispatch.
#include "platform/ui/Menus.h"

#include "platform/rtl/Error.h"

#include <algorithm>

namespace ui {

TMenuItem::~TMenuItem() {
    destroyInPlace(); // deleted without Free, it still leaves its parent item and lets its sub-items go
}

void TMenuItem::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed("Caption");
}

void TMenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed("Enabled");
}

void TMenuItem::setVisible(bool visible) {
    visible_ = visible;
    changed("Visible");
}

void TMenuItem::click() {
    if (enabled_ && OnClick) OnClick(this);
}

void TMenuItem::add(TMenuItem* item) {
    insert(items_.size(), item);
}

void TMenuItem::insert(std::size_t index, TMenuItem* item) {
    if (item == nullptr) return;
    for (const TMenuItem* p = this; p != nullptr; p = p->parent_)
        if (p == item) throw rtl::Error("A menu item cannot hold itself");
    if (item->parent_ != nullptr) item->parent_->remove(item);
    item->parent_ = this;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
}

void TMenuItem::remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

TMenuItem* TMenuItem::findShortCut(TShortCut shortCut) const {
    for (TMenuItem* item : items_) {
        if (item->shortCut_ == shortCut) return item;
        if (TMenuItem* found = item->findShortCut(shortCut)) return found;
    }
    return nullptr;
}

void TMenuItem::beforeDestruction() {
    if (destroying()) return;
    if (parent_ != nullptr) parent_->remove(this);
    while (!items_.empty())
        remove(items_.back());
    TComponent::beforeDestruction();
}

TMenu::TMenu() : items_(create<TMenuItem>(*this)) {}

bool TMenu::isShortCut(TShortCut shortCut) {
    if (shortCut == 0) return false;
    TMenuItem* item = items_->findShortCut(shortCut);
    if (item == nullptr) return false;
    for (const TMenuItem* p = item; p != nullptr; p = p->parentItem())
        if (!p->enabled()) return false;
    item->click();
    return true;
}

TMenuItem* addMenuItem(TComponent& owner, TMenuItem& parent, std::string name, std::string caption,
                       TShortCut shortCut) {
    TMenuItem* item = create<TMenuItem>(owner, std::move(name));
    item->setCaption(std::move(caption));
    item->setShortCut(shortCut);
    parent.add(item);
    return item;
}

} // namespace ui
