// The test hook that fails one statement of a connection as the database would.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Error.h"

namespace {

using enginetest::EngineTest;

class FailureHook : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.T (ID NUMBER(10) NOT NULL, CONSTRAINT PK_T PRIMARY KEY (ID))"});
        addRoutine("NOVRA.PKG_TESTE.INSERE", [](db::RoutineCall& call) {
            call.connection.execute("INSERT INTO NOVRA.T (ID) VALUES (100)");
            return db::Value();
        });
    }
    // Runs the script in one transaction; gives the failing statement's index (0 when none failed)
    // with the error, and the rows stored.
    std::string script(const std::vector<std::string>& statements) {
        std::string outcome = "none";
        conn->startTransaction();
        for (std::size_t i = 0; i < statements.size(); ++i) {
            try {
                if (statements[i] == "COMMIT")
                    conn->commit();
                else
                    conn->execute(statements[i]);
            } catch (const rtl::DatabaseError& e) {
                outcome = std::to_string(i + 1) + " " + std::to_string(e.code()) + " " + e.what();
                conn->rollback();
                break;
            }
        }
        return outcome + " | " + rows(*open(), "SELECT ID FROM NOVRA.T ORDER BY ID");
    }
};

TEST_F(FailureHook, FailsTheChosenStatementOnceBeforeItChangesAnything) {
    const std::vector<std::string> save = {"INSERT INTO NOVRA.T (ID) VALUES (1)",
                                           "BEGIN NOVRA.PKG_TESTE.INSERE; END;",
                                           "UPDATE NOVRA.T SET ID = 2 WHERE ID = 1", "COMMIT"};
    struct Case {
        const char* name;
        int nth;
        const char* text;
        const char* outcome;
    };
    const Case cases[] = {
        {"the first", 1, "", "1 3113 ORA-03113: end-of-file on communication channel | "},
        {"a block; the routine's own statement is not counted", 2, "",
         "2 3113 ORA-03113: end-of-file on communication channel | "},
        {"the third", 3, "", "3 3113 ORA-03113: end-of-file on communication channel | "},
        {"the commit, which undoes the transaction", 4, "",
         "4 3113 ORA-03113: end-of-file on communication channel | "},
        {"past the end: nothing fails", 5, "", "none | 2;100"},
        {"by text, in any case", 0, "update novra.t",
         "3 3113 ORA-03113: end-of-file on communication channel | "},
        {"by a text no statement has", 0, "DELETE", "none | 2;100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run({"DELETE NOVRA.T"});
        if (c.nth > 0)
            conn->failStatement(c.nth);
        else
            conn->failStatementContaining(c.text);
        EXPECT_EQ(script(save), c.outcome);
        EXPECT_FALSE(conn->inTransaction());
        conn->clearStatementFailure();
        run({"DELETE NOVRA.T"});
        EXPECT_EQ(script(save), "none | 2;100") << "a retry stores everything";
    }
}

TEST_F(FailureHook, DisarmsAfterFiringAndCarriesTheGivenError) {
    conn->failStatement(1, "ORA-00001: unique constraint (NOVRA.T.ID) violated", 1);
    EXPECT_EQ(script({"INSERT INTO NOVRA.T (ID) VALUES (1)", "COMMIT"}),
              "1 1 ORA-00001: unique constraint (NOVRA.T.ID) violated | ");
    EXPECT_EQ(script({"INSERT INTO NOVRA.T (ID) VALUES (1)", "COMMIT"}), "none | 1");
    const int before = conn->statementsReceived();
    run({"SELECT 1 FROM DUAL", "BEGIN NOVRA.PKG_TESTE.INSERE; END;"});
    EXPECT_EQ(conn->statementsReceived(), before + 2);
    EXPECT_THROW(conn->failStatement(0), rtl::DatabaseError);
    EXPECT_THROW(conn->failStatementContaining(""), rtl::DatabaseError);
}

} // namespace
