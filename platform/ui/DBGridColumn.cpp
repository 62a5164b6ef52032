// Grid column properties and cell texts.
#include "platform/ui/DBGridColumn.h"

#include "platform/data/Field.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace ui {

void GridColumn::setFieldName(std::string name) {
    fieldName_ = std::move(name);
    notify("FieldName");
}

std::string GridColumn::caption() const {
    if (caption_) return *caption_;
    return field_ != nullptr ? field_->DisplayLabel() : fieldName_;
}

void GridColumn::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    notify("Caption");
}

int GridColumn::width() const {
    if (width_) return *width_;
    if (field_ == nullptr) return defaultWidth;
    return std::max(field_->DisplayWidth(), 1) * charWidth + margin;
}

void GridColumn::setWidth(int width) {
    if (width_ && *width_ == width) return;
    width_ = width;
    notify("Width");
}

void GridColumn::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    notify("Visible");
}

void GridColumn::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    notify("ReadOnly");
}

bool GridColumn::canModify() const {
    return !readOnly_ && field_ != nullptr && field_->CanModify();
}

TAlignment GridColumn::alignment() const {
    if (alignment_) return *alignment_;
    if (field_ == nullptr) return TAlignment::taLeftJustify;
    switch (field_->Alignment()) {
    case data::taRightJustify:
        return TAlignment::taRightJustify;
    case data::taCenter:
        return TAlignment::taCenter;
    default:
        return TAlignment::taLeftJustify;
    }
}

void GridColumn::setAlignment(TAlignment alignment) {
    alignment_ = alignment;
    notify("Alignment");
}

void GridColumn::setDisplayFormat(std::string format) {
    displayFormat_ = std::move(format);
    notify("DisplayFormat");
}

void GridColumn::setCheckBox(rtl::Variant checked, rtl::Variant unchecked) {
    check_ = CheckValues{std::move(checked), std::move(unchecked)};
    notify("Properties");
}

bool GridColumn::checked() const {
    return check_ && field_ != nullptr && !field_->IsNull() &&
           field_->AsString() == check_->checked.asString();
}

rtl::Variant GridColumn::toggledValue() const {
    if (!check_) return rtl::Variant::null();
    return checked() ? check_->unchecked : check_->checked;
}

void GridColumn::writeText(data::TField& field, const std::string& text) {
    if (text != field.Text()) field.setText(text);
}

std::string GridColumn::displayText() const {
    if (check_) return checked() ? "[x]" : "[ ]";
    if (field_ == nullptr) return {};
    if (displayFormat_.empty() || field_->IsNull()) return field_->DisplayText();
    if (data::isNumericType(field_->DataType())) return rtl::FormatFloat(displayFormat_, field_->AsFloat());
    if (data::isDateTimeType(field_->DataType()))
        return rtl::FormatDateTime(displayFormat_, field_->AsDateTime());
    return field_->DisplayText();
}

} // namespace ui
