// The combo box: a list of items, editable (csDropDown) or list-only (csDropDownList). A person's
// choice fires OnClick and then OnSelect (OnChange when no OnSelect), typing in an editable one
// fires OnChange; code that sets the text or index fires nothing, as in the framework.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/TextBuffer.h"

#include <string>
#include <vector>

namespace ui {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TCustomCombo : public Derive<"TCustomCombo", TWinControl> {
public:
    TCustomCombo();

    TComboBoxStyle style() const { return style_; }
    void setStyle(TComboBoxStyle style) { style_ = style; }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // The text follows the item (empty for -1).
    void setItemIndex(int index);
    std::string text() const override { return buffer_.text(); }
    // The item index becomes that of the item equal to the text (-1 when none); a list-only combo
    // takes only the text of an item.
    void setText(std::string text) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

    // The user picks an item from the drop-down list.
    void selectItem(int index);

    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

protected:
    void doEnter() override;
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;

private:
    int indexOf(const std::string& text) const;
    void typed();

    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    TextBuffer buffer_;
};

class TCustomComboBox : public Derive<"TCustomComboBox", TCustomCombo> {};
class TComboBox : public Derive<"TComboBox", TCustomComboBox> {};

} // namespace ui
