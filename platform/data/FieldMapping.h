// How result columns become field types: the host engine's mapping of Oracle types (NUMBER(p,0) of up
// to 4 digits small integer, up to 9 integer, other numbers float, or BCD when enabled) and the purchase
// connection's rules (scaled numbers float, NUMBER(p,0) 8-, 16- and 32-bit by precision).
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Connection.h"

namespace data {

TFieldType hostFieldType(const db::ColumnInfo& column, bool enableBcd);
TFieldType purchaseFieldType(const db::ColumnInfo& column);

} // namespace data
