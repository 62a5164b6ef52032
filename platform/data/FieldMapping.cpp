// The two type mappings of result columns.
#include "platform/data/FieldMapping.h"

namespace data {

namespace {

TFieldType nonNumeric(const db::ColumnInfo& column) {
    switch (column.type) {
    case db::ColumnType::Date:
        return ftDateTime;
    case db::ColumnType::Clob:
        return ftMemo;
    case db::ColumnType::Blob:
        return ftBlob;
    default:
        return ftString;
    }
}

bool isNumber(const db::ColumnInfo& column) {
    return column.type == db::ColumnType::Integer || column.type == db::ColumnType::Number;
}

} // namespace

TFieldType hostFieldType(const db::ColumnInfo& column, bool enableBcd) {
    if (!isNumber(column)) return nonNumeric(column);
    if (column.declaredType.empty()) return ftFloat; // an expression: an unconstrained NUMBER
    if (column.scale == 0 && column.precision >= 1 && column.precision <= 4) return ftSmallint;
    if (column.scale == 0 && column.precision >= 5 && column.precision <= 9) return ftInteger;
    if (enableBcd && column.scale > 0 && column.precision <= 18) return ftBCD;
    return ftFloat;
}

TFieldType purchaseFieldType(const db::ColumnInfo& column) {
    if (!isNumber(column)) {
        TFieldType type = nonNumeric(column);
        return type == ftDateTime ? ftTimeStamp : type;
    }
    if (column.declaredType.empty()) return ftFMTBcd;
    if (column.scale >= 1) return ftFloat;
    if (column.precision >= 1 && column.precision <= 2) return ftShortint;
    if (column.precision >= 3 && column.precision <= 4) return ftSmallint;
    if (column.precision >= 5 && column.precision <= 8) return ftInteger;
    if (column.precision >= 9 && column.precision <= 18) return ftLargeint;
    return ftFMTBcd;
}

} // namespace data
