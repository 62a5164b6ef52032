// Reading the database file's schema for orvalis-db: names are bound, never pasted into a statement.
#include "refdb/ToolCatalog.h"

#include "platform/rtl/Error.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace refdb {

namespace {

std::string catalogUpper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct CatalogStatement {
    explicit CatalogStatement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw rtl::Error(std::string("cannot read the schema: ") + sqlite3_errmsg(db));
    }
    ~CatalogStatement() { sqlite3_finalize(stmt); }
    CatalogStatement(const CatalogStatement&) = delete;
    CatalogStatement& operator=(const CatalogStatement&) = delete;

    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    bool step() {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw rtl::Error(std::string("cannot read the schema: ") + sqlite3_errmsg(db));
        return rc == SQLITE_ROW;
    }
    std::string text(int column) const {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return value != nullptr ? value : "";
    }

    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

db::Result catalogResult(std::initializer_list<const char*> names) {
    db::Result result;
    result.isQuery = true;
    for (const char* name : names)
        result.columns.push_back({name, "VARCHAR2(128)", db::ColumnType::Text, 0, 0, 128, {}, {}});
    return result;
}

// The schema's tables and views, the connection's temporary tables among them: the engine keeps a
// schema's objects as "SCHEMA.NAME" and its own bookkeeping under names without a dot.
constexpr const char* kCatalogObjects =
    "SELECT name, CASE type WHEN 'view' THEN 'VIEW' ELSE 'TABLE' END FROM main.sqlite_schema "
    "WHERE type IN ('table', 'view') AND instr(name, '.') > 0 "
    "UNION ALL SELECT name, 'TEMPORARY' FROM temp.sqlite_schema WHERE type = 'table' AND instr(name, '.') > "
    "0 "
    "ORDER BY 1";

} // namespace

db::Result catalogTables(db::Connection& connection, const std::string& schema) {
    db::Result result = catalogResult({"TABLE_NAME", "TYPE"});
    const std::string prefix = catalogUpper(schema) + ".";
    CatalogStatement objects(connection.nativeHandle(), kCatalogObjects);
    while (objects.step()) {
        const std::string name = objects.text(0);
        if (!schema.empty() && !catalogUpper(name).starts_with(prefix)) continue;
        result.rows.push_back({db::Value(name), db::Value(objects.text(1))});
    }
    return result;
}

db::Result catalogColumns(db::Connection& connection, const std::string& table) {
    const std::string wanted = catalogUpper(table);
    const bool qualified = wanted.find('.') != std::string::npos;
    std::vector<std::string> matches;
    CatalogStatement objects(connection.nativeHandle(), kCatalogObjects);
    while (objects.step()) {
        const std::string original(objects.text(0));
        const std::string name = catalogUpper(original);
        const auto dot = std::find(name.begin(), name.end(), '.');
        const std::string bare = dot == name.end() ? name : std::string(dot + 1, name.end());
        if ((qualified ? name : bare) == wanted &&
            std::find(matches.begin(), matches.end(), original) == matches.end())
            matches.push_back(original);
    }
    if (matches.empty()) throw rtl::Error("the database has no table or view " + table);
    if (matches.size() > 1)
        throw rtl::Error(table + " is in several schemas (" + matches.front() + ", " + matches[1] +
                         "...): name it as SCHEMA.TABLE");
    db::Result result = catalogResult({"COLUMN_NAME", "DATA_TYPE", "NULLABLE"});
    CatalogStatement columns(connection.nativeHandle(),
                             "SELECT name, type, \"notnull\" FROM pragma_table_xinfo(?1) WHERE hidden = 0 "
                             "ORDER BY cid");
    columns.bind(1, matches.front());
    while (columns.step())
        result.rows.push_back({db::Value(catalogUpper(columns.text(0))), db::Value(columns.text(1)),
                               db::Value(columns.text(2) == "0" ? "Y" : "N")});
    return result;
}

} // namespace refdb
