// The test database for the Oracle functions.
#include "FunctionDb.h"

#include "platform/data/sqlite/functions/OracleFunctions.h"
#include "platform/rtl/Decimal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace testing_functions {

FunctionDb::FunctionDb() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
        throw std::runtime_error("cannot open a memory database");
    db::registerOracleFunctions(db_);
}

FunctionDb::~FunctionDb() {
    sqlite3_close(db_);
}

void FunctionDb::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

std::string FunctionDb::eval(const std::string& expr) {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "SELECT " + expr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return std::string("error: ") + sqlite3_errmsg(db_);
    std::string out;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL:
            out = "NULL";
            break;
        case SQLITE_INTEGER:
            out = std::to_string(sqlite3_column_int64(stmt, 0));
            break;
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(stmt, 0);
            out = rtl::shortestDecimal(v);
            if (out.find('.') == std::string::npos) out += ".0";
            break;
        }
        default:
            out = "'" +
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))) +
                  "'";
        }
    } else {
        out = std::string("error: ") + sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return out;
}

void FunctionDb::expectAll(std::span<const SqlCase> cases) {
    for (const SqlCase& c : cases)
        EXPECT_EQ(eval(c.expr), c.expected) << c.name << ": SELECT " << c.expr;
}

} // namespace testing_functions
