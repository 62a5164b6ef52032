// A field: the accessor of one column (or calculated value) on the dataset's current record, with the
// framework's conversions, display properties and events. Fields hold no row data of their own.
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Value.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace data {

class TDataSet;

// Aligned to a cache line: what reading, showing and binding a value look at lies in the field's
// first line, its handlers in the two after.
class alignas(64) TField {
    TDataSet* dataSet_;
    const db::Value* validating_ = nullptr; // the new value while OnValidate runs
    std::uint64_t serial_;
    TFieldType dataType_;
    TFieldKind kind_;
    int size_;
    int index_ = -1;
    int slot_ = -1;
    int fieldNo_ = 0;
    std::uint32_t textRevision_ = 0;
    std::uint32_t modifiedRecord_ = 0; // record whose large value was written, 0 for none
    bool persistent_ = false;
    bool readOnly_ = false;
    bool settled_ = false;

public:
    TField(TDataSet& dataSet, std::string fieldName, TFieldType type, int size, TFieldKind kind);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return *dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    std::string_view ClassName() const { return fieldClassName(dataType_); }
    TFieldKind Kind() const { return kind_; }
    bool Calculated() const { return kind_ == TFieldKind::fkCalculated; }
    int Index() const { return index_; }     // position in the dataset's field list
    int FieldNo() const { return fieldNo_; } // 1-based column of the result, 0 for other kinds
    bool IsPersistent() const { return persistent_; }
    // Unique among all fields ever made: tells a field from one made later at the same address.
    std::uint64_t serial() const { return serial_; }

    // Size: characters of a string field, decimals of a BCD field; Precision: digits of a number.
    int Size() const { return size_; }
    void setSize(int size) {
        size_ = size;
        ++textRevision_;
        settled_ = false;
    }
    int Precision() const { return precision_; }
    void setPrecision(int precision) {
        precision_ = precision;
        ++textRevision_;
        settled_ = false;
    }

    // The value on the current record.
    rtl::Variant Value() const;
    void setValue(const rtl::Variant& value);
    rtl::Variant AsVariant() const { return Value(); }
    void setAsVariant(const rtl::Variant& value) { setValue(value); }
    bool IsNull() const;
    void Clear();

    std::string AsString() const;
    void setAsString(const std::string& text);
    int AsInteger() const;
    void setAsInteger(int value);
    std::int64_t AsLargeInt() const;
    void setAsLargeInt(std::int64_t value);
    double AsFloat() const;
    void setAsFloat(double value);
    double AsCurrency() const { return AsFloat(); }
    void setAsCurrency(double value) { setAsFloat(value); }
    rtl::TDateTime AsDateTime() const;
    void setAsDateTime(rtl::TDateTime value);
    bool AsBoolean() const;
    void setAsBoolean(bool value);
    db::Bytes AsBytes() const;
    void setAsBytes(const db::Bytes& bytes);

    // Cached updates: the value as read from the database (null for an inserted row) and the value
    // now; outside a change both are the stored value.
    rtl::Variant OldValue() const;
    rtl::Variant NewValue() const { return Value(); }

    // The texts shown and edited: DisplayText follows DisplayFormat (or the edit mask), Text the
    // edit format; OnGetText replaces both, OnSetText replaces the parsing of setText.
    std::string DisplayText() const;
    std::string Text() const;
    void setText(const std::string& text);

    const std::string& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void setDisplayLabel(std::string label) {
        displayLabel_ = std::move(label);
        settled_ = false;
    }
    const std::string& DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void setDisplayWidth(int width) {
        displayWidth_ = width;
        settled_ = false;
    }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) {
        displayFormat_ = std::move(format);
        ++textRevision_;
        settled_ = false;
    }
    const std::string& EditFormat() const { return editFormat_; }
    void setEditFormat(std::string format) {
        editFormat_ = std::move(format);
        ++textRevision_;
        settled_ = false;
    }
    const std::string& EditMask() const { return editMask_; }
    void setEditMask(std::string mask) {
        editMask_ = std::move(mask);
        ++textRevision_;
        settled_ = false;
    }
    // "True;False" by default: the texts of a Boolean field.
    const std::string& DisplayValues() const { return displayValues_; }
    void setDisplayValues(std::string values) {
        displayValues_ = std::move(values);
        ++textRevision_;
        settled_ = false;
    }
    bool Required() const { return required_; }
    void setRequired(bool required) {
        required_ = required;
        settled_ = false;
    }
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) {
        readOnly_ = readOnly;
        settled_ = false;
    }
    bool Visible() const { return visible_; }
    void setVisible(bool visible) {
        visible_ = visible;
        settled_ = false;
    }
    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment) {
        alignment_ = alignment;
        settled_ = false;
    }
    TProviderFlags ProviderFlags() const { return providerFlags_; }
    void setProviderFlags(TProviderFlags flags) {
        providerFlags_ = flags;
        settled_ = false;
    }
    // Whether a control may write the field now: not read-only, a data or internal field, and the
    // dataset can be modified.
    bool CanModify() const;

    // Large fields: whether the value was last written on the record now current (cleared by
    // setModified(false) and when the dataset closes).
    bool Modified() const;
    void setModified(bool modified);
    void clearModified() { modifiedRecord_ = 0; }
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;
    void LoadFromStream(std::istream& in);
    void SaveToStream(std::ostream& out) const;

    // Renewed by every change of a setting the field's texts are made with (size, precision, formats,
    // mask, boolean values), as the dataset resets it, and as it binds it into a new list.
    std::uint32_t textRevision() const { return textRevision_; }

    // Asks the controls to focus the control bound to this field.
    void FocusControl();

    std::function<void(TField&, std::string& text, bool displayText)> OnGetText;
    std::function<void(TField&)> OnChange;
    std::function<void(TField&)> OnValidate; // may refuse by raising; reads the new value
    std::function<void(TField&, const std::string& text)> OnSetText;

    // The stored cell on the current record (a view, valid until the record changes), and writing
    // one (raises as the setters do).
    CellView cell() const;
    // While OnValidate runs cell() reads the new value, not the dataset's.
    bool validating() const { return validating_ != nullptr; }
    void assign(db::Value value);
    CellView oldCell() const;
    // The value as fetched when the dataset opened (before any change this dataset made and committed
    // to its cache since); nothing for a row inserted or read again since, or a field not of data.
    std::optional<CellView> fetchedCell() const;

    // The dataset's side.
    int slot() const { return slot_; }
    void bind(int index, int slot, int fieldNo);
    void resetProperties();
    // Settled: no setting changed since the dataset last reset the field and made it from its column.
    // A settled field without handlers is as a reset would leave it, so an opening need not reset it.
    bool settled() const { return settled_ && !OnValidate && !OnChange && !OnGetText && !OnSetText; }
    void markSettled() { settled_ = true; }
    void markPersistent() { persistent_ = true; }
    // The table column the field's values were read from (see db::ColumnInfo); both empty for an
    // expression, a calculated field or a dataset in memory. A save compares only such fields with the
    // row as it is now.
    const std::string& OriginTable() const { return originTable_; }
    const std::string& OriginColumn() const { return originColumn_; }
    void setOrigin(std::string_view table, std::string_view column) {
        if (originTable_ != table) originTable_.assign(table);
        if (originColumn_ != column) originColumn_.assign(column);
    }

private:
    [[noreturn]] void accessError(std::string_view typeName) const;
    std::string defaultText(bool displayText) const;
    std::string numberText(const CellView& cell, const std::string& format) const;

    std::string fieldName_;
    int precision_ = 15;
    std::string originTable_, originColumn_;

    std::string displayLabel_;
    int displayWidth_ = 0;
    std::string displayFormat_;
    std::string editFormat_;
    std::string editMask_;
    std::string displayValues_ = "True;False";
    bool required_ = false;
    bool visible_ = true;
    TAlignment defaultAlignment_; // a new field's: numbers to the right
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TProviderFlags providerFlags_{TProviderFlag::pfInUpdate, TProviderFlag::pfInWhere};

    // The last text made of a number, with all it was made from: the same number in the same format
    // and separators gives the same text again without formatting it anew.
    struct NumberText {
        bool valid = false;
        std::uint64_t bits = 0; // the integer or the double's bits
        std::string format;
        int precision = 0;
        const void* settings = nullptr;
        char decimal = 0;
        char thousand = 0;
        std::string text;
    };
    mutable NumberText numberText_;
};

} // namespace data
