// The lookup combo box: shows the list field of the row of its list source whose key field holds
// the key value. The list source is abstract here; the data layer adapts a dataset to it, and the
// data-bound side (the field the key goes to) comes through the control's field link.
#pragma once

#include "platform/ui/Control.h"

#include <cstddef>
#include <optional>
#include <string>

namespace ui {

// The rows a lookup control offers, fields read as text.
class LookupList {
public:
    virtual ~LookupList() = default;
    virtual std::size_t rowCount() const = 0;
    virtual std::string fieldText(std::size_t row, const std::string& field) const = 0;
    // The control's key is the one of `row` now: a list over a dataset moves its cursor there, as
    // the framework's list follows the choice. Others keep no position.
    virtual void follow(std::size_t) {}
};

class TDBLookupControl : public Derive<"TDBLookupControl", TWinControl> {
public:
    TDBLookupControl();

    // Not owned; the source must outlive the control or be set back to nothing.
    LookupList* listSource() const { return listSource_; }
    void setListSource(LookupList* source);
    const std::string& keyField() const { return keyField_; }
    void setKeyField(std::string field);
    const std::string& listField() const { return listField_; }
    void setListField(std::string field);

    // The key as text; empty is no key (null). Code that sets it fires nothing but the list's
    // following of the row that has the key.
    const std::string& keyValue() const { return keyValue_; }
    void setKeyValue(std::string key);
    // The list field of the row with the key; empty when no row has it.
    std::string displayText() const;
    std::string text() const override { return displayText(); }

    // The user picks a row: the key changes (when the value may change) and OnClick runs.
    void selectRow(std::size_t row);

    // The drop-down list. Closing it takes the chosen row, if any, as selectRow does, then runs
    // OnCloseUp (also when nothing was chosen). Closing a list that is not down does nothing.
    bool droppedDown() const { return droppedDown_; }
    void dropDown();
    void closeUp(std::optional<std::size_t> chosen);
    // The user opens the list and picks `row` in it.
    void chooseFromList(std::size_t row);
    TNotifyEvent OnCloseUp;

    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

protected:
    // Up and Down pick the neighbouring row; a typed character the next row whose shown text
    // starts with it.
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;

private:
    int currentRow() const;

    LookupList* listSource_ = nullptr;
    std::string keyField_;
    std::string listField_;
    std::string keyValue_;
    bool droppedDown_ = false;
};

} // namespace ui

// TDBLookupComboBox is the data-aware lookup control.
#include "platform/ui/DBLookupComboBox.h"
