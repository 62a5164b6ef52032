// A column of a data grid: the field it shows (by name) and how: title caption, width, visibility,
// read-only, alignment and display format. A property never set follows the field.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/NumEdit.h"

#include <functional>
#include <optional>
#include <string>

namespace data {
class TField;
}

namespace ui {

class GridColumn {
public:
    GridColumn() = default;
    virtual ~GridColumn() = default;
    GridColumn(const GridColumn&) = delete;
    GridColumn& operator=(const GridColumn&) = delete;

    const std::string& fieldName() const { return fieldName_; }
    void setFieldName(std::string name);
    // The dataset's field of that name while the dataset is open (bound by the grid); nothing
    // otherwise, and the column shows empty.
    data::TField* field() const { return field_; }
    void bindField(data::TField* field) { field_ = field; }

    // The field's display label (or the field name) unless set.
    std::string caption() const;
    void setCaption(std::string caption);
    // In pixels: the field's display width in average characters plus the margin unless set.
    int width() const;
    void setWidth(int width);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // The column's own read-only state; canModify also asks the field.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    virtual bool canModify() const;
    // The field's alignment unless set.
    TAlignment alignment() const;
    void setAlignment(TAlignment alignment);
    // A FormatFloat or FormatDateTime format for the cells; empty shows the field's display text.
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format);

    // A check column: the cell shows "[x]" while the field's text is that of `checked` and "[ ]"
    // otherwise; a click on the cell or Space sets the field to the other value (through the dataset,
    // where the cell can be edited); typing opens no editor in it. The values are written as given:
    // text "1" or number 1.
    void setCheckBox(rtl::Variant checked, rtl::Variant unchecked);
    bool isCheckBox() const { return check_.has_value(); }
    // For the record the field reads now.
    bool checked() const;
    // The value a toggle writes now: `unchecked` when checked, `checked` otherwise.
    rtl::Variant toggledValue() const;

    // The cell text for the record the field reads now.
    virtual std::string displayText() const;

    // Editor hooks of a face's columns. writeText puts the text typed into the cell into the field (a
    // refusal raises and the text stays in the cell); typesText says whether typing opens an editor;
    // postsAtOnce whether a change made through the cell's editor (a toggle, a choice) posts the row
    // at once; editValueChanged runs after such a change is in the row (and posted).
    virtual void writeText(data::TField& field, const std::string& text);
    virtual bool typesText() const { return !isCheckBox(); }
    virtual bool postsAtOnce() const { return false; }
    virtual void editValueChanged() {}

    // Pixel width of one average character, and the margin added to a column's width.
    static constexpr int charWidth = 6;
    static constexpr int margin = 4;
    // The width of a column without a field.
    static constexpr int defaultWidth = 64;

    // The grid hears of changes here (property name).
    std::function<void(std::string_view property)> OnChanged;

protected:
    void notify(std::string_view property) {
        if (OnChanged) OnChanged(property);
    }
    void clearCheckBox() { check_.reset(); }

private:
    std::string fieldName_;
    data::TField* field_ = nullptr;
    std::optional<std::string> caption_;
    std::optional<int> width_;
    bool visible_ = true;
    bool readOnly_ = false;
    std::optional<TAlignment> alignment_;
    std::string displayFormat_;
    struct CheckValues {
        rtl::Variant checked;
        rtl::Variant unchecked;
    };
    std::optional<CheckValues> check_;
};

} // namespace ui
