// Kinds of result columns: from a declared Oracle type, a front-end hint, or the values read.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <string_view>

namespace db::engine {

// Fills `column` (declaredType, type, precision, scale, size) from a declared type such as
// "NUMBER(15,2)" or "VARCHAR2(60 CHAR)"; false, leaving it unchanged, when the text names no type
// it knows.
bool describeDeclaredType(std::string_view declared, ColumnInfo& column);

// The column type of a hint; false for ColumnHint::Unknown and Numeric, which the values decide.
bool typeFromHint(ColumnHint hint, ColumnType& type);

// The kind the values of column `index` show: any text gives Text, else any blob Blob, else any real
// Number, else any integer Integer; all null (or no row) gives `whenNone`.
ColumnType typeFromValues(const std::vector<std::vector<Value>>& rows, std::size_t index,
                          ColumnType whenNone = ColumnType::Text);

} // namespace db::engine
