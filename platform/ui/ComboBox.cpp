// Combo box items, text and the user's choices.
#include "platform/ui/ComboBox.h"

#include "platform/rtl/Utf8.h"
#include "platform/ui/Describe.h"

namespace ui {

TCustomCombo::TCustomCombo() {
    setTabStop(true);
    setColor(clWindow);
}

void TCustomCombo::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = indexOf(buffer_.text());
    if (style_ == TComboBoxStyle::csDropDownList && itemIndex_ < 0) buffer_.setText("");
    changed("Items");
}

int TCustomCombo::indexOf(const std::string& text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text) return static_cast<int>(i);
    return -1;
}

void TCustomCombo::setItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    itemIndex_ = index;
    buffer_.setText(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)]);
    changed("ItemIndex");
    notifyLinkChanged();
}

void TCustomCombo::setText(std::string text) {
    const int index = indexOf(text);
    if (style_ == TComboBoxStyle::csDropDownList) {
        if (index >= 0) setItemIndex(index);
        return;
    }
    itemIndex_ = index;
    buffer_.setText(text);
    changed("Text");
    notifyLinkChanged();
}

void TCustomCombo::selectItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || !userCanModify()) return;
    setItemIndex(index);
    click();
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
}

void TCustomCombo::typed() {
    itemIndex_ = indexOf(buffer_.text());
    changed("Text");
    notifyLinkChanged();
    if (OnChange) OnChange(this);
}

void TCustomCombo::doEnter() {
    buffer_.selectAll();
    TWinControl::doEnter();
}

void TCustomCombo::defaultKeyDown(Key& key, ShiftState shift) {
    if ((key == VK_UP || key == VK_DOWN) && !shift.ctrl) {
        if (items_.empty()) return;
        int next = key == VK_DOWN ? itemIndex_ + 1 : itemIndex_ - 1;
        if (next < 0) next = 0;
        if (next >= static_cast<int>(items_.size())) next = static_cast<int>(items_.size()) - 1;
        if (next != itemIndex_) selectItem(next);
        return;
    }
    if (style_ == TComboBoxStyle::csDropDownList) return;
    if (key == VK_DELETE && shift.none()) {
        if (userCanModify() && buffer_.erase(false)) typed();
        return;
    }
    buffer_.move(key);
}

void TCustomCombo::defaultKeyPress(char32_t& ch) {
    if (style_ == TComboBoxStyle::csDropDownList) {
        if (ch < 32 || items_.empty()) return;
        // A typed character picks the next item starting with it.
        const char32_t wanted = rtl::utf8::upper(ch);
        const int count = static_cast<int>(items_.size());
        for (int step = 1; step <= count; ++step) {
            const int i = (itemIndex_ + step + count) % count;
            std::u32string item = rtl::utf8::decode(items_[static_cast<std::size_t>(i)]);
            if (!item.empty() && rtl::utf8::upper(item[0]) == wanted) {
                selectItem(i);
                return;
            }
        }
        return;
    }
    if (ch == 8) {
        if (userCanModify() && buffer_.erase(true)) typed();
        return;
    }
    if (ch < 32 || !userCanModify()) return;
    buffer_.type(ch);
    typed();
}

std::string TCustomCombo::describeValue() const {
    return quoteText(buffer_.text()) + " index=" + std::to_string(itemIndex_);
}

} // namespace ui
