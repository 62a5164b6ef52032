// A statement as the system writes it, with its parameters and the rows it gives on a fresh demo
// database; the one body that runs every such case.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <ostream>
#include <string>
#include <vector>

namespace refdb::testing {

struct StatementCase {
    const char* name;
    std::string sql;
    db::Params params = {};
    // The result text of `sql`, or of `check` when one is given (a cell "*" is any value but null).
    std::string expected = {};
    std::vector<std::string> setup = {};
    std::string check = {};
    std::string user = "NOVRA";
    bool fails = false;
};

inline void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the case on its own demo database of the case's user, after its setup statements.
void runStatementCase(const StatementCase& c);

db::Value date(int y, int m, int d);

} // namespace refdb::testing
