// The data-aware lookup combo boxes: the list comes from a data source (ListSource, KeyField,
// ListField) and the chosen key is written into the bound field (DataSource, DataField). Without a
// data source they choose keys as the plain lookup control does.
#pragma once

#include "platform/data/DataLink.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBControl.h"
#include "platform/ui/LookupComboBox.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace data {
class TDataSet;
}

namespace ui {

// The rows of a data source's dataset as a lookup list; fields are read as text. A field the dataset
// does not have reads as empty.
class DataSetLookupList final : public LookupList {
public:
    DataSetLookupList();
    ~DataSetLookupList() override;

    data::TDataSource* dataSource() const { return link_.DataSource(); }
    void setDataSource(data::TDataSource* source) { link_.setDataSource(source); }

    std::size_t rowCount() const override;
    std::string fieldText(std::size_t row, const std::string& field) const override;
    // Moves the dataset to the row, unless it is editing (a move would post or cancel its row).
    void follow(std::size_t row) override;
    // The value of `valueField` in the first row whose `keyField` reads as `keyText`; Empty when no
    // row has it.
    rtl::Variant valueOf(const std::string& keyField, const std::string& keyText,
                         const std::string& valueField) const;

    // The list's rows or values changed.
    std::function<void()> OnChange;

    // A bound field's key as the lookup control's text key (empty for null or no field), and the
    // writing of a chosen key into the field (null clears; a key the field holds already is skipped).
    static std::string keyTextOf(const data::TField* field);
    static void writeKey(data::TField& field, const rtl::Variant& key, const std::string& keyText);

private:
    class Link : public data::TDataLink {
    public:
        explicit Link(DataSetLookupList& list) : list_(list) {}

    protected:
        void ActiveChanged() override { list_.invalidate(); }
        void DataSetChanged() override { list_.invalidate(); }
        // A move of the cursor leaves the rows as they are.
        void DataSetScrolled() override {}
        void RecordChanged(data::TField*) override { list_.invalidate(); }

    private:
        DataSetLookupList& list_;
    };

    data::TDataSet* dataSet() const;
    const std::vector<std::size_t>& rows() const;
    void invalidate();

    Link link_;
    mutable std::vector<std::size_t> rows_;
    mutable bool rowsValid_ = false;
};

// The lookup control with a field link and a data-source list. KeyValue is read and written as a
// Variant with keyVariant (the text key of the plain control stays as keyValue).
template <ClassName Name> class DBLookupControl : public DBControl<Name, TDBLookupControl> {
public:
    DBLookupControl() {
        this->fieldLink().setUnboundEditable(true);
        list_.OnChange = [this] { this->changed("ListSource"); };
    }

    using TDBLookupControl::setListSource;
    // The list source as a data source (nothing: no list).
    void setListSource(data::TDataSource* source) {
        list_.setDataSource(source);
        TDBLookupControl::setListSource(source != nullptr ? &list_ : nullptr);
    }
    data::TDataSource* listDataSource() const { return list_.dataSource(); }

    // Null when no key is chosen; the key field's value in the list row when one has the key,
    // otherwise the key as text.
    rtl::Variant keyVariant() const {
        if (this->keyValue().empty()) return rtl::Null();
        rtl::Variant typed = list_.valueOf(this->keyField(), this->keyValue(), this->keyField());
        return typed.isEmpty() ? rtl::Variant(this->keyValue()) : typed;
    }
    // Null or Empty chooses nothing.
    void setKeyVariant(const rtl::Variant& key) {
        this->setKeyValue(key.isNull() || key.isEmpty() ? std::string() : key.asString());
    }

protected:
    void showField(const data::TField* field, bool) override {
        // Unbound, the key is the control's own: focus changes do not clear it.
        if (field == nullptr && this->fieldLink().dataSource() == nullptr) return;
        this->setKeyValue(DataSetLookupList::keyTextOf(field));
    }
    void writeField(data::TField& field) override {
        DataSetLookupList::writeKey(field, keyVariant(), this->keyValue());
    }

private:
    DataSetLookupList list_;
};

class TDBLookupComboBox : public DBLookupControl<"TDBLookupComboBox"> {};
// Properties.ListSource, KeyFieldNames and ListFieldNames are the list source, key and list fields.
class TcxDBLookupComboBox : public DBLookupControl<"TcxDBLookupComboBox"> {};

} // namespace ui
