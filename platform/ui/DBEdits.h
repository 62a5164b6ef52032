// The data-aware text controls: TDBEdit (the field's edit mask and size), TDBMemo (memo fields as
// their text), TDBNumEdit (a number field with fixed decimals) and TDBText (a label showing the
// field's display text).
#pragma once

#include "platform/ui/DBControl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/NumEdit.h"

namespace ui {

class TDBEdit : public DBControl<"TDBEdit", TCustomMaskEdit> {
protected:
    void doEnter() override;
    bool showsItsFieldAlone() const override { return true; }
    // Takes the field's edit mask; a string field's size becomes the maximum length when none is set.
    void showField(const data::TField* field, bool editing) override;
    // A masked text must be complete; a masked text with nothing typed clears the field.
    void writeField(data::TField& field) override;
};

class TDBMemo : public DBControl<"TDBMemo", TCustomMemo> {
protected:
    void doEnter() override;
    bool showsItsFieldAlone() const override { return true; }
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

// Empty text is a null field; the value is written with the edit's decimals.
class TDBNumEdit : public DBControl<"TDBNumEdit", TNumEdit> {
protected:
    // The link shows the formatted field when the edit is left; the plain edit's reformatting of the
    // typed text would turn an empty (null) value into 0.
    void doExit() override { TCustomEdit::doExit(); }
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

// A label has no focus or keys: it holds its field link itself and only shows the field.
class TDBText : public Derive<"TDBText", TCustomLabel>, private FieldClient {
public:
    TDBText() : link_(*this, *this) {}

    data::TDataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(data::TDataSource* source) { link_.setDataSource(source); }
    const std::string& dataField() const { return link_.dataField(); }
    void setDataField(std::string name) { link_.setDataField(std::move(name)); }
    data::TField* field() const { return link_.field(); }

protected:
    void beforeDestruction() override;
    void textChanged() override { link_.controlChanged(); }

private:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField&) override {}
    bool showsItsFieldAlone() const override { return true; }

    FieldLink link_;
};

} // namespace ui
