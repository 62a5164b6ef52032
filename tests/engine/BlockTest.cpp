// Anonymous blocks: routine calls, DML, FOR loops, COMMIT, output parameters, undo as a whole.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <stdexcept>

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class Blocks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.ITEM (ID NUMBER(10) NOT NULL, QTD NUMBER(10), CONSTRAINT PK_ITEM PRIMARY "
             "KEY (ID))",
             "CREATE TABLE NOVRA.ORIGEM (ID NUMBER(10) NOT NULL, QTD NUMBER(10), "
             "CONSTRAINT PK_ORIGEM PRIMARY KEY (ID))",
             "CREATE TABLE NOVRA.CONTADOR (ID NUMBER(1) NOT NULL, N NUMBER(10), "
             "CONSTRAINT PK_CONTADOR PRIMARY KEY (ID))",
             "INSERT INTO NOVRA.ORIGEM (ID, QTD) VALUES (1, 5)",
             "INSERT INTO NOVRA.ORIGEM (ID, QTD) VALUES (2, 7)",
             "INSERT INTO NOVRA.CONTADOR (ID, N) VALUES (1, 0)"});
        addRoutine(
            "NOVRA.PKG_TESTE.INSERE",
            [](db::RoutineCall& call) {
                db::Params params{{"ID", call.args.at(0)}};
                call.connection.execute("INSERT INTO NOVRA.ITEM (ID) VALUES (:ID)", params);
                return db::Value();
            },
            1, 1);
        addRoutine(
            "NOVRA.PKG_TESTE.DOBRO",
            [](db::RoutineCall& call) {
                call.args.at(1) = call.args.at(0).asInteger() * 2;
                return db::Value();
            },
            2, 2);
        addRoutine("NOVRA.PKG_TESTE.VALOR", [](db::RoutineCall&) { return db::Value(42); });
        addRoutine(
            "NOVRA.PKG_TESTE.CONTA",
            [](db::RoutineCall& call) {
                call.connection.execute("UPDATE NOVRA.CONTADOR SET N = N + 1 WHERE ID = 1");
                return db::Value();
            },
            0, 0, true);
        addRoutine("NOVRA.PKG_TESTE.FALHA", [](db::RoutineCall&) -> db::Value {
            throw rtl::DatabaseError("ORA-20001: falhou", 20001);
        });
    }
    std::string items() { return rows("SELECT ID, QTD FROM NOVRA.ITEM ORDER BY ID"); }
    std::string counter(db::Connection& connection) {
        return rows(connection, "SELECT N FROM NOVRA.CONTADOR WHERE ID = 1");
    }
};

struct BlockCase {
    const char* name;
    const char* block;
    db::Params params;
    const char* error;       // "no error", or "code: message"
    const char* items;       // rows of NOVRA.ITEM afterwards
    const char* output = ""; // value of the output parameter R afterwards
};

TEST_F(Blocks, StepsRunInOrderAndAFailingBlockIsUndoneAsAWhole) {
    const db::Param out{"R", db::Value(), true};
    const BlockCase cases[] = {
        {"call and DML",
         "BEGIN NOVRA.PKG_TESTE.INSERE(:A); INSERT INTO NOVRA.ITEM (ID, QTD) VALUES (:B, 1); END;",
         {{"A", 1}, {"B", 2}},
         "no error",
         "1|~;2|1"},
        {"FOR loop binds the row and the params",
         "BEGIN FOR r IN (SELECT ID, QTD FROM NOVRA.ORIGEM ORDER BY ID) LOOP "
         "INSERT INTO NOVRA.ITEM (ID, QTD) VALUES (r.ID + :BASE, r.QTD); END LOOP; END;",
         {{"BASE", 10}},
         "no error",
         "11|5;12|7"},
        {"nested FOR loops",
         "BEGIN FOR r IN (SELECT ID FROM NOVRA.ORIGEM) LOOP FOR s IN (SELECT QTD FROM NOVRA.ORIGEM "
         "WHERE ID = r.ID) LOOP INSERT INTO NOVRA.ITEM (ID, QTD) VALUES (r.ID, s.QTD * 2); END LOOP; END "
         "LOOP; END;",
         {},
         "no error",
         "1|10;2|14"},
        {"routine writes an output parameter",
         "BEGIN NOVRA.PKG_TESTE.DOBRO(:N, :R); END;",
         {{"N", 21}, out},
         "no error",
         "",
         "42"},
        {"assignment of a function", "BEGIN :R := NOVRA.PKG_TESTE.VALOR; END;", {out}, "no error", "", "42"},
        {"input parameter is not written",
         "BEGIN NOVRA.PKG_TESTE.DOBRO(:N, :R); END;",
         {{"N", 21}, {"R", 5}},
         "no error",
         "",
         "5"},
        {"failing DML undoes the whole block",
         "BEGIN INSERT INTO NOVRA.ITEM (ID) VALUES (1); NOVRA.PKG_TESTE.INSERE(2); "
         "INSERT INTO NOVRA.ITEM (ID) VALUES (1); END;",
         {},
         "1: ORA-00001: unique constraint (NOVRA.ITEM.ID) violated",
         ""},
        {"undone back to the last COMMIT",
         "BEGIN INSERT INTO NOVRA.ITEM (ID) VALUES (1); COMMIT; INSERT INTO NOVRA.ITEM (ID) VALUES (2); "
         "INSERT INTO NOVRA.ITEM (ID) VALUES (2); END;",
         {},
         "1: ORA-00001: unique constraint (NOVRA.ITEM.ID) violated",
         "1|~"},
        {"routine error passes through and undoes the block",
         "BEGIN INSERT INTO NOVRA.ITEM (ID) VALUES (1); NOVRA.PKG_TESTE.FALHA; END;",
         {},
         "20001: ORA-20001: falhou",
         ""},
        {"assignment needs its parameter",
         "BEGIN :R := NOVRA.PKG_TESTE.VALOR; END;",
         {},
         "1008: ORA-01008: not all variables bound (:R)",
         ""},
    };
    for (const auto& c : cases) {
        run({"DELETE NOVRA.ITEM"});
        db::Params params = c.params;
        std::string error = "no error";
        try {
            conn->execute(c.block, params);
        } catch (const rtl::DatabaseError& e) {
            error = std::to_string(e.code()) + ": " + e.what();
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(items(), c.items) << c.name;
        EXPECT_EQ(rows(*open(), "SELECT ID, QTD FROM NOVRA.ITEM ORDER BY ID"), c.items)
            << c.name << " (committed)";
        const auto r =
            std::find_if(params.begin(), params.end(), [](const db::Param& p) { return p.name == "R"; });
        if (r != params.end()) {
            EXPECT_EQ(r->value.isNull() ? "~" : r->value.asText(), c.output) << c.name;
        }
        EXPECT_FALSE(conn->inTransaction()) << c.name;
    }
}

TEST_F(Blocks, BlockJoinsTheCallersTransactionAndItsCommitEndsIt) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)", "BEGIN NOVRA.PKG_TESTE.INSERE(2); END;"});
    conn->rollback();
    EXPECT_EQ(items(), "");

    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)", "BEGIN NOVRA.PKG_TESTE.INSERE(2); COMMIT; END;",
         "INSERT INTO NOVRA.ITEM (ID) VALUES (3)"});
    EXPECT_TRUE(conn->inTransaction());
    conn->rollback();
    EXPECT_EQ(items(), "1|~;2|~");
}

TEST_F(Blocks, AutonomousRoutineKeepsItsWritesWhenTheCallerRollsBack) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)", "BEGIN NOVRA.PKG_TESTE.CONTA; END;"});
    conn->rollback();
    EXPECT_EQ(items(), "");
    EXPECT_EQ(counter(*conn), "1");
    EXPECT_EQ(counter(*open()), "1");

    // In a block that fails after it, and in a statement that fails after it.
    EXPECT_EQ(errorOf(*conn, "BEGIN NOVRA.PKG_TESTE.CONTA; INSERT INTO NOVRA.ITEM (ID) VALUES (1); "
                             "NOVRA.PKG_TESTE.FALHA; END;"),
              "20001: ORA-20001: falhou");
    EXPECT_EQ(errorOf(*conn, "SELECT NOVRA.PKG_TESTE.CONTA, NOVRA.PKG_TESTE.FALHA FROM DUAL"),
              "20001: ORA-20001: falhou");
    EXPECT_EQ(items(), "");
    EXPECT_EQ(counter(*open()), "3");

    // A plain routine's writes go with the caller.
    server->addRoutine({"NOVRA.PKG_TESTE.CONTA",
                        [](db::RoutineCall& call) {
                            call.connection.execute("UPDATE NOVRA.CONTADOR SET N = N + 1 WHERE ID = 1");
                            return db::Value();
                        },
                        false, 0, 0});
    conn->startTransaction();
    run({"BEGIN NOVRA.PKG_TESTE.CONTA; END;"});
    conn->rollback();
    EXPECT_EQ(counter(*conn), "3");
}

TEST_F(Blocks, RoutineWritesUndoWithTheStatementThatFails) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.ITEM (ID) VALUES (1)"});
    EXPECT_EQ(errorOf(*conn, "SELECT NOVRA.PKG_TESTE.INSERE(5), NOVRA.PKG_TESTE.FALHA FROM DUAL"),
              "20001: ORA-20001: falhou");
    EXPECT_TRUE(conn->inTransaction());
    conn->commit();
    EXPECT_EQ(items(), "1|~");
}

struct Custom : std::runtime_error {
    Custom() : std::runtime_error("custom failure") {}
};

TEST_F(Blocks, RoutineExceptionsReachTheCallerUnchanged) {
    addRoutine("NOVRA.PKG_TESTE.ABORTA", [](db::RoutineCall&) -> db::Value { rtl::abort(); });
    addRoutine("NOVRA.PKG_TESTE.OUTRA", [](db::RoutineCall&) -> db::Value { throw Custom(); });
    for (const char* statement :
         {"BEGIN NOVRA.PKG_TESTE.ABORTA; END;", "SELECT NOVRA.PKG_TESTE.ABORTA FROM DUAL",
          "SELECT ID FROM NOVRA.ORIGEM WHERE ID = NOVRA.PKG_TESTE.ABORTA"}) {
        EXPECT_THROW(conn->execute(statement), rtl::Abort) << statement;
    }
    EXPECT_THROW(conn->execute("BEGIN NOVRA.PKG_TESTE.OUTRA; END;"), Custom);
    // The connection works on afterwards, with nothing left open.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.ORIGEM"), "2");
}

TEST_F(Blocks, RoutineCallsCheckTheirArguments) {
    EXPECT_EQ(errorOf(*conn, "BEGIN NOVRA.PKG_TESTE.INSERE(1, 2); END;"),
              "6550: PLS-00306: wrong number or types of arguments in call to 'NOVRA.PKG_TESTE.INSERE'");
}

TEST_F(Blocks, ReplacedRoutineAnswersUntilTheGuardEnds) {
    {
        db::RoutineOverride replaced(
            *server, {"novra.pkg_teste.valor", [](db::RoutineCall&) { return db::Value(7); }, false, 0, 0});
        EXPECT_EQ(rows("SELECT NOVRA.PKG_TESTE.VALOR FROM DUAL"), "7");
    }
    EXPECT_EQ(rows("SELECT NOVRA.PKG_TESTE.VALOR FROM DUAL"), "42");
}

} // namespace
