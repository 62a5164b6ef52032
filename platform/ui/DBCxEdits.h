// The data-aware cx editors: text, memo, date, spin and currency edits bound to a field, and the
// memo and currency editors they stand on. A date, spin or currency editor takes its typed text when
// it is left or when the dataset asks for pending values before a post (an invalid text refuses).
#pragma once

#include "platform/ui/CxEdits.h"
#include "platform/ui/DBControl.h"

#include <string>

namespace ui {

// A multi-line text editor: Enter starts a new line.
class TcxCustomMemo : public Derive<"TcxCustomMemo", TcxCustomTextEdit> {
public:
    bool wantsKey(Key key, ShiftState shift) const override;

protected:
    void defaultKeyPress(char32_t& ch) override;
};
class TcxMemo : public Derive<"TcxMemo", TcxCustomMemo> {};

// A money value shown with Properties.DisplayFormat (",0.00" unless set); empty is null. Typed with a
// decimal comma (dots then group thousands) or, without a comma, a decimal point.
class TcxCustomCurrencyEdit : public Derive<"TcxCustomCurrencyEdit", TcxCustomMaskEdit> {
public:
    double value() const { return value_; }
    bool isNull() const { return null_; }
    void setValue(double value);
    void clearValue();
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format);
    void setText(std::string text) override;

protected:
    bool acceptChar(char32_t ch) const override;
    void textEdited() override {}
    void commitText() override;
    std::string valueText() const override;

private:
    double value_ = 0;
    bool null_ = true;
    std::string displayFormat_ = ",0.00";
};
class TcxCurrencyEdit : public Derive<"TcxCurrencyEdit", TcxCustomCurrencyEdit> {};

// What every data-aware cx editor adds to its kind: typing marks the value pending (so Esc and the
// dataset's update reach it), and entering selects the field's text the link has just shown.
template <ClassName Name, class Base> class DBCxEdit : public DBControl<Name, Base> {
protected:
    // Whether the editor shows `sameValue` as its own text already: showing it again would drop the
    // caret and selection (the dataset going into edit at the first keystroke shows the field again).
    bool showsAlready(bool sameValue) const { return sameValue && this->buffer_.text() == this->valueText(); }
    void doEnter() override {
        Base::doEnter();
        this->buffer_.selectAll();
    }
    void textEdited() override {
        Base::textEdited();
        this->fieldLink().markModified();
    }
};

class TcxDBTextEdit : public DBCxEdit<"TcxDBTextEdit", TcxCustomTextEdit> {
protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

class TcxDBMemo : public DBCxEdit<"TcxDBMemo", TcxCustomMemo> {
protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

// A null field shows empty (NullDate); the date is written without a time of day.
class TcxDBDateEdit : public DBCxEdit<"TcxDBDateEdit", TcxCustomDateEdit> {
protected:
    void showField(const data::TField* field, bool editing) override;
    bool showsItsFieldAlone() const override { return true; }
    void writeField(data::TField& field) override;
};

// A null field shows 0.
class TcxDBSpinEdit : public DBCxEdit<"TcxDBSpinEdit", TcxCustomSpinEdit> {
protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

class TcxDBCurrencyEdit : public DBCxEdit<"TcxDBCurrencyEdit", TcxCustomCurrencyEdit> {
protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;
};

} // namespace ui
