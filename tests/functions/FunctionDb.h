// An in-memory SQLite database with the Oracle functions registered, that evaluates expressions.
#pragma once

#include <span>
#include <string>

struct sqlite3;

namespace testing_functions {

// One row of a table of cases: `SELECT expr` and the result it must give, written as by eval.
struct SqlCase {
    const char* name;
    const char* expr;
    const char* expected;
};

class FunctionDb {
public:
    FunctionDb();
    ~FunctionDb();
    FunctionDb(const FunctionDb&) = delete;
    FunctionDb& operator=(const FunctionDb&) = delete;

    // The value of `SELECT expr`: NULL, an integer as digits, a real in shortest form (whole reals
    // with ".0"), text in single quotes, or "error: <message>".
    std::string eval(const std::string& expr);
    void exec(const std::string& sql);

    // Runs every case, naming the failing ones.
    void expectAll(std::span<const SqlCase> cases);

private:
    sqlite3* db_ = nullptr;
};

} // namespace testing_functions
