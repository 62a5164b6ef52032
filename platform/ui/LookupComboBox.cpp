// Lookup of the shown text by key, and the user's row choices.
#include "platform/ui/LookupComboBox.h"

#include "platform/rtl/Utf8.h"
#include "platform/ui/Describe.h"

namespace ui {

TDBLookupControl::TDBLookupControl() {
    setTabStop(true);
    setColor(clWindow);
}

void TDBLookupControl::setListSource(LookupList* source) {
    listSource_ = source;
    changed("ListSource");
}

void TDBLookupControl::setKeyField(std::string field) {
    keyField_ = std::move(field);
    changed("KeyField");
}

void TDBLookupControl::setListField(std::string field) {
    listField_ = std::move(field);
    changed("ListField");
}

void TDBLookupControl::setKeyValue(std::string key) {
    if (key == keyValue_) return;
    keyValue_ = std::move(key);
    if (const int row = currentRow(); row >= 0) listSource_->follow(static_cast<std::size_t>(row));
    changed("KeyValue");
    notifyLinkChanged();
}

int TDBLookupControl::currentRow() const {
    if (listSource_ == nullptr || keyValue_.empty()) return -1;
    for (std::size_t row = 0; row < listSource_->rowCount(); ++row)
        if (listSource_->fieldText(row, keyField_) == keyValue_) return static_cast<int>(row);
    return -1;
}

std::string TDBLookupControl::displayText() const {
    const int row = currentRow();
    return row < 0 ? std::string() : listSource_->fieldText(static_cast<std::size_t>(row), listField_);
}

void TDBLookupControl::selectRow(std::size_t row) {
    if (listSource_ == nullptr || row >= listSource_->rowCount() || !userCanModify()) return;
    setKeyValue(listSource_->fieldText(row, keyField_));
    click();
}

void TDBLookupControl::dropDown() {
    if (droppedDown_ || !visible() || !enabled()) return;
    droppedDown_ = true;
    changed("DroppedDown");
}

void TDBLookupControl::closeUp(std::optional<std::size_t> chosen) {
    if (!droppedDown_) return;
    droppedDown_ = false;
    changed("DroppedDown");
    if (chosen) selectRow(*chosen);
    if (OnCloseUp) OnCloseUp(this);
}

void TDBLookupControl::chooseFromList(std::size_t row) {
    dropDown();
    closeUp(row);
}

void TDBLookupControl::defaultKeyDown(Key& key, ShiftState shift) {
    if (listSource_ == nullptr || listSource_->rowCount() == 0 || !shift.none()) return;
    const int count = static_cast<int>(listSource_->rowCount());
    const int row = currentRow();
    if (key == VK_DOWN) selectRow(static_cast<std::size_t>(row + 1 < count ? row + 1 : count - 1));
    if (key == VK_UP) selectRow(static_cast<std::size_t>(row > 0 ? row - 1 : 0));
}

void TDBLookupControl::defaultKeyPress(char32_t& ch) {
    if (listSource_ == nullptr || ch < 32) return;
    const int count = static_cast<int>(listSource_->rowCount());
    const char32_t wanted = rtl::utf8::upper(ch);
    for (int step = 1; step <= count; ++step) {
        const int row = (currentRow() + step + count) % count;
        std::u32string shown =
            rtl::utf8::decode(listSource_->fieldText(static_cast<std::size_t>(row), listField_));
        if (!shown.empty() && rtl::utf8::upper(shown[0]) == wanted) {
            selectRow(static_cast<std::size_t>(row));
            return;
        }
    }
}

std::string TDBLookupControl::describeValue() const {
    return quoteText(displayText()) + " key=" + quoteText(keyValue_);
}

} // namespace ui
