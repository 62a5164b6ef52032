// Column editors of the cx grid: their settings, what a column shows and writes through them, and
// the view's handling of a person's use of them.
#include "platform/ui/CxGridEditors.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/DBCxGrid.h"

#include <cmath>

namespace ui {

void TcxColumnProperties::setKind(TcxEditorKind kind) {
    kind_ = kind;
    if (kind == TcxEditorKind::CheckBox) immediatePost_ = true;
    changed();
}

void TcxColumnProperties::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    changed();
}

void TcxColumnProperties::setButtonCount(int count) {
    buttonsEnabled_.resize(static_cast<std::size_t>(std::max(count, 0)), true);
    changed();
}

bool TcxColumnProperties::buttonEnabled(int index) const {
    return index >= 0 && index < buttonCount() && buttonsEnabled_[static_cast<std::size_t>(index)];
}

void TcxColumnProperties::setButtonEnabled(int index, bool enabled) {
    if (index < 0 || index >= buttonCount()) throw std::out_of_range("no button " + std::to_string(index));
    buttonsEnabled_[static_cast<std::size_t>(index)] = enabled;
    changed();
}

void TcxColumnProperties::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    changed();
}

void TcxColumnProperties::setListSource(data::TDataSource* source) {
    listSource_ = source;
    changed();
}

void TcxColumnProperties::setKeyFieldNames(std::string names) {
    keyFieldNames_ = std::move(names);
    changed();
}

void TcxColumnProperties::setListFieldNames(std::string names) {
    listFieldNames_ = std::move(names);
    changed();
}

void TcxColumnProperties::setCheckValues(rtl::Variant checked, rtl::Variant unchecked) {
    valueChecked_ = std::move(checked);
    valueUnchecked_ = std::move(unchecked);
    changed();
}

void TcxColumnProperties::changed() {
    column_.propertiesChanged();
}

void TcxGridDBColumn::propertiesChanged() {
    if (properties_.kind() == TcxEditorKind::CheckBox)
        setCheckBox(properties_.valueChecked(), properties_.valueUnchecked());
    else if (isCheckBox())
        clearCheckBox();
    notify("Properties");
}

bool TcxGridDBColumn::readLookupRow(const rtl::Variant& key,
                                    const std::function<void(data::TDataSet& list)>& read) const {
    data::TDataSource* source = properties_.listSource();
    data::TDataSet* list = source != nullptr ? source->DataSet() : nullptr;
    if (list == nullptr || !list->Active() || key.isNull() || key.isEmpty()) return false;
    data::TField* keyField = list->FindField(properties_.keyFieldNames());
    if (keyField == nullptr) return false;
    const std::string wanted = key.asString();
    for (std::size_t row : list->visibleRows()) {
        data::TDataSet::RecordScope scope(*list, row);
        if (!keyField->IsNull() && keyField->AsString() == wanted) {
            read(*list);
            return true;
        }
    }
    return false;
}

std::string TcxGridDBColumn::displayText() const {
    data::TField* shown = field();
    if (shown == nullptr || shown->IsNull() || !displayFormat().empty()) return GridColumn::displayText();
    switch (properties_.kind()) {
    case TcxEditorKind::DateEdit:
        return rtl::FormatDateTime(rtl::formatSettings().ShortDateFormat, shown->AsDateTime());
    case TcxEditorKind::LookupComboBox: {
        std::string text;
        const bool found = readLookupRow(shown->Value(), [&](data::TDataSet& list) {
            if (data::TField* listField = list.FindField(properties_.listFieldNames()))
                text = listField->DisplayText();
        });
        return found ? text : std::string();
    }
    default:
        return GridColumn::displayText();
    }
}

void TcxGridDBColumn::writeText(data::TField& target, const std::string& text) {
    rtl::Variant value(text);
    if (properties_.OnValidate) {
        std::string errorText = "Invalid input value";
        bool error = false;
        properties_.OnValidate(*this, value, errorText, error);
        if (error) throw rtl::Error(errorText);
    }
    const std::string written = value.isNull() || value.isEmpty() ? std::string() : value.asString();
    if (written == target.Text() && properties_.kind() != TcxEditorKind::DateEdit) return;
    target.setText(written);
    if (properties_.kind() == TcxEditorKind::DateEdit && !target.IsNull())
        target.setAsDateTime(std::floor(target.AsDateTime()));
    editValueChanged();
}

bool TcxGridDBColumn::typesText() const {
    switch (properties_.kind()) {
    case TcxEditorKind::CheckBox:
    case TcxEditorKind::ComboBox:
    case TcxEditorKind::LookupComboBox:
    case TcxEditorKind::HyperLink:
        return false;
    default:
        return GridColumn::typesText();
    }
}

void TcxGridDBColumn::editValueChanged() {
    if (properties_.OnChange) properties_.OnChange(*this);
    if (properties_.OnEditValueChanged) properties_.OnEditValueChanged(*this);
}

TcxGridDBColumn* TcxGridDBTableView::editableColumn(TcxEditorKind kind) {
    TcxGridDBColumn* column = focusedColumn();
    if (column == nullptr || column->properties().kind() != kind || column->properties().readOnly())
        return nullptr;
    return column;
}

void TcxGridDBTableView::clickEditButton(int buttonIndex) {
    TcxGridDBColumn* column = focusedColumn();
    if (column == nullptr || column->properties().kind() != TcxEditorKind::ButtonEdit ||
        !column->properties().buttonEnabled(buttonIndex))
        return;
    if (column->properties().OnButtonClick) column->properties().OnButtonClick(*column, buttonIndex);
}

std::vector<std::string> TcxGridDBTableView::dropDown() {
    TcxGridDBColumn* column = focusedColumn();
    if (column == nullptr) return {};
    const TcxColumnProperties& props = column->properties();
    if (props.kind() != TcxEditorKind::ComboBox && props.kind() != TcxEditorKind::LookupComboBox) return {};
    if (props.OnInitPopup) props.OnInitPopup(*column);
    if (props.OnPopup) props.OnPopup(*column);
    if (props.kind() == TcxEditorKind::ComboBox) return props.items();
    std::vector<std::string> texts;
    data::TDataSet* list = props.listSource() != nullptr ? props.listSource()->DataSet() : nullptr;
    if (list == nullptr || !list->Active()) return texts;
    data::TField& shown = list->FieldByName(props.listFieldNames());
    for (std::size_t row : list->visibleRows()) {
        data::TDataSet::RecordScope scope(*list, row);
        texts.push_back(shown.DisplayText());
    }
    return texts;
}

void TcxGridDBTableView::chooseItem(int index) {
    TcxGridDBColumn* column = focusedColumn();
    if (column == nullptr || column->field() == nullptr) return;
    const TcxColumnProperties& props = column->properties();
    rtl::Variant chosen;
    if (props.kind() == TcxEditorKind::ComboBox) {
        if (index < 0 || index >= static_cast<int>(props.items().size())) return;
        chosen = rtl::Variant(props.items()[static_cast<std::size_t>(index)]);
    } else if (props.kind() == TcxEditorKind::LookupComboBox) {
        data::TDataSet* list = props.listSource() != nullptr ? props.listSource()->DataSet() : nullptr;
        if (list == nullptr || !list->Active()) return;
        const std::vector<std::size_t> rows = list->visibleRows();
        if (index < 0 || index >= static_cast<int>(rows.size())) return;
        data::TDataSet::RecordScope scope(*list, rows[static_cast<std::size_t>(index)]);
        chosen = list->FieldByName(props.keyFieldNames()).Value();
    } else {
        return;
    }
    if (props.readOnly() || !view_->beginCellChange()) return;
    column->field()->setValue(chosen);
    view_->editorChanged(*column);
}

void TcxGridDBTableView::acceptMemo(const std::string& text) {
    TcxGridDBColumn* column = editableColumn(TcxEditorKind::PopupMemo);
    if (column == nullptr) return;
    const int limite = column->properties().maxLength();
    const std::string aceito = limite > 0 && rtl::utf8::length(text) > static_cast<std::size_t>(limite)
                                   ? rtl::utf8::copy(text, 1, limite)
                                   : text;
    if (view_->setEditorText(aceito)) view_->commitEditor();
}

} // namespace ui
