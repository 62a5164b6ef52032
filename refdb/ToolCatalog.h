// What a reference database holds, for orvalis-db's tables and columns commands: read from the file's
// own schema, so that a database made by an older build lists what it has, not what the build knows.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <string>

namespace refdb {

// TABLE_NAME ("NOVRA_VEN.PEDIDO") and TYPE (TABLE, VIEW or TEMPORARY) of every table and view, or of
// one schema's (any case), in name order.
db::Result catalogTables(db::Connection& connection, const std::string& schema);

// COLUMN_NAME, DATA_TYPE ("NUMBER(15,2)") and NULLABLE (Y/N) of a table or view, in column order.
// The table is "SCHEMA.TABLE" or a name only one schema has (any case); rtl::Error names it when the
// database has no such table.
db::Result catalogColumns(db::Connection& connection, const std::string& table);

} // namespace refdb
