// Helpers over the SQLite C interface: statements, case rules, value conversions.
#include "platform/data/sqlite/SqliteUtil.h"

#include "platform/data/sqlite/SqliteErrors.h"

#include <sqlite3.h>

#include <cctype>

namespace db::engine {

void StatementDeleter::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

StatementPtr prepare(sqlite3* db, std::string_view sql, std::string_view programComment) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw lastError(db, sql, programComment);
    }
    return StatementPtr(stmt);
}

void exec(sqlite3* db, std::string_view sql, std::string_view programComment) {
    while (!sql.empty()) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK) {
            sqlite3_finalize(raw);
            throw lastError(db, sql, programComment);
        }
        StatementPtr stmt(raw);
        const std::string_view current = sql.substr(0, static_cast<std::size_t>(tail - sql.data()));
        sql.remove_prefix(current.size());
        if (!stmt) continue; // blanks or a comment
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) throw lastError(db, current, programComment);
    }
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// Skips blanks, "-- ..." lines and "/* ... */" comments.
std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text.substr(i, 2) == "--") {
            const auto end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (text.substr(i, 2) == "/*") {
            const auto end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

bool startsWithWords(std::string_view text, std::string_view keywords) {
    std::size_t i = 0;
    while (!keywords.empty()) {
        const auto space = keywords.find(' ');
        const std::string_view word = keywords.substr(0, space);
        keywords = space == std::string_view::npos ? std::string_view() : keywords.substr(space + 1);
        i = skipBlanks(text, i);
        if (!equalsIgnoreCase(text.substr(i, word.size()), word)) return false;
        i += word.size();
        if (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
            return false;
    }
    return true;
}

int bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return sqlite3_bind_null(stmt, index);
    case Value::Kind::Integer:
        return sqlite3_bind_int64(stmt, index, value.asInteger());
    case Value::Kind::Real:
        return sqlite3_bind_double(stmt, index, value.asReal());
    case Value::Kind::Text: {
        const std::string_view text = value.textView();
        if (text.empty()) return sqlite3_bind_null(stmt, index);
        return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    case Value::Kind::Blob: {
        const Bytes& bytes = value.asBytes();
        if (bytes.empty()) return sqlite3_bind_null(stmt, index);
        return sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
    }
    return SQLITE_OK;
}

Value columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        if (size == 0) return Value();
        return Value(std::string(text, static_cast<std::size_t>(size)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        return Value(Bytes(data, data + size));
    }
    default:
        return Value();
    }
}

Value fromSqlite(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return Value(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        if (size == 0) return Value();
        return Value(std::string(text, static_cast<std::size_t>(size)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_value_blob(value));
        const int size = sqlite3_value_bytes(value);
        return Value(Bytes(data, data + size));
    }
    default:
        return Value();
    }
}

void setResult(sqlite3_context* context, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        sqlite3_result_null(context);
        break;
    case Value::Kind::Integer:
        sqlite3_result_int64(context, value.asInteger());
        break;
    case Value::Kind::Real:
        sqlite3_result_double(context, value.asReal());
        break;
    case Value::Kind::Text: {
        const std::string_view text = value.textView();
        if (text.empty())
            sqlite3_result_null(context);
        else
            sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Value::Kind::Blob: {
        const Bytes& bytes = value.asBytes();
        sqlite3_result_blob64(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace db::engine
