// Radio group selection and item values.
#include "platform/ui/RadioGroup.h"

#include "platform/ui/Describe.h"

namespace ui {

void TCustomRadioGroup::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (itemIndex_ >= static_cast<int>(items_.size())) setItemIndex(-1);
    changed("Items");
}

void TCustomRadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    changed("ItemIndex");
    notifyLinkChanged();
    indexChanged();
}

void TCustomRadioGroup::indexChanged() {
    TCustomGroupBox::click();
}

void TCustomRadioGroup::clickItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == itemIndex_) return;
    if (userCanModify()) setItemIndex(index);
}

void TCustomRadioGroup::defaultKeyDown(Key& key, ShiftState shift) {
    if (!shift.none() || items_.empty()) return;
    if (key == VK_DOWN || key == VK_RIGHT) clickItem(itemIndex_ < 0 ? 0 : itemIndex_ + 1);
    if (key == VK_UP || key == VK_LEFT) clickItem(itemIndex_ <= 0 ? 0 : itemIndex_ - 1);
}

std::string TCustomRadioGroup::describeValue() const {
    std::string value = quoteText(caption());
    value += " index=" + std::to_string(itemIndex_);
    if (itemIndex_ >= 0) value += " " + quoteText(items_[static_cast<std::size_t>(itemIndex_)]);
    return value;
}

void TcxRadioGroup::setPropertiesItems(std::vector<TcxRadioGroupItem> items) {
    cxItems_ = std::move(items);
    std::vector<std::string> captions;
    for (const auto& item : cxItems_)
        captions.push_back(item.caption);
    setItems(std::move(captions));
}

std::string TcxRadioGroup::editValue() const {
    const int index = itemIndex();
    return index >= 0 && index < static_cast<int>(cxItems_.size())
               ? cxItems_[static_cast<std::size_t>(index)].value
               : std::string();
}

void TcxRadioGroup::setEditValue(const std::string& value) {
    for (std::size_t i = 0; i < cxItems_.size(); ++i)
        if (cxItems_[i].value == value) {
            setItemIndex(static_cast<int>(i));
            return;
        }
    setItemIndex(-1);
}

void TcxRadioGroup::indexChanged() {
    if (OnChange) OnChange(this);
    TCustomRadioGroup::indexChanged();
}

} // namespace ui
