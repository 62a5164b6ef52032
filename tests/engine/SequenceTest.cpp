// Sequences: NEXTVAL, CURRVAL per connection, their errors, and values that no rollback gives back.
#include "tests/engine/EngineTest.h"

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class Sequences : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE SEQUENCE NOVRA.SQ_PEDIDO START WITH 100 INCREMENT BY 10",
             "CREATE TABLE NOVRA.PEDIDO (ID NUMBER(10) NOT NULL, CONSTRAINT PK_PEDIDO PRIMARY KEY (ID))"});
    }
};

TEST_F(Sequences, NextvalAdvancesAndCurrvalRepeatsTheLastOne) {
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"), "100");
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.CURRVAL FROM DUAL"), "100");
    run({"INSERT INTO NOVRA.PEDIDO (ID) VALUES (NOVRA.SQ_PEDIDO.NEXTVAL)"});
    EXPECT_EQ(rows("SELECT ID FROM NOVRA.PEDIDO"), "110");
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.CURRVAL FROM DUAL"), "110");

    // CURRVAL belongs to the connection that drew the value; the sequence itself is shared.
    auto other = open();
    EXPECT_EQ(errorOf(*other, "SELECT NOVRA.SQ_PEDIDO.CURRVAL FROM DUAL"),
              "8002: ORA-08002: sequence NOVRA.SQ_PEDIDO.CURRVAL is not yet defined in this session");
    EXPECT_EQ(rows(*other, "SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"), "120");
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.CURRVAL FROM DUAL"), "110");
}

TEST_F(Sequences, ErrorsNameTheSequence) {
    EXPECT_EQ(errorOf(*conn, "SELECT NOVRA.SQ_NADA.NEXTVAL FROM DUAL"),
              "2289: ORA-02289: sequence does not exist (NOVRA.SQ_NADA)");
    EXPECT_EQ(errorOf(*conn, "SELECT NOVRA.SQ_NADA.CURRVAL FROM DUAL"),
              "2289: ORA-02289: sequence does not exist (NOVRA.SQ_NADA)");
    EXPECT_EQ(errorOf(*conn, "CREATE SEQUENCE NOVRA.SQ_PEDIDO"),
              "955: ORA-00955: name is already used by an existing object");
    run({"DROP SEQUENCE NOVRA.SQ_PEDIDO"});
    EXPECT_EQ(errorOf(*conn, "SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"),
              "2289: ORA-02289: sequence does not exist (NOVRA.SQ_PEDIDO)");
    EXPECT_EQ(errorOf(*conn, "DROP SEQUENCE NOVRA.SQ_PEDIDO"),
              "2289: ORA-02289: sequence does not exist (NOVRA.SQ_PEDIDO)");
}

TEST_F(Sequences, RollbackAndFailuresDoNotGiveValuesBack) {
    conn->startTransaction();
    run({"INSERT INTO NOVRA.PEDIDO (ID) VALUES (NOVRA.SQ_PEDIDO.NEXTVAL)"});
    conn->rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.PEDIDO"), "0");
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"), "110");

    // A failing insert draws its value all the same (the second one collides with the first).
    run({"INSERT INTO NOVRA.PEDIDO (ID) VALUES (130)"});
    EXPECT_NE(errorOf(*conn, "INSERT INTO NOVRA.PEDIDO (ID) VALUES (NOVRA.SQ_PEDIDO.NEXTVAL + 10)"),
              "no error");
    EXPECT_EQ(rows("SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"), "130");

    // A failing block too.
    EXPECT_NE(errorOf(*conn, "BEGIN INSERT INTO NOVRA.PEDIDO (ID) VALUES (NOVRA.SQ_PEDIDO.NEXTVAL); "
                             "INSERT INTO NOVRA.PEDIDO (ID) VALUES (130); END;"),
              "no error");
    EXPECT_EQ(rows("SELECT ID FROM NOVRA.PEDIDO"), "130");
    EXPECT_EQ(rows(*open(), "SELECT NOVRA.SQ_PEDIDO.NEXTVAL FROM DUAL"), "150");
}

} // namespace
