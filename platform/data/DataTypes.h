// The dataset layer's enumerations: field types and kinds, dataset states, data events, update kinds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace data {

enum class TFieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftShortint, // signed 8-bit
    ftSmallint,
    ftInteger,
    ftWord,
    ftLargeint,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftFMTBcd,
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
    ftMemo,
    ftBlob,
    ftGraphic,
};

// The framework's class name of the field made for a type ("TFloatField").
std::string_view fieldClassName(TFieldType type);
// "Float", "String"... as the framework names a type in its messages.
std::string_view fieldTypeName(TFieldType type);

bool isIntegerType(TFieldType type);
bool isFloatType(TFieldType type); // float, currency, BCD
bool isNumericType(TFieldType type);
bool isDateTimeType(TFieldType type);
bool isTextType(TFieldType type); // string, fixed char, memo
bool isBlobType(TFieldType type); // memo, blob, graphic

// Data: a column of the result; calculated: filled by OnCalcFields on every record read; internal: a
// value per row that the code writes and that is never stored in the database.
enum class TFieldKind { fkData, fkCalculated, fkInternalCalc };

enum class TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue
};
std::string_view stateName(TDataSetState state);

// What a dataset tells its data sources and, through them, their links.
enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    // Closed and opened again while its controls were disabled, the dataset came back as it was: the
    // same fields and rows, on the same record, and nothing else changed since.
    deReopenedUnchanged,
    deCheckBrowseMode,
    deFocusControl,
};

enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
std::string_view updateKindName(TUpdateKind kind); // "Modify", "Insert", "Delete"

// Answers of the error and update-record events.
enum class TDataAction { daFail, daAbort, daRetry };
enum class TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A small set of enumeration values, as the framework's sets ([loCaseInsensitive, loPartialKey]).
template <typename E> class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> items) {
        for (E e : items)
            bits_ |= bit(e);
    }
    constexpr bool contains(E e) const { return (bits_ & bit(e)) != 0; }
    constexpr Set& add(E e) {
        bits_ |= bit(e);
        return *this;
    }
    constexpr Set& remove(E e) {
        bits_ &= ~bit(e);
        return *this;
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const Set&) const = default;

private:
    static constexpr std::uint32_t bit(E e) { return 1u << static_cast<unsigned>(e); }
    std::uint32_t bits_ = 0;
};

enum class TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = Set<TLocateOption>;

enum class TFilterOption { foCaseInsensitive, foNoPartialCompare };
using TFilterOptions = Set<TFilterOption>;

// How generated updates use a field: written (in-update), compared to find the row (in-where), part of
// the key (in-key).
enum class TProviderFlag { pfInUpdate, pfInWhere, pfInKey, pfHidden };
using TProviderFlags = Set<TProviderFlag>;

// The framework's unqualified names: ftFloat, dsBrowse, usInserted, loPartialKey...
using enum TFieldType;
using enum TFieldKind;
using enum TDataSetState;
using enum TDataEvent;
using enum TUpdateStatus;
using enum TUpdateKind;
using enum TDataAction;
using enum TUpdateAction;
using enum TAlignment;
using enum TLocateOption;
using enum TFilterOption;
using enum TProviderFlag;

// A number no stamp of this process had before (stamps of field lists, of values).
std::uint64_t newStamp();

} // namespace data
