// Oracle-style errors (text and code) for SQLite's failures.
#pragma once

#include "platform/rtl/Error.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace db::engine {

// `message` with " in statement <comment>" appended when the statement has a program comment.
std::string withProgram(std::string message, std::string_view programComment);

// The error for SQLite's extended result code and message, raised by the statement `sql` (whose
// first word tells a delete's child-record violation from an insert's missing parent).
rtl::DatabaseError oracleError(int extendedCode, std::string_view message, std::string_view sql,
                               std::string_view programComment);

// The error of the connection's last failure.
rtl::DatabaseError lastError(sqlite3* db, std::string_view sql, std::string_view programComment);

} // namespace db::engine
