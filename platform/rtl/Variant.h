// The framework's Variant: one value of any kind the system passes around (field values, parameters,
// results of lookups), with the framework's conversions, comparisons and null handling.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/VarKind.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rtl {

class Variant {
public:
    // Unassigned (Empty).
    Variant() = default;
    Variant(bool value);
    Variant(char value); // a one-character String, as the framework stores a Char
    Variant(signed char value);
    Variant(short value);
    Variant(int value);
    Variant(long value);
    Variant(long long value);
    Variant(unsigned char value);
    Variant(unsigned short value);
    Variant(unsigned int value);
    Variant(unsigned long value);
    Variant(unsigned long long value);
    Variant(float value);
    Variant(double value);
    Variant(Currency value);
    Variant(const char* value);
    Variant(std::string value);
    Variant(std::string_view value);
    Variant(std::nullptr_t) = delete;

    static Variant null();
    static Variant fromDateTime(TDateTime value);
    // Text of a chosen text kind: String, UString or OleStr (any other raises VariantError).
    static Variant text(std::string value, VarKind kind);
    static Variant array(std::vector<Variant> items);

    VarKind kind() const { return kind_; }
    bool isNull() const { return kind_ == VarKind::Null; }
    bool isEmpty() const { return kind_ == VarKind::Empty; }
    bool isText() const { return isTextKind(kind_); }
    bool isArray() const { return kind_ == VarKind::Array; }

    // The framework's implicit conversions (see VarAsType). Null converts to nothing: it raises
    // VariantTypeCastError, as does text that does not read as the kind asked for.
    std::string asString(const FormatSettings& fs = formatSettings()) const;
    double asDouble(const FormatSettings& fs = formatSettings()) const;
    int asInteger(const FormatSettings& fs = formatSettings()) const;
    std::int64_t asInt64(const FormatSettings& fs = formatSettings()) const;
    bool asBoolean(const FormatSettings& fs = formatSettings()) const;
    TDateTime asDateTime(const FormatSettings& fs = formatSettings()) const;
    Currency asCurrency(const FormatSettings& fs = formatSettings()) const;

    // The elements of an array variant; raises VariantError for any other kind.
    const std::vector<Variant>& items() const;

    // The stored value without conversion. rawSigned: Boolean (1 or 0), the signed kinds and Currency
    // (scaled by 10000); rawUnsigned: the unsigned kinds; rawFloat: Single, Double, Date; rawText: the
    // text kinds. Other kinds read as 0 or "".
    std::int64_t rawSigned() const;
    std::uint64_t rawUnsigned() const;
    double rawFloat() const;
    const std::string& rawText() const;

private:
    using Items = std::shared_ptr<const std::vector<Variant>>;
    template <typename T> Variant(VarKind kind, T value) : kind_(kind), value_(std::move(value)) {}

    VarKind kind_ = VarKind::Empty;
    std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string, Items> value_;
};

// The framework's Null and Unassigned.
inline Variant Null() {
    return Variant::null();
}
inline Variant Unassigned() {
    return Variant();
}
inline Variant VarFromDateTime(TDateTime value) {
    return Variant::fromDateTime(value);
}
Variant VarArrayOf(std::initializer_list<Variant> items);
Variant VarArrayOf(std::vector<Variant> items);
// Bounds of an array variant's one dimension: 0 and count - 1.
long long VarArrayLowBound(const Variant& v);
long long VarArrayHighBound(const Variant& v);

inline VarKind VarType(const Variant& v) {
    return v.kind();
}
inline bool VarIsType(const Variant& v, VarKind kind) {
    return v.kind() == kind;
}
inline bool VarIsNull(const Variant& v) {
    return v.isNull();
}
inline bool VarIsEmpty(const Variant& v) {
    return v.isEmpty();
}
inline bool VarIsClear(const Variant& v) {
    return v.isEmpty();
}
inline bool VarIsStr(const Variant& v) {
    return v.isText();
}
inline bool VarIsArray(const Variant& v) {
    return v.isArray();
}
inline bool VarIsOrdinal(const Variant& v) {
    return isOrdinalKind(v.kind());
}
inline bool VarIsFloat(const Variant& v) {
    return isFloatKind(v.kind());
}
inline bool VarIsNumeric(const Variant& v) {
    return VarIsOrdinal(v) || VarIsFloat(v);
}

// The framework's '=' on variants: Null equals only Null; Empty equals the other side's zero, "" or
// False; text against a number, date or Boolean is read as one (VariantTypeCastError when it does
// not read); numbers compare by value across kinds; text compares exactly. Arrays raise VariantError.
bool operator==(const Variant& a, const Variant& b);
// Ordering with the same conversions; Null sorts before everything else; text sorts as words
// (AnsiCompareStr).
std::partial_ordering operator<=>(const Variant& a, const Variant& b);

enum class VariantRelationship { Equal, LessThan, GreaterThan, NotEqual };
// Null and Empty equal only themselves and are NotEqual to any other value; otherwise as above.
VariantRelationship VarCompareValue(const Variant& a, const Variant& b);
// Whether VarCompareValue finds the two Equal.
bool VarSameValue(const Variant& a, const Variant& b);

} // namespace rtl
