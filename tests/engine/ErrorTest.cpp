// Oracle-style texts and codes of the engine's errors, and the secret of SET ROLE kept out of them.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Error.h"

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class Errors : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.PAI (ID NUMBER(10) NOT NULL, CONSTRAINT PK_PAI PRIMARY KEY (ID))",
             "CREATE TABLE NOVRA.FILHO (ID NUMBER(10) NOT NULL, ID_PAI NUMBER(10) NOT NULL, QTD NUMBER(10), "
             "CONSTRAINT PK_FILHO PRIMARY KEY (ID), CONSTRAINT CK_FILHO_QTD CHECK (QTD > 0), "
             "CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES NOVRA.PAI (ID))",
             "INSERT INTO NOVRA.PAI (ID) VALUES (1)", "INSERT INTO NOVRA.FILHO (ID, ID_PAI) VALUES (1, 1)"});
    }
};

TEST_F(Errors, SqliteFailuresReadAsOracleErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO NOVRA.PAI (ID) VALUES (1)", "1: ORA-00001: unique constraint (NOVRA.PAI.ID) violated"},
        {"INSERT INTO NOVRA.FILHO (ID) VALUES (2)",
         "1400: ORA-01400: cannot insert NULL into (\"NOVRA\".\"FILHO\".\"ID_PAI\")"},
        {"UPDATE NOVRA.FILHO SET ID_PAI = NULL",
         "1400: ORA-01400: cannot insert NULL into (\"NOVRA\".\"FILHO\".\"ID_PAI\")"},
        {"INSERT INTO NOVRA.FILHO (ID, ID_PAI) VALUES (2, 9)",
         "2291: ORA-02291: integrity constraint violated - parent key not found"},
        {"DELETE NOVRA.PAI WHERE ID = 1",
         "2292: ORA-02292: integrity constraint violated - child record found"},
        {"UPDATE NOVRA.FILHO SET QTD = 0", "2290: ORA-02290: check constraint (CK_FILHO_QTD) violated"},
        {"SELECT ID FROM NOVRA.NADA", "942: ORA-00942: table or view does not exist (NOVRA.NADA)"},
        {"/*PRG# 8159*/ SELECT ID FROM NOVRA.NADA",
         "942: ORA-00942: table or view does not exist (NOVRA.NADA) in statement /*PRG# 8159*/"},
        {"UPDATE /*PRG# 77*/ NOVRA.PAI SET ID = 1 WHERE ID = 1 OR ID = 1 + :X",
         "1008: ORA-01008: not all variables bound (:X) in statement /*PRG# 77*/"},
        {"/*PRG# 12*/ INSERT INTO NOVRA.PAI (ID) VALUES (1)",
         "1: ORA-00001: unique constraint (NOVRA.PAI.ID) violated in statement /*PRG# 12*/"},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(errorOf(*conn, statement), expected) << statement;
    EXPECT_EQ(rows("SELECT ID, ID_PAI FROM NOVRA.FILHO"), "1|1");
}

TEST_F(Errors, UnknownColumnIsNamed) {
    const std::string error = errorOf(*conn, "SELECT NADA FROM NOVRA.PAI");
    EXPECT_EQ(error.substr(0, 16), "904: ORA-00904: ") << error;
    EXPECT_NE(error.find("NADA"), std::string::npos) << error;
    EXPECT_NE(error.find("invalid identifier"), std::string::npos) << error;
}

TEST_F(EngineTest, SetRoleChecksTheSecretAndNeverShowsIt) {
    server->setRoleCheck([](const std::string& role, const std::string& secret) {
        return role == "NOVRA_USER" && secret == "certa";
    });
    EXPECT_EQ(errorOf(*conn, "SET ROLE NOVRA_USER IDENTIFIED BY certa"), "no error");
    const std::pair<const char*, const char*> refused[] = {
        {"SET ROLE NOVRA_USER IDENTIFIED BY segredo9",
         "1979: ORA-01979: missing or invalid password for role 'NOVRA_USER'"},
        {"SET ROLE NOVRA_ADMIN IDENTIFIED BY segredo9",
         "1979: ORA-01979: missing or invalid password for role 'NOVRA_ADMIN'"},
    };
    for (const auto& [statement, expected] : refused)
        EXPECT_EQ(errorOf(*conn, statement), expected);
    for (const char* malformed :
         {"SET ROLE NOVRA_USER IDENTIFIED segredo9", "set role NOVRA_USER identified by segredo9 x",
          "  /*PRG# 1*/ SET  ROLE ( segredo9"}) {
        const std::string error = errorOf(*conn, malformed);
        EXPECT_NE(error, "no error") << malformed;
        EXPECT_EQ(error.find("segredo9"), std::string::npos) << error;
    }
    server->setRoleCheck([](const std::string&, const std::string& secret) -> bool {
        throw rtl::Error("check failed for " + secret);
    });
    const std::string error = errorOf(*conn, "SET ROLE NOVRA_USER IDENTIFIED BY segredo9");
    EXPECT_EQ(error, "1979: ORA-01979: missing or invalid password for role 'NOVRA_USER'");
}

} // namespace
