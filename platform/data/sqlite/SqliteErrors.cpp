// Maps SQLite's failures to the Oracle texts and codes that the system's callers expect.
#include "platform/data/sqlite/SqliteErrors.h"

#include "platform/data/sqlite/SqliteUtil.h"

#include <sqlite3.h>

#include <cctype>

namespace db::engine {
namespace {

// True when the message starts with `prefix`; `rest` is what follows it.
bool after(std::string_view message, std::string_view prefix, std::string_view& rest) {
    if (message.substr(0, prefix.size()) != prefix) return false;
    rest = message.substr(prefix.size());
    return true;
}

// "NOVRA.T.X" as Oracle quotes a column: "NOVRA"."T"."X".
std::string quotedPath(std::string_view name) {
    std::string out = "\"";
    for (char c : name)
        out += c == '.' ? std::string("\".\"") : std::string(1, c);
    return out + "\"";
}

// An "ORA-nnnnn:" prefix that a function put in its message gives the code.
int oraCode(std::string_view message) {
    if (message.substr(0, 4) != "ORA-") return 0;
    int code = 0;
    std::size_t i = 4;
    for (; i < message.size() && std::isdigit(static_cast<unsigned char>(message[i])); ++i)
        code = code * 10 + (message[i] - '0');
    return i > 4 && i < message.size() && message[i] == ':' ? code : 0;
}

rtl::DatabaseError make(std::string message, int code, std::string_view programComment) {
    return rtl::DatabaseError(withProgram(std::move(message), programComment), code);
}

} // namespace

std::string withProgram(std::string message, std::string_view programComment) {
    if (!programComment.empty()) {
        message += " in statement ";
        message += programComment;
    }
    return message;
}

rtl::DatabaseError oracleError(int extendedCode, std::string_view message, std::string_view sql,
                               std::string_view programComment) {
    std::string_view rest;
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        after(message, "UNIQUE constraint failed: ", rest);
        return make("ORA-00001: unique constraint (" + std::string(rest) + ") violated", 1, programComment);
    case SQLITE_CONSTRAINT_NOTNULL:
        after(message, "NOT NULL constraint failed: ", rest);
        return make("ORA-01400: cannot insert NULL into (" + quotedPath(rest) + ")", 1400, programComment);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        if (startsWithWords(sql, "DELETE"))
            return make("ORA-02292: integrity constraint violated - child record found", 2292,
                        programComment);
        return make("ORA-02291: integrity constraint violated - parent key not found", 2291, programComment);
    case SQLITE_CONSTRAINT_CHECK:
        after(message, "CHECK constraint failed: ", rest);
        return make("ORA-02290: check constraint (" + std::string(rest) + ") violated", 2290, programComment);
    default:
        break;
    }
    const int primary = extendedCode & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return make("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired", 54,
                    programComment);
    if (after(message, "no such table: ", rest))
        return make("ORA-00942: table or view does not exist (" + std::string(rest) + ")", 942,
                    programComment);
    if (after(message, "no such column: ", rest) || after(message, "no such function: ", rest))
        return make("ORA-00904: \"" + std::string(rest) + "\": invalid identifier", 904, programComment);
    if (message.find(" already exists") != std::string_view::npos &&
        (after(message, "table ", rest) || after(message, "index ", rest) || after(message, "view ", rest)))
        return make("ORA-00955: name is already used by an existing object", 955, programComment);
    return make(std::string(message), oraCode(message), programComment);
}

rtl::DatabaseError lastError(sqlite3* db, std::string_view sql, std::string_view programComment) {
    return oracleError(sqlite3_extended_errcode(db), sqlite3_errmsg(db), sql, programComment);
}

} // namespace db::engine
