// Equality and order of variants as the framework compares them, with its null rules.
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/Variant.h"
#include "platform/rtl/VariantConvert.h"

namespace rtl {
namespace {

using Int128 = __int128;

template <typename T> std::partial_ordering order(T a, T b) {
    return a <=> b;
}

Int128 wholeValue(const Variant& v) {
    if (v.kind() == VarKind::Boolean) return v.rawSigned() ? -1 : 0;
    if (isUnsignedKind(v.kind())) return v.rawUnsigned();
    return v.rawSigned();
}

bool isFloatLike(VarKind k) {
    return k == VarKind::Single || k == VarKind::Double || k == VarKind::Date;
}

// Both sides non-null.
std::partial_ordering compareValues(const Variant& a, const Variant& b) {
    if (a.isArray() || b.isArray()) throw VariantError("Invalid variant operation");
    if (a.isEmpty() && b.isEmpty()) return std::partial_ordering::equivalent;
    // Empty stands for the other side's zero, empty text or False.
    if (a.isEmpty()) return compareValues(VarAsType(a, b.kind()), b);
    if (b.isEmpty()) return compareValues(a, VarAsType(b, a.kind()));
    const VarKind ka = a.kind(), kb = b.kind();
    if (a.isText() && b.isText()) return order(AnsiCompareStr(a.rawText(), b.rawText()), 0);
    if (a.isText() || b.isText()) {
        const VarKind other = a.isText() ? kb : ka;
        // The text side is read as the other side's kind; a number side reads it as a Double.
        const VarKind as = other == VarKind::Boolean || other == VarKind::Date ? other : VarKind::Double;
        return compareValues(a.isText() ? VarAsType(a, as) : a, b.isText() ? VarAsType(b, as) : b);
    }
    if (ka == VarKind::Boolean && kb == VarKind::Boolean) return order(a.rawSigned(), b.rawSigned());
    if (isFloatLike(ka) || isFloatLike(kb)) return order(a.asDouble(), b.asDouble());
    if (ka == VarKind::Currency || kb == VarKind::Currency) {
        auto scaled = [](const Variant& v) {
            return v.kind() == VarKind::Currency ? Int128{v.rawSigned()} : wholeValue(v) * Currency::kScale;
        };
        return order(scaled(a), scaled(b));
    }
    return order(wholeValue(a), wholeValue(b));
}

} // namespace

bool operator==(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return compareValues(a, b) == std::partial_ordering::equivalent;
}

std::partial_ordering operator<=>(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) {
        if (a.isNull() && b.isNull()) return std::partial_ordering::equivalent;
        return a.isNull() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    return compareValues(a, b);
}

VariantRelationship VarCompareValue(const Variant& a, const Variant& b) {
    if (a.isEmpty() || a.isNull() || b.isEmpty() || b.isNull())
        return a.kind() == b.kind() ? VariantRelationship::Equal : VariantRelationship::NotEqual;
    const std::partial_ordering c = compareValues(a, b);
    if (c == std::partial_ordering::equivalent) return VariantRelationship::Equal;
    if (c == std::partial_ordering::less) return VariantRelationship::LessThan;
    if (c == std::partial_ordering::greater) return VariantRelationship::GreaterThan;
    return VariantRelationship::NotEqual;
}

bool VarSameValue(const Variant& a, const Variant& b) {
    return VarCompareValue(a, b) == VariantRelationship::Equal;
}

} // namespace rtl
