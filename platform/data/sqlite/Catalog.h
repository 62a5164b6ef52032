// The engine's own catalog in the database file: sequences (ORV_SEQUENCE), the definitions of global
// temporary tables (ORV_TEMP_TABLE), and the table names that unqualified names resolve to.
#pragma once

#include "platform/data/sqlite/SqliteUtil.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace db::engine {

class Catalog {
public:
    // Creates the catalog tables when missing and this connection's twins of the temporary tables.
    explicit Catalog(sqlite3* db);

    void createSequence(const std::string& name, std::int64_t start, std::int64_t increment);
    void dropSequence(const std::string& name);
    bool sequenceExists(const std::string& name);
    // Advances the sequence and returns its new value; ORA-02289 when it does not exist.
    std::int64_t nextValue(const char* name);
    // Moves the sequence forward to `value` when a rollback took it back behind it.
    void restoreSequence(const std::string& name, std::int64_t value);

    // Runs the TEMP table text of a global temporary table and records it for every connection.
    void declareTempTable(const std::string& sql);
    // Creates the twins of temporary tables that other connections declared since; true when any.
    bool syncTempTables();
    // After a DROP: forgets temporary tables that this connection no longer has.
    void forgetDroppedTempTables();

    // "SCHEMA.NAME" of an unqualified table or view name: the user's own schema first, else the one
    // schema that has it; empty when none or several do.
    std::string resolveTable(const std::string& name, const std::string& user);
    // Declared type of a column of "SCHEMA.TABLE" (the table in any case), empty when there is no such
    // column. The column is matched as Oracle matches names: spelled as declared, so a quoted "Nome"
    // is not the column NOME although SQLite would read it so.
    std::string columnType(const std::string& table, const std::string& column);
    void schemaChanged() {
        tables_.clear();
        columns_.clear();
    }

private:
    std::vector<std::string> tempTables();
    void loadTables();

    sqlite3* db_;
    StatementPtr next_;
    std::map<std::string, std::vector<std::string>> tables_;            // unqualified name -> qualified names
    std::map<std::string, std::map<std::string, std::string>> columns_; // table -> column -> type
};

} // namespace db::engine
