// Small helpers over the SQLite C interface shared by the engine's units.
#pragma once

#include "platform/data/sqlite/Value.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace db::engine {

struct StatementDeleter {
    void operator()(sqlite3_stmt* stmt) const;
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Prepares `sql`; failures raise the Oracle-style error (with the program comment, when given).
StatementPtr prepare(sqlite3* db, std::string_view sql, std::string_view programComment = {});

// Runs every statement of `sql`, raising the Oracle-style error of the first failure.
void exec(sqlite3* db, std::string_view sql, std::string_view programComment = {});

bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string upperAscii(std::string_view text);

// True when `text`, after blanks and comments, starts with the words of `keywords` (blank-separated,
// upper-case), in any case and with any blanks between them.
bool startsWithWords(std::string_view text, std::string_view keywords);

// Values across the C interface. Text and blobs bind without a copy: the value must outlive the step.
// An empty text binds as null (Oracle has no empty text).
int bindValue(sqlite3_stmt* stmt, int index, const Value& value);
Value columnValue(sqlite3_stmt* stmt, int column);
Value fromSqlite(sqlite3_value* value);
void setResult(sqlite3_context* context, const Value& value);

} // namespace db::engine
