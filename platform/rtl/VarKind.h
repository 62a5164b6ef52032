// The kinds a Variant holds, numbered as the framework's varXxx type codes.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

enum class VarKind : std::uint16_t {
    Empty = 0x0000, // unassigned
    Null = 0x0001,
    SmallInt = 0x0002, // 16-bit signed
    Integer = 0x0003,  // 32-bit signed
    Single = 0x0004,
    Double = 0x0005,
    Currency = 0x0006,
    Date = 0x0007,
    OleStr = 0x0008, // wide text
    Boolean = 0x000B,
    ShortInt = 0x0010, // 8-bit signed
    Byte = 0x0011,
    Word = 0x0012,
    LongWord = 0x0013,
    Int64 = 0x0014,
    UInt64 = 0x0015,
    String = 0x0100,  // narrow text
    UString = 0x0102, // the framework's Unicode string
    Array = 0x200C,   // an array of variants
};

// The framework's names: "Null", "Integer", "String", "UnicodeString", "OleStr", "Array Variant"...
std::string VarTypeAsText(VarKind kind);

constexpr bool isTextKind(VarKind k) {
    return k == VarKind::String || k == VarKind::UString || k == VarKind::OleStr;
}
constexpr bool isSignedKind(VarKind k) {
    return k == VarKind::ShortInt || k == VarKind::SmallInt || k == VarKind::Integer || k == VarKind::Int64;
}
constexpr bool isUnsignedKind(VarKind k) {
    return k == VarKind::Byte || k == VarKind::Word || k == VarKind::LongWord || k == VarKind::UInt64;
}
// The framework's ordinal kinds: the integers and Boolean.
constexpr bool isOrdinalKind(VarKind k) {
    return isSignedKind(k) || isUnsignedKind(k) || k == VarKind::Boolean;
}
// The framework's float kinds: Single, Double and Currency.
constexpr bool isFloatKind(VarKind k) {
    return k == VarKind::Single || k == VarKind::Double || k == VarKind::Currency;
}

} // namespace rtl
