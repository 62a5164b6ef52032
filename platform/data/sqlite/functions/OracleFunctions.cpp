// Oracle's built-in SQL functions on SQLite.
#include "platform/data/sqlite/functions/OracleFunctions.h"

#include <sqlite3.h>

namespace db {

void registerOracleFunctions(sqlite3*) {}

} // namespace db
