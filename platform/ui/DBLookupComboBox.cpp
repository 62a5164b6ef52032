// A data source's rows as the list of a lookup control.
#include "platform/ui/DBLookupComboBox.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"

namespace ui {

DataSetLookupList::DataSetLookupList() : link_(*this) {}

DataSetLookupList::~DataSetLookupList() {
    OnChange = nullptr;
    link_.setDataSource(nullptr);
}

data::TDataSet* DataSetLookupList::dataSet() const {
    return link_.Active() ? link_.DataSet() : nullptr;
}

void DataSetLookupList::invalidate() {
    rowsValid_ = false;
    if (OnChange) OnChange();
}

const std::vector<std::size_t>& DataSetLookupList::rows() const {
    if (!rowsValid_) {
        data::TDataSet* ds = dataSet();
        rows_ = ds != nullptr ? ds->visibleRows() : std::vector<std::size_t>();
        rowsValid_ = true;
    }
    return rows_;
}

std::size_t DataSetLookupList::rowCount() const {
    return rows().size();
}

std::string DataSetLookupList::fieldText(std::size_t row, const std::string& field) const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr || row >= rows().size()) return {};
    data::TField* read = ds->FindField(field);
    if (read == nullptr) return {};
    data::TDataSet::RecordScope scope(*ds, rows()[row]);
    return read->AsString();
}

void DataSetLookupList::follow(std::size_t row) {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr || row >= rows().size() || ds->State() != data::dsBrowse) return;
    if (ds->RecNo() != static_cast<int>(row) + 1) ds->setRecNo(static_cast<int>(row) + 1);
}

rtl::Variant DataSetLookupList::valueOf(const std::string& keyField, const std::string& keyText,
                                        const std::string& valueField) const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr) return {};
    data::TField* key = ds->FindField(keyField);
    data::TField* value = ds->FindField(valueField);
    if (key == nullptr || value == nullptr) return {};
    for (std::size_t index : rows()) {
        data::TDataSet::RecordScope scope(*ds, index);
        if (key->AsString() == keyText) return value->Value();
    }
    return {};
}

std::string DataSetLookupList::keyTextOf(const data::TField* field) {
    return field != nullptr && !field->IsNull() ? field->AsString() : std::string();
}

void DataSetLookupList::writeKey(data::TField& field, const rtl::Variant& key, const std::string& keyText) {
    if (key.isNull()) {
        if (!field.IsNull()) field.Clear();
    } else if (field.IsNull() || field.AsString() != keyText) {
        field.setValue(key);
    }
}

} // namespace ui
