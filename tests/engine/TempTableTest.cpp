// Global temporary tables: one definition in the file, rows private to each connection.
#include "tests/engine/EngineTest.h"

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

const char* const kClausulaIn = "CREATE GLOBAL TEMPORARY TABLE NOVRA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, "
                                "NUMERO NUMBER, CARACTER VARCHAR2(4000)) ON COMMIT PRESERVE ROWS";

TEST_F(EngineTest, TemporaryTableRowsArePrivateToEachConnection) {
    auto opened = open(); // before the table was declared
    run({kClausulaIn, "INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)"});
    auto later = open(); // after
    EXPECT_EQ(rows("SELECT CHAVE, NUMERO FROM NOVRA.CLAUSULA_IN"), "1|10");
    EXPECT_EQ(rows(*later, "SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN"), "0");
    EXPECT_EQ(rows(*opened, "SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN"), "0");

    run(*later, {"INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 20)"});
    run(*opened, {"INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (2, 'X')"});
    run({"DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = 1"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN"), "0");
    EXPECT_EQ(rows(*later, "SELECT CHAVE, NUMERO FROM NOVRA.CLAUSULA_IN"), "1|20");
    EXPECT_EQ(rows(*opened, "SELECT CHAVE, CARACTER FROM NOVRA.CLAUSULA_IN"), "2|X");

    // The unqualified name reaches the same private table.
    EXPECT_EQ(rows(*later, "SELECT NUMERO FROM CLAUSULA_IN WHERE CHAVE = 1"), "20");
}

TEST_F(EngineTest, TemporaryTableIsDeclaredOnceAndRowsEndWithTheConnection) {
    run({kClausulaIn});
    EXPECT_EQ(errorOf(*open(), kClausulaIn), "955: ORA-00955: name is already used by an existing object");
    run({"INSERT INTO NOVRA.CLAUSULA_IN (CHAVE) VALUES (5)"});
    conn = open();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN"), "0");
}

} // namespace
