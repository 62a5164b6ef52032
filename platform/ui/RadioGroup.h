// Radio groups: the framework's (items, item index, click on change) and the cx one whose
// items carry values (the edit value is the selected item's value).
#pragma once

#include "platform/ui/Containers.h"

#include <string>
#include <vector>

namespace ui {

// Item selection shared by both radio groups: the items, the index, the user's moves.
class TCustomRadioGroup : public Derive<"TCustomRadioGroup", TCustomGroupBox> {
public:
    TCustomRadioGroup() { setTabStop(true); }

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // -1 selects nothing; a change fires OnClick.
    void setItemIndex(int index);
    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns; }

    // The user clicks an item (when the value may change).
    void clickItem(int index);

    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

protected:
    // Arrow keys move the selection as the user.
    void defaultKeyDown(Key& key, ShiftState shift) override;
    virtual void indexChanged();

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

class TRadioGroup : public Derive<"TRadioGroup", TCustomRadioGroup> {};

struct TcxRadioGroupItem {
    std::string caption;
    std::string value;
};

class TcxRadioGroup : public Derive<"TcxRadioGroup", TCustomRadioGroup> {
public:
    // Properties.Items: captions with their values.
    const std::vector<TcxRadioGroupItem>& propertiesItems() const { return cxItems_; }
    void setPropertiesItems(std::vector<TcxRadioGroupItem> items);
    // The selected item's value; empty when nothing is selected.
    std::string editValue() const;
    // Selects the first item with this value (nothing when none has it).
    void setEditValue(const std::string& value);

    // Properties.OnChange: the selection changed.
    TNotifyEvent OnChange;

protected:
    void indexChanged() override;

private:
    std::vector<TcxRadioGroupItem> cxItems_;
};

} // namespace ui
