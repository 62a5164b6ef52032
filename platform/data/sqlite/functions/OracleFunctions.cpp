// Registration of Oracle's built-in SQL functions on an SQLite connection.
#include "platform/data/sqlite/functions/OracleFunctions.h"

#include "platform/data/sqlite/functions/Groups.h"

namespace db {

void registerOracleFunctions(sqlite3* db) {
    for (auto group : {ora::choiceFunctions(), ora::numberFunctions(), ora::textFunctions(),
                       ora::dateFunctions(), ora::conversionFunctions()})
        ora::registerFunctions(db, group);
    ora::registerAggregates(db);
    ora::registerDecimalSums(db);
}

} // namespace db
