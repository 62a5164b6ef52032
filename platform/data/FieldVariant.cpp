// Fields as variants: the kind of variant each field type gives, and variants written into fields.
#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/rtl/Error.h"

namespace data {

rtl::Variant cellToVariant(TFieldType type, const CellView& c) {
    if (c.isNull()) return rtl::Null();
    switch (type) {
    case ftShortint:
        return rtl::Variant(static_cast<signed char>(c.asInteger()));
    case ftSmallint:
        return rtl::Variant(static_cast<short>(c.asInteger()));
    case ftInteger:
        return rtl::Variant(static_cast<int>(c.asInteger()));
    case ftWord:
        return rtl::Variant(static_cast<unsigned short>(c.asInteger()));
    case ftLargeint:
        return rtl::Variant(static_cast<long long>(c.asInteger()));
    case ftBoolean:
        return rtl::Variant(c.asInteger() != 0);
    case ftFloat:
    case ftFMTBcd:
        return rtl::Variant(c.asReal());
    case ftBCD:
    case ftCurrency:
        return rtl::Variant(rtl::Currency::fromDouble(c.asReal()));
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return rtl::VarFromDateTime(c.asReal());
    default:
        return rtl::Variant(c.asText());
    }
}

db::Value variantToCell(TFieldType type, const rtl::Variant& value) {
    if (value.isNull() || value.isEmpty()) return db::Value();
    if (type == ftBoolean) return db::Value(value.asBoolean() ? 1 : 0);
    if (isIntegerType(type)) return db::Value(static_cast<std::int64_t>(value.asInt64()));
    if (isFloatType(type)) return db::Value(value.asDouble());
    if (isDateTimeType(type)) return db::Value(value.asDateTime());
    if (type == ftBlob || type == ftGraphic) {
        std::string text = value.asString();
        return db::Value(db::Bytes(text.begin(), text.end()));
    }
    if (type == ftUnknown) {
        rtl::VarKind kind = value.kind();
        if (kind == rtl::VarKind::Boolean) return db::Value(value.asBoolean() ? 1 : 0);
        if (rtl::isOrdinalKind(kind)) return db::Value(static_cast<std::int64_t>(value.asInt64()));
        if (rtl::isFloatKind(kind)) return db::Value(value.asDouble());
        if (kind == rtl::VarKind::Date) return db::Value(value.asDateTime());
    }
    std::string text = value.asString();
    return text.empty() ? db::Value() : db::Value(std::move(text));
}

TFieldType fieldTypeOfVariant(const rtl::Variant& value) {
    using rtl::VarKind;
    switch (value.kind()) {
    case VarKind::Boolean:
        return ftBoolean;
    case VarKind::ShortInt:
    case VarKind::SmallInt:
    case VarKind::Byte:
        return ftSmallint;
    case VarKind::Integer:
    case VarKind::Word:
        return ftInteger;
    case VarKind::LongWord:
    case VarKind::Int64:
    case VarKind::UInt64:
        return ftLargeint;
    case VarKind::Single:
    case VarKind::Double:
        return ftFloat;
    case VarKind::Currency:
        return ftCurrency;
    case VarKind::Date:
        return ftDateTime;
    case VarKind::String:
    case VarKind::UString:
    case VarKind::OleStr:
        return ftString;
    default:
        return ftUnknown;
    }
}

rtl::Variant TField::Value() const {
    return cellToVariant(dataType_, cell());
}

rtl::Variant TField::OldValue() const {
    return cellToVariant(dataType_, oldCell());
}

void TField::setValue(const rtl::Variant& value) {
    if (value.isNull()) {
        Clear();
        return;
    }
    // Text goes through the field's own parsing, so a wrong value names the field.
    if (value.isText() || isTextType(dataType_) || isBlobType(dataType_)) {
        setAsString(value.isEmpty() ? std::string() : value.asString());
        return;
    }
    try {
        if (isIntegerType(dataType_))
            setAsLargeInt(value.asInt64());
        else if (isFloatType(dataType_))
            setAsFloat(value.asDouble());
        else if (isDateTimeType(dataType_))
            setAsDateTime(value.asDateTime());
        else if (dataType_ == ftBoolean)
            setAsBoolean(value.asBoolean());
        else
            setAsString(value.asString());
    } catch (const rtl::VariantError& e) {
        throw rtl::DatabaseError(std::string(e.what()) + " for field '" + DisplayName() + "'");
    }
}

} // namespace data
