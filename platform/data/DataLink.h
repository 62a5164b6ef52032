// Data links: what a data-aware control (or a detail query) holds to hear of a data source's dataset.
// TDataLink turns the source's notifications into active, editing, record, scroll and update-data
// calls; TFieldDataLink is the link of a control bound to one field, with the framework's events.
#pragma once

#include "platform/data/DataTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace data {

class TDataSource;
class TDataSet;
class TField;

class TDataLink {
public:
    TDataLink() = default;
    // A link that hears the dataset's browse checks (CheckBrowseMode); the others are not asked.
    explicit TDataLink(bool hearsBrowseCheck) : hearsBrowseCheck_(hearsBrowseCheck) {}
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // Active while the source's dataset is open; Editing while it is in edit or insert.
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Asks the source to put the dataset in edit; answers whether it is editing now.
    virtual bool Edit();
    // Has the control write its pending value (UpdateData) without hearing of its own change.
    void UpdateRecord();

    // From the data source.
    void dataEvent(TDataEvent event, TField* field);
    void sourceGone();

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled() { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void FocusControl(TField&) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    // The dataset came back as it was after closing and opening again (deReopenedUnchanged): the same
    // fields, rows and record. A link that holds nothing of the dataset but its fields and rows need
    // do nothing; by default it hears of a new layout.
    virtual void ReopenedUnchanged() { LayoutChanged(); }
    virtual void RecordChanged(TField*) {}
    virtual void UpdateData() {}
    void setEditing(bool editing);

private:
    friend class TDataSource;
    void updateState();

    TDataSource* source_ = nullptr;
    std::size_t sourceSlot_ = 0; // where the source keeps it
    bool asleep_ = false;        // its held source has it let the dataset go
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool updating_ = false;
    const bool hearsBrowseCheck_ = false;
};

class TFieldDataLink : public TDataLink {
public:
    using Event = std::function<void(TFieldDataLink&)>;

    const std::string& FieldName() const { return fieldName_; }
    void setFieldName(std::string name);
    // The field while the dataset is open (found again whenever the dataset's fields change).
    TField* Field() const { return field_; }
    // Whether the control may write: not read-only, a field, and the field can be modified.
    bool CanModify() const;
    bool Edit() override;
    // Editing and the field can be written.
    bool Editing() const { return fieldEditing_; }
    // The control's text differs from the field; UpdateData will ask it to write.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Shows the field's value again, dropping the control's pending text.
    void Reset() { RecordChanged(nullptr); }

    Event OnDataChange;    // show the field's value
    Event OnEditingChange; // editing started or ended
    Event OnUpdateData;    // write the pending text into the field
    Event OnActiveChange;  // the dataset opened or closed
    Event OnFocusControl;  // the dataset asks for the control of this field

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void FocusControl(TField& field) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    void updateField();

    std::string fieldName_;
    TField* field_ = nullptr;
    TField* found_ = nullptr;      // the field of fieldName_ in the list of stamp foundStamp_
    std::uint64_t foundStamp_ = 0; // 0: none found yet
    bool modified_ = false;
    bool fieldEditing_ = false;
};

} // namespace data
