// The lookup combo box: shows the list field of the row of its list source whose key field holds
// the key value. The list source is abstract here; the data layer adapts a dataset to it, and the
// data-bound side (the field the key goes to) comes through the control's field link.
#pragma once

#include "platform/ui/Control.h"

#include <cstddef>
#include <string>

namespace ui {

// The rows a lookup control offers, fields read as text.
class LookupList {
public:
    virtual ~LookupList() = default;
    virtual std::size_t rowCount() const = 0;
    virtual std::string fieldText(std::size_t row, const std::string& field) const = 0;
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

    // The key as text; empty is no key (null). Code that sets it fires nothing.
    const std::string& keyValue() const { return keyValue_; }
    void setKeyValue(std::string key);
    // The list field of the row with the key; empty when no row has it.
    std::string displayText() const;
    std::string text() const override { return displayText(); }

    // The user picks a row: the key changes (when the value may change) and OnClick runs.
    void selectRow(std::size_t row);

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
};

} // namespace ui

// TDBLookupComboBox is the data-aware lookup control.
#include "platform/ui/DBLookupComboBox.h"
