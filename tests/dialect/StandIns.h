// An in-memory SQLite database with simple stand-ins for the functions the printed SQL calls.
#pragma once

#include "platform/data/sqlite/dialect/Translation.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace dialect_test {

// Rows as text, each value written as SQLite's text form; null is "NULL".
using Rows = std::vector<std::vector<std::string>>;

class StandInDb {
public:
    StandInDb();
    ~StandInDb();
    StandInDb(const StandInDb&) = delete;
    StandInDb& operator=(const StandInDb&) = delete;

    // Registers a server routine stand-in that answers `value` (any number of arguments).
    void addRoutine(const std::string& name, int value);
    // Runs SQLite SQL (several statements allowed); fails the test on an error.
    void exec(const std::string& sql);
    // Translates an Oracle statement and runs it; for a query, returns its rows. Parameters are
    // bound by name from `params`.
    Rows run(const std::string& oracle, const std::vector<std::pair<std::string, std::string>>& params = {});
    // Compiles SQLite SQL without running it; returns SQLite's error text, empty when it compiles.
    std::string prepareError(const std::string& sql);
    // The declared type of each result column of a query.
    std::vector<std::string> declaredTypes(const std::string& sql);

    sqlite3* handle() const { return db_; }
    const db::TranslateContext& context() const { return context_; }

private:
    sqlite3* db_ = nullptr;
    db::TranslateContext context_;
    std::vector<std::string> routines_;
};

// The context the translation tests use: NOVRA*.PKG* names and a few functions are routines;
// PEDIDO and ENTIDADE resolve to NOVRA_VEN.
db::TranslateContext testContext();

} // namespace dialect_test
