// Sequences, temporary-table definitions and table-name resolution kept in ORV_ tables.
#include "platform/data/sqlite/Catalog.h"

#include "platform/data/sqlite/SqliteErrors.h"

#include <sqlite3.h>

#include <algorithm>

namespace db::engine {
namespace {

// Keeps sequences and temporary-table definitions in two ordinary tables of the database file, so
// that connections to the file share them, and caches in memory how unqualified names and column
// types resolve. The constructor makes the two tables first, because syncing temporary tables
// reads one of them. SQLite's TEMP tables belong to a single connection, so declaring one also
// stores its DDL, which other connections replay to build their own twin. The name cache refills
// when a lookup misses, while the column cache is emptied only by schemaChanged().
const char* const kCatalog = "CREATE TABLE IF NOT EXISTS ORV_SEQUENCE (NAME TEXT PRIMARY KEY, "
                             "LAST_VALUE INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL);"
                             "CREATE TABLE IF NOT EXISTS ORV_TEMP_TABLE (NAME TEXT PRIMARY KEY, "
                             "DDL TEXT NOT NULL);";

rtl::DatabaseError noSequence(std::string_view name) {
    return rtl::DatabaseError("ORA-02289: sequence does not exist (" + std::string(name) + ")", 2289);
}

rtl::DatabaseError nameInUse() {
    return rtl::DatabaseError("ORA-00955: name is already used by an existing object", 955);
}

// Binds without copying, so the text must stay alive and unchanged until the statement has been
// stepped for the last time.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Steps a statement that returns no rows; false on a constraint failure, other failures raise.
bool stepDone(sqlite3* db, sqlite3_stmt* stmt, std::string_view sql) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    // The low byte of an extended result code is the primary code: a primary key violation is
    // 1555, and 1555 & 0xff is 19, SQLITE_CONSTRAINT.
    if ((rc & 0xff) == SQLITE_CONSTRAINT) return false;
    throw lastError(db, sql, {});
}

} // namespace

Catalog::Catalog(sqlite3* db) : db_(db) {
    auto count = prepare(db_, "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                              "('ORV_SEQUENCE', 'ORV_TEMP_TABLE')");
    sqlite3_step(count.get());
    // Finding fewer than two tables runs both CREATEs, and IF NOT EXISTS passes over the one
    // already there. With both present no DDL runs when a connection opens.
    if (sqlite3_column_int(count.get(), 0) != 2) exec(db_, kCatalog);
    syncTempTables();
}

void Catalog::createSequence(const std::string& name, std::int64_t start, std::int64_t increment) {
    static const char* sql = "INSERT INTO ORV_SEQUENCE (NAME, LAST_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)";
    auto stmt = prepare(db_, sql);
    bindText(stmt.get(), 1, name);
    // Stores the value one step before the start, since nextValue adds the increment before it
    // returns. A start of 100 with increment 10 stores 90, and the first value handed out is 100.
    sqlite3_bind_int64(stmt.get(), 2, start - increment);
    sqlite3_bind_int64(stmt.get(), 3, increment);
    if (!stepDone(db_, stmt.get(), sql)) throw nameInUse();
}

void Catalog::dropSequence(const std::string& name) {
    static const char* sql = "DELETE FROM ORV_SEQUENCE WHERE NAME = ?1";
    auto stmt = prepare(db_, sql);
    bindText(stmt.get(), 1, name);
    stepDone(db_, stmt.get(), sql);
    // A DELETE that matches nothing still succeeds, so the change count is what tells that the
    // sequence was missing.
    if (sqlite3_changes(db_) == 0) throw noSequence(name);
}

bool Catalog::sequenceExists(const std::string& name) {
    auto stmt = prepare(db_, "SELECT 1 FROM ORV_SEQUENCE WHERE NAME = ?1");
    bindText(stmt.get(), 1, name);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

std::int64_t Catalog::nextValue(const char* name) {
    static const char* sql =
        "UPDATE ORV_SEQUENCE SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1 RETURNING LAST_VALUE";
    // Prepared on first use and kept, so later calls only bind and step it.
    if (!next_) next_ = prepare(db_, sql);
    sqlite3_stmt* stmt = next_.get();
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    const std::int64_t value = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    // The value has been read by now. Resetting ends the statement, which would otherwise stay
    // active after its RETURNING row, and clearing the bindings drops the uncopied pointer to the
    // caller's name.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_ROW) return value;
    // Finishing without a row means the UPDATE matched no sequence of that name.
    if (rc == SQLITE_DONE) throw noSequence(name);
    throw lastError(db_, sql, {});
}

void Catalog::restoreSequence(const std::string& name, std::int64_t value) {
    // Multiplying by the increment makes "forward" follow the sequence's direction. With
    // LAST_VALUE 10 and increment -1, a value of 7 gives -3 * -1 = 3 and is stored, while 12 gives
    // -2 and is ignored. An unknown name changes nothing and raises nothing.
    static const char* sql = "UPDATE ORV_SEQUENCE SET LAST_VALUE = ?2 "
                             "WHERE NAME = ?1 AND (?2 - LAST_VALUE) * INCREMENT_BY > 0";
    auto stmt = prepare(db_, sql);
    bindText(stmt.get(), 1, name);
    sqlite3_bind_int64(stmt.get(), 2, value);
    stepDone(db_, stmt.get(), sql);
}

std::vector<std::string> Catalog::tempTables() {
    std::vector<std::string> names;
    auto stmt = prepare(db_, "SELECT name FROM temp.sqlite_schema WHERE type = 'table'");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    return names;
}

void Catalog::declareTempTable(const std::string& sql) {
    // The new table's name is found by comparing the TEMP tables before and after the DDL runs,
    // which spares parsing the text.
    auto before = tempTables();
    exec(db_, sql);
    std::string name;
    for (auto& table : tempTables())
        if (std::find(before.begin(), before.end(), table) == before.end()) name = table;
    if (name.empty()) throw nameInUse(); // the connection has the table already
    static const char* insert = "INSERT INTO ORV_TEMP_TABLE (NAME, DDL) VALUES (?1, ?2)";
    auto stmt = prepare(db_, insert);
    bindText(stmt.get(), 1, name);
    bindText(stmt.get(), 2, sql);
    if (!stepDone(db_, stmt.get(), insert)) throw nameInUse();
    tables_.clear();
}

bool Catalog::syncTempTables() {
    const auto present = tempTables();
    std::vector<std::string> missing;
    auto stmt = prepare(db_, "SELECT NAME, DDL FROM ORV_TEMP_TABLE ORDER BY NAME");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        if (std::find(present.begin(), present.end(), name) == present.end())
            missing.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
    }
    // The DDL texts were collected first so that the read of the catalog is finished before the
    // schema changes.
    stmt.reset();
    for (const auto& ddl : missing)
        exec(db_, ddl);
    if (!missing.empty()) tables_.clear();
    return !missing.empty();
}

void Catalog::forgetDroppedTempTables() {
    // Only this connection's TEMP tables are consulted, so a definition whose twin was not created
    // here yet counts as dropped. The twins must be in step before this runs.
    exec(db_, "DELETE FROM ORV_TEMP_TABLE WHERE NAME NOT IN "
              "(SELECT name FROM temp.sqlite_schema WHERE type = 'table')");
}

void Catalog::loadTables() {
    tables_.clear();
    auto stmt = prepare(db_, "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') UNION "
                             "SELECT name FROM temp.sqlite_schema WHERE type IN ('table', 'view')");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        const std::string qualified = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        // Table names hold the schema as literal text, so "NOVRA_VEN.T" is filed under "T". Names
        // without a dot, such as the catalog's own tables, are left out and never resolve.
        const auto dot = qualified.rfind('.');
        if (dot != std::string::npos) tables_[upperAscii(qualified.substr(dot + 1))].push_back(qualified);
    }
}

std::string Catalog::resolveTable(const std::string& name, const std::string& user) {
    const std::string key = upperAscii(name);
    auto found = tables_.find(key);
    if (found == tables_.end()) {
        loadTables(); // the schema may have grown since the names were read
        found = tables_.find(key);
        if (found == tables_.end()) return {};
    }
    const std::string own = user + "." + key;
    // With A.T and B.T present, user A gets A.T, while user C gets an empty string because the
    // choice is ambiguous.
    for (const auto& qualified : found->second)
        if (equalsIgnoreCase(qualified, own)) return qualified;
    return found->second.size() == 1 ? found->second.front() : std::string();
}

std::string Catalog::columnType(const std::string& table, const std::string& column) {
    const std::string key = upperAscii(table);
    auto found = columns_.find(key);
    if (found == columns_.end()) {
        std::map<std::string, std::string> types;
        std::string sql = "SELECT name, type FROM pragma_table_info(?1)";
        auto stmt = prepare(db_, sql.c_str());
        sqlite3_bind_text(stmt.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
            types[name ? name : ""] = type ? type : "";
        }
        // A table without any columns found is cached as an empty map too, so it keeps answering
        // empty until schemaChanged().
        found = columns_.emplace(key, std::move(types)).first;
    }
    const auto col = found->second.find(column);
    return col == found->second.end() ? std::string() : col->second;
}

} // namespace db::engine
