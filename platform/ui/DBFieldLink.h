// The field link of a data-aware control: its data source and field, and the one cycle every such
// control runs through it: focus-in shows the field's edit text, a change by the user first puts the
// dataset in edit (or is refused), a change marks the control modified, focus-out writes the value
// into the field (a refusal keeps the focus), Esc shows the field again; the dataset's record and
// state changes show the field again, and its update-data notice before a post writes a pending value.
#pragma once

#include "platform/data/DataLink.h"
#include "platform/ui/ControlLink.h"

#include <cstdint>
#include <string>

namespace data {
class TDataSource;
class TField;
} // namespace data

namespace ui {

class TControl;

// What a data-aware control does with its field; the link decides when.
class FieldClient {
public:
    virtual ~FieldClient() = default;
    // Shows the field's value; nothing shows empty (no data source, closed dataset, no field).
    // `editing`: the control has the focus and may write the field, so the edit text is wanted
    // (EditFormat, the bare value under an edit mask) instead of the display text (DisplayFormat).
    virtual void showField(const data::TField* field, bool editing) = 0;
    // Writes the control's value into the field; raises as the field does (conversion, OnValidate,
    // OnSetText). Writing the value the field already holds may be skipped.
    virtual void writeField(data::TField& field) = 0;
    // Whether what the control shows is made of its field's value and text settings alone, and every
    // change of it tells the link (controlChanged): then a notice that leaves the values as they were
    // need not show the field again.
    virtual bool showsItsFieldAlone() const { return false; }
};

class FieldLink final : public ControlLink {
public:
    // `control` and `client` are the data-aware control itself; they outlive the link.
    FieldLink(TControl& control, FieldClient& client);
    ~FieldLink() override;
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    data::TDataSource* dataSource() const { return link_.DataSource(); }
    void setDataSource(data::TDataSource* source);
    const std::string& dataField() const { return link_.FieldName(); }
    // Raises the dataset's "Field 'X' not found" when the dataset is open and has no such field.
    void setDataField(std::string name);
    // The field while the dataset is open and the data source enabled.
    data::TField* field() const { return link_.Active() ? link_.Field() : nullptr; }
    // Whether the control may write its field now (a field, not read-only, the dataset can change).
    bool canModify() const { return field() != nullptr && link_.CanModify(); }
    // The control's value differs from the field's: the next update writes it.
    bool modified() const { return link_.IsModified(); }
    void markModified() { link_.Modified(); }
    // A lookup control without a data source still lets the user choose (as the framework's does);
    // other kinds refuse changes until they are bound.
    void setUnboundEditable(bool editable) { unboundEditable_ = editable; }

    // Shows the field again (edit text while focused), dropping a pending value.
    void reset();
    // Writes a pending value into the field now (raises as writeField does).
    void updateRecord() { link_.UpdateRecord(); }
    // Shows the field again without dropping the modified state (a display property changed).
    void refresh();
    // Stops hearing of the data source (the control is being freed).
    void detach();
    // What the control shows changed, by the user or by code, unless it was the link showing the field.
    void controlChanged();

    void enter(TWinControl& control) override;
    void exit(TWinControl& control) override;
    void keyPress(TWinControl& control, char32_t& ch) override;
    bool edit(TWinControl& control) override;
    bool readOnly() const override;
    void changed(TWinControl& control) override;

private:
    void show();
    bool editingNow(const data::TField* field) const;
    // The control shows the field's value as it is now: a notice that left the values, the field and
    // its text settings as they were since it was shown, and nothing else changed the control.
    bool showsAlready() const;

    TControl& control_;
    FieldClient& client_;
    data::TFieldDataLink link_;
    bool focused_ = false;
    bool showing_ = false;
    bool unboundEditable_ = false;
    bool resetting_ = false;
    std::uint64_t shows_ = 0; // times the field was shown
    // What the last show showed: the field, its dataset's values stamp, its text revision, and
    // whether as the edit text; outdated when the control changed since.
    const data::TField* shownField_ = nullptr;
    std::uint64_t shownValues_ = 0;
    std::uint32_t shownRevision_ = 0;
    bool shownEditing_ = false;
    bool outdated_ = true;
};

// The text a text control shows for a field: the edit or display text, memo and blob fields as their
// content; empty for no field.
std::string fieldText(const data::TField* field, bool editing);
// Writes a text control's text into a field (as fieldText reads it), unless the field shows it already.
void writeFieldText(data::TField& field, const std::string& text);

} // namespace ui
