// Data links and field data links.
#include "platform/data/DataLink.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

namespace data {

TDataLink::~TDataLink() {
    if (source_) source_->removeLink(*this);
}

void TDataLink::setDataSource(TDataSource* source) {
    if (source_ == source) return;
    if (source_) source_->removeLink(*this);
    asleep_ = false;
    source_ = source;
    if (source_) source_->addLink(*this);
    updateState();
}

TDataSet* TDataLink::DataSet() const {
    return source_ && !asleep_ ? source_->DataSet() : nullptr;
}

void TDataLink::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    updateState();
}

bool TDataLink::Edit() {
    if (!readOnly_ && source_ && !asleep_) source_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord() {
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TDataLink::sourceGone() {
    source_ = nullptr;
    asleep_ = false;
    updateState();
}

void TDataLink::updateState() {
    const TDataSetState state = source_ && !asleep_ ? source_->State() : dsInactive;
    if (const bool active = state != dsInactive; active_ != active) {
        active_ = active;
        ActiveChanged();
    }
    setEditing(!readOnly_ && (state == dsEdit || state == dsInsert));
}

void TDataLink::setEditing(bool editing) {
    if (editing_ == editing) return;
    editing_ = editing;
    EditingChanged();
}

void TDataLink::dataEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        updateState();
        return;
    }
    if (!active_) return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (!updating_) RecordChanged(field);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled();
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deReopenedUnchanged:
        ReopenedUnchanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deFocusControl:
        if (field) FocusControl(*field);
        break;
    default:
        break;
    }
}

void TFieldDataLink::setFieldName(std::string name) {
    if (fieldName_ == name) return;
    fieldName_ = std::move(name);
    foundStamp_ = 0;
    updateField();
}

void TFieldDataLink::updateField() {
    // Shown again even when it is the same field, so the control shows the reopened data. The field
    // found last serves while the dataset's field list has the stamp it had then.
    TField* field = nullptr;
    if (Active() && !fieldName_.empty()) {
        const TFields& fields = DataSet()->Fields();
        if (foundStamp_ != fields.stamp()) {
            found_ = &fields.FieldByName(fieldName_);
            foundStamp_ = fields.stamp();
        }
        field = found_;
    }
    if (!field && !field_) return;
    field_ = field;
    EditingChanged();
    RecordChanged(nullptr);
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && field_ && field_->CanModify();
}

bool TFieldDataLink::Edit() {
    if (CanModify()) TDataLink::Edit();
    return fieldEditing_;
}

void TFieldDataLink::ActiveChanged() {
    updateField();
    if (OnActiveChange) OnActiveChange(*this);
}

void TFieldDataLink::EditingChanged() {
    bool editing = TDataLink::Editing() && CanModify();
    if (fieldEditing_ == editing) return;
    fieldEditing_ = editing;
    modified_ = false;
    if (OnEditingChange) OnEditingChange(*this);
}

void TFieldDataLink::FocusControl(TField& field) {
    if (&field == field_ && OnFocusControl) OnFocusControl(*this);
}

void TFieldDataLink::LayoutChanged() {
    updateField();
}

void TFieldDataLink::RecordChanged(TField* field) {
    if (field && field != field_) return;
    if (OnDataChange) OnDataChange(*this);
    modified_ = false;
}

void TFieldDataLink::UpdateData() {
    if (!modified_) return;
    if (field_ && OnUpdateData) OnUpdateData(*this);
    modified_ = false;
}

} // namespace data
