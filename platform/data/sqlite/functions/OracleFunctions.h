// Oracle's built-in SQL functions and operators with Oracle's semantics, as SQLite functions.
#pragma once

struct sqlite3;

namespace db {

// Registers on the connection every function the dialect front end prints as ora_<name>(...) that
// depends on nothing but its arguments: ora_nvl, ora_decode, ora_to_char, ora_concat, ora_div,
// ora_like, ora_upper and the rest. Text results that come out empty are null, as in Oracle.
void registerOracleFunctions(sqlite3* db);

} // namespace db
