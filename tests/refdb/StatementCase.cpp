// The body of the statement cases.
#include "tests/refdb/StatementCase.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "refdb/ResultText.h"
#include "tests/refdb/DemoDatabase.h"
#include "tests/refdb/RowsMatch.h"

#include <gtest/gtest.h>

namespace refdb::testing {

void runStatementCase(const StatementCase& c) {
    DemoDatabase demo(c.user);
    auto& connection = *demo.connection;
    for (const auto& statement : c.setup)
        connection.execute(statement);
    auto params = c.params;
    if (c.fails) {
        EXPECT_THROW(connection.execute(c.sql, params), rtl::DatabaseError);
        return;
    }
    const auto result = connection.execute(c.sql, params);
    const auto shown = c.check.empty() ? result : connection.execute(c.check);
    EXPECT_TRUE(rowsMatch(resultText(shown), c.expected));
}

db::Value date(int y, int m, int d) {
    return db::Value(rtl::encodeDate(y, m, d));
}

} // namespace refdb::testing
