// Names of the variant kinds as the framework prints them in its errors.
#include "platform/rtl/VarKind.h"

namespace rtl {

std::string VarTypeAsText(VarKind kind) {
    switch (kind) {
    case VarKind::Empty:
        return "Empty";
    case VarKind::Null:
        return "Null";
    case VarKind::SmallInt:
        return "SmallInt";
    case VarKind::Integer:
        return "Integer";
    case VarKind::Single:
        return "Single";
    case VarKind::Double:
        return "Double";
    case VarKind::Currency:
        return "Currency";
    case VarKind::Date:
        return "Date";
    case VarKind::OleStr:
        return "OleStr";
    case VarKind::Boolean:
        return "Boolean";
    case VarKind::ShortInt:
        return "ShortInt";
    case VarKind::Byte:
        return "Byte";
    case VarKind::Word:
        return "Word";
    case VarKind::LongWord:
        return "LongWord";
    case VarKind::Int64:
        return "Int64";
    case VarKind::UInt64:
        return "UInt64";
    case VarKind::String:
        return "String";
    case VarKind::UString:
        return "UnicodeString";
    case VarKind::Array:
        return "Array Variant";
    }
    return "Unknown";
}

} // namespace rtl
