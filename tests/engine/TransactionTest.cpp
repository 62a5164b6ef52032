// Autocommit, explicit transactions, COMMIT and ROLLBACK statements, as a second connection sees them.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Error.h"

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class Transactions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.ITEM (ID NUMBER(10) NOT NULL, CONSTRAINT PK_ITEM PRIMARY KEY (ID))"});
        other = open();
    }
    std::string seen() { return rows(*other, "SELECT ID FROM NOVRA.ITEM ORDER BY ID"); }
    std::unique_ptr<db::Connection> other;
};

TEST_F(Transactions, StatementsCommitByThemselvesOutsideATransaction) {
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)"});
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(seen(), "1");
    run(*other, {"INSERT INTO NOVRA.ITEM (ID) VALUES (2)"});
    EXPECT_EQ(rows("SELECT ID FROM NOVRA.ITEM ORDER BY ID"), "1;2");
}

TEST_F(Transactions, ExplicitTransactionShowsOnCommitAndUndoesOnRollback) {
    conn->startTransaction();
    EXPECT_TRUE(conn->inTransaction());
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)"});
    EXPECT_EQ(rows("SELECT ID FROM NOVRA.ITEM"), "1");
    EXPECT_EQ(seen(), "");
    conn->commit();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(seen(), "1");

    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (2)", "DELETE NOVRA.ITEM WHERE ID = 1"});
    conn->rollback();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(rows("SELECT ID FROM NOVRA.ITEM"), "1");
    EXPECT_EQ(seen(), "1");
}

TEST_F(Transactions, StartingTwiceIsAnErrorAndEndingNoneDoesNothing) {
    conn->commit();
    conn->rollback();
    conn->startTransaction();
    try {
        conn->startTransaction();
        FAIL() << "second start accepted";
    } catch (const rtl::DatabaseError& error) {
        EXPECT_STREQ(error.what(), "transaction already active");
    }
    EXPECT_TRUE(conn->inTransaction());
    conn->rollback();
}

TEST_F(Transactions, FailedStatementInsideATransactionUndoesOnlyItself) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)"});
    EXPECT_NE(errorOf(*conn, "INSERT INTO NOVRA.ITEM (ID) SELECT 2 FROM DUAL UNION ALL SELECT 1 FROM DUAL"),
              "no error");
    EXPECT_TRUE(conn->inTransaction());
    conn->commit();
    EXPECT_EQ(seen(), "1");
}

TEST_F(Transactions, CommitAndRollbackStatementsEndTheOpenWorkAndTheTransactionGoesOn) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)", "COMMIT"});
    EXPECT_EQ(seen(), "1");
    EXPECT_TRUE(conn->inTransaction());
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (2)", "ROLLBACK", "INSERT INTO NOVRA.ITEM (ID) VALUES (3)"});
    EXPECT_EQ(seen(), "1");
    conn->rollback();
    EXPECT_EQ(seen(), "1");
    run({"COMMIT", "ROLLBACK"}); // nothing open: nothing to do
}

TEST_F(Transactions, OtherConnectionWaitsForTheWriterAndThenFailsClearly) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)"});
    EXPECT_EQ(errorOf(*other, "INSERT INTO NOVRA.ITEM (ID) VALUES (2)"),
              "54: ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    conn->commit();
    run(*other, {"INSERT INTO NOVRA.ITEM (ID) VALUES (2)"});
    EXPECT_EQ(seen(), "1;2");
}

} // namespace
