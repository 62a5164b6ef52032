// The field's conversions between its stored cell and the framework's typed accessors.
#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateParse.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/Utf8.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace data {

namespace {

[[noreturn]] void fieldError(const std::string& message) {
    throw rtl::DatabaseError(message);
}

struct Range {
    std::int64_t min, max;
};

bool integerRange(TFieldType type, Range& range) {
    switch (type) {
    case ftShortint:
        range = {-128, 127};
        return true;
    case ftSmallint:
        range = {-32768, 32767};
        return true;
    case ftWord:
        range = {0, 65535};
        return true;
    case ftInteger:
        range = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
        return true;
    default:
        return false;
    }
}

constexpr std::string_view kDefaultDisplayValues = "True;False";

std::uint64_t newSerial() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The framework rounds a float to an integer to the nearest, ties to even.
std::int64_t roundEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace

TField::TField(TDataSet& dataSet, std::string fieldName, TFieldType type, int size, TFieldKind kind)
    : dataSet_(&dataSet), serial_(newSerial()), dataType_(type), kind_(kind), size_(size),
      fieldName_(std::move(fieldName)),
      defaultAlignment_(isNumericType(type) ? taRightJustify : taLeftJustify) {
    resetProperties();
}

void TField::bind(int index, int slot, int fieldNo) {
    index_ = index;
    slot_ = slot;
    fieldNo_ = fieldNo;
    modifiedRecord_ = 0;
    ++textRevision_;
}

// Most fields come back with nothing changed: only what differs from a new field's is written.
void TField::resetProperties() {
    if (!displayLabel_.empty()) displayLabel_.clear();
    displayWidth_ = 0;
    if (!displayFormat_.empty()) displayFormat_.clear();
    if (!editFormat_.empty()) editFormat_.clear();
    if (!editMask_.empty()) editMask_.clear();
    if (displayValues_ != kDefaultDisplayValues) displayValues_ = kDefaultDisplayValues;
    required_ = false;
    readOnly_ = false;
    visible_ = true;
    alignment_ = defaultAlignment_;
    providerFlags_ = kind_ == fkData ? TProviderFlags{pfInUpdate, pfInWhere} : TProviderFlags{};
    if (OnValidate) OnValidate = nullptr;
    if (OnChange) OnChange = nullptr;
    if (OnGetText) OnGetText = nullptr;
    if (OnSetText) OnSetText = nullptr;
    modifiedRecord_ = 0;
    ++textRevision_;
}

int TField::DisplayWidth() const {
    if (displayWidth_ > 0) return displayWidth_;
    if (dataType_ == ftString || dataType_ == ftFixedChar) return size_ > 0 ? size_ : 20;
    if (isDateTimeType(dataType_)) return 18;
    if (dataType_ == ftBoolean) return 5;
    if (dataType_ == ftSmallint || dataType_ == ftShortint || dataType_ == ftWord) return 6;
    if (isNumericType(dataType_)) return 10;
    return 10;
}

CellView TField::cell() const {
    if (validating_) return *validating_;
    return slot_ < 0 ? CellView() : dataSet_->readCell(static_cast<std::size_t>(slot_));
}

CellView TField::oldCell() const {
    if (kind_ != fkData) return cell();
    return slot_ < 0 ? CellView() : dataSet_->readOldCell(static_cast<std::size_t>(slot_));
}

std::optional<CellView> TField::fetchedCell() const {
    if (kind_ != fkData || slot_ < 0) return std::nullopt;
    return dataSet_->readFetchedCell(static_cast<std::size_t>(slot_));
}

bool TField::IsNull() const {
    return cell().isNull();
}

void TField::Clear() {
    assign(db::Value());
}

void TField::assign(db::Value value) {
    TDataSetState state = dataSet_->State();
    bool calcState = state == dsCalcFields;
    if (calcState ? kind_ == fkData : state != dsEdit && state != dsInsert)
        dataSet_->databaseError("Dataset not in edit or insert mode");
    if (readOnly_ && !calcState) fieldError("Field '" + DisplayName() + "' cannot be modified");
    if (!calcState && kind_ != fkCalculated && OnValidate) {
        validating_ = &value;
        try {
            OnValidate(*this);
        } catch (...) {
            validating_ = nullptr;
            throw;
        }
        validating_ = nullptr;
    }
    dataSet_->writeCell(*this, std::move(value));
    if (!calcState) dataSet_->fieldChanged(*this);
}

void TField::accessError(std::string_view typeName) const {
    fieldError("Cannot access field '" + DisplayName() + "' as type " + std::string(typeName));
}

std::string TField::AsString() const {
    const CellView c = cell();
    if (c.isNull()) return {};
    if (isTextType(dataType_) || isBlobType(dataType_)) return c.asText();
    if (isIntegerType(dataType_)) return rtl::IntToStr(c.asInteger());
    if (dataType_ == ftBCD || dataType_ == ftCurrency)
        return rtl::CurrToStr(rtl::Currency::fromDouble(c.asReal()));
    if (isFloatType(dataType_)) return rtl::FloatToStr(c.asReal());
    if (isDateTimeType(dataType_)) return defaultText(false);
    if (dataType_ == ftBoolean) {
        std::size_t semi = displayValues_.find(';');
        std::string trueText = displayValues_.substr(0, semi);
        std::string falseText = semi == std::string::npos ? std::string() : displayValues_.substr(semi + 1);
        return c.asInteger() != 0 ? trueText : falseText;
    }
    return c.asText();
}

void TField::setAsString(const std::string& text) {
    if (isTextType(dataType_)) {
        if (text.empty()) {
            Clear();
        } else if ((dataType_ == ftString || dataType_ == ftFixedChar) && size_ > 0 &&
                   rtl::utf8::length(text) > static_cast<std::size_t>(size_)) {
            assign(db::Value(rtl::utf8::copy(text, 1, size_)));
        } else {
            assign(db::Value(text));
        }
        return;
    }
    if (isBlobType(dataType_)) {
        setAsBytes(db::Bytes(text.begin(), text.end()));
        return;
    }
    if (text.empty()) {
        Clear();
        return;
    }
    if (isIntegerType(dataType_)) {
        std::int64_t value = 0;
        if (!rtl::TryStrToInt64(text, value))
            fieldError("'" + text + "' is not a valid integer value for field '" + DisplayName() + "'");
        setAsLargeInt(value);
    } else if (isFloatType(dataType_)) {
        double value = 0;
        if (!rtl::TryStrToFloat(text, value))
            fieldError("'" + text + "' is not a valid floating point value for field '" + DisplayName() +
                       "'");
        setAsFloat(value);
    } else if (isDateTimeType(dataType_)) {
        rtl::TDateTime value = 0;
        bool ok = dataType_ == ftDate   ? rtl::TryStrToDate(text, value)
                  : dataType_ == ftTime ? rtl::TryStrToTime(text, value)
                                        : rtl::TryStrToDateTime(text, value);
        if (!ok) {
            std::string what = dataType_ == ftDate ? "date" : dataType_ == ftTime ? "time" : "date and time";
            fieldError("'" + text + "' is not a valid " + what + " for field '" + DisplayName() + "'");
        }
        setAsDateTime(value);
    } else if (dataType_ == ftBoolean) {
        std::size_t semi = displayValues_.find(';');
        std::string trueText = displayValues_.substr(0, semi);
        std::string falseText = semi == std::string::npos ? std::string() : displayValues_.substr(semi + 1);
        auto prefixOf = [&text](const std::string& word) {
            return rtl::utf8::upper(text) ==
                   rtl::utf8::upper(rtl::utf8::copy(word, 1, rtl::utf8::length(text)));
        };
        if (prefixOf(falseText))
            setAsBoolean(false);
        else if (prefixOf(trueText))
            setAsBoolean(true);
        else
            fieldError("'" + text + "' is not a valid boolean value for field '" + DisplayName() + "'");
    } else {
        accessError("String");
    }
}

std::int64_t TField::AsLargeInt() const {
    const CellView c = cell();
    if (isIntegerType(dataType_)) return c.asInteger();
    if (isFloatType(dataType_)) return c.isNull() ? 0 : roundEven(c.asReal());
    if (isTextType(dataType_)) return rtl::StrToInt64(AsString());
    accessError("Integer");
}

int TField::AsInteger() const {
    return static_cast<int>(AsLargeInt());
}

void TField::setAsLargeInt(std::int64_t value) {
    if (isIntegerType(dataType_)) {
        Range range{};
        if (integerRange(dataType_, range) && (value < range.min || value > range.max))
            fieldError(std::to_string(value) + " is not a valid value for field '" + DisplayName() +
                       "'. The allowed range is " + std::to_string(range.min) + " to " +
                       std::to_string(range.max));
        assign(db::Value(value));
    } else if (isFloatType(dataType_)) {
        assign(db::Value(static_cast<double>(value)));
    } else if (isTextType(dataType_)) {
        setAsString(std::to_string(value));
    } else {
        accessError("Integer");
    }
}

void TField::setAsInteger(int value) {
    setAsLargeInt(value);
}

double TField::AsFloat() const {
    const CellView c = cell();
    if (isNumericType(dataType_) || isDateTimeType(dataType_)) return c.asReal();
    if (isTextType(dataType_)) return rtl::StrToFloat(AsString());
    accessError("Float");
}

void TField::setAsFloat(double value) {
    if (isIntegerType(dataType_)) {
        setAsLargeInt(roundEven(value));
    } else if (dataType_ == ftBCD || dataType_ == ftCurrency) {
        assign(db::Value(rtl::Currency::fromDouble(value).toDouble()));
    } else if (isFloatType(dataType_) || isDateTimeType(dataType_)) {
        assign(db::Value(value));
    } else if (isTextType(dataType_)) {
        setAsString(rtl::FloatToStr(value));
    } else {
        accessError("Float");
    }
}

rtl::TDateTime TField::AsDateTime() const {
    const CellView c = cell();
    // Numbers read as days too: a date expression may come back as a number column.
    if (isDateTimeType(dataType_) || isFloatType(dataType_)) return c.asReal();
    if (isTextType(dataType_)) return rtl::StrToDateTime(AsString());
    accessError("DateTime");
}

void TField::setAsDateTime(rtl::TDateTime value) {
    if (dataType_ == ftDate) {
        assign(db::Value(rtl::datePart(value)));
    } else if (dataType_ == ftTime) {
        assign(db::Value(rtl::timePart(value)));
    } else if (isDateTimeType(dataType_)) {
        assign(db::Value(value));
    } else if (isTextType(dataType_)) {
        setAsString(rtl::DateTimeToStr(value));
    } else {
        accessError("DateTime");
    }
}

bool TField::AsBoolean() const {
    if (dataType_ == ftBoolean) return cell().asInteger() != 0;
    if (isTextType(dataType_)) {
        std::string text = AsString();
        return !text.empty() && (text[0] == 'T' || text[0] == 't' || text[0] == 'Y' || text[0] == 'y');
    }
    accessError("Boolean");
}

void TField::setAsBoolean(bool value) {
    if (dataType_ == ftBoolean)
        assign(db::Value(value ? 1 : 0));
    else if (isTextType(dataType_))
        setAsString(value ? "T" : "F");
    else
        accessError("Boolean");
}

db::Bytes TField::AsBytes() const {
    const CellView c = cell();
    if (c.kind() == db::Value::Kind::Blob) return c.asBytes();
    const std::string text = c.asText();
    return db::Bytes(text.begin(), text.end());
}

void TField::setAsBytes(const db::Bytes& bytes) {
    if (dataType_ == ftMemo || isTextType(dataType_)) {
        std::string text(bytes.begin(), bytes.end());
        text.empty() ? Clear() : assign(db::Value(std::move(text)));
    } else if (isBlobType(dataType_)) {
        bytes.empty() ? Clear() : assign(db::Value(bytes));
    } else {
        accessError("Bytes");
    }
}

bool TField::CanModify() const {
    if (readOnly_ || kind_ == fkCalculated) return false;
    return dataSet_->CanModify();
}

bool TField::Modified() const {
    return modifiedRecord_ != 0 && modifiedRecord_ == dataSet_->readRecordId();
}

void TField::setModified(bool modified) {
    modifiedRecord_ = modified ? dataSet_->readRecordId() : 0;
    if (modifiedRecord_ != 0) dataSet_->largeValueNoted();
}

void TField::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rtl::Error("Cannot open file \"" + path + "\"");
    LoadFromStream(in);
}

void TField::SaveToFile(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw rtl::Error("Cannot create file \"" + path + "\"");
    SaveToStream(out);
    if (!out) throw rtl::Error("Cannot write file \"" + path + "\"");
}

void TField::LoadFromStream(std::istream& in) {
    db::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    setAsBytes(bytes);
}

void TField::SaveToStream(std::ostream& out) const {
    db::Bytes bytes = AsBytes();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TField::FocusControl() {
    dataSet_->dataEvent(deFocusControl, this);
}

} // namespace data
