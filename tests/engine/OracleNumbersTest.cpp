// NUMBER arithmetic and sums in decimal, and the numbers Oracle refuses, on a real connection.
#include "tests/engine/EngineTest.h"

#include <limits>
#include <string>

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class OracleNumbers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.VALORES (ID NUMBER(10) NOT NULL, GRUPO NUMBER(10), VALOR NUMBER(15,2), "
             "CONSTRAINT PK_VALORES PRIMARY KEY (ID))"});
    }
    void insert(int id, int group, const std::string& value) {
        db::Params params{{"ID", id}, {"GRUPO", group}, {"VALOR", value}};
        conn->execute("INSERT INTO NOVRA.VALORES (ID, GRUPO, VALOR) VALUES (:ID, :GRUPO, TO_NUMBER(:VALOR))",
                      params);
    }
};

TEST_F(OracleNumbers, ArithmeticIsDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT TRUNC(1.15 * 100) FROM DUAL", "115"},
        {"SELECT 1.15 * 100 FROM DUAL", "115"},
        {"SELECT 0.1 + 0.2 FROM DUAL", "0.3"},
        {"SELECT 0.3 - 0.1 FROM DUAL", "0.2"},
        {"SELECT 1.1 * 1.1 FROM DUAL", "1.21"},
        {"SELECT 1 FROM DUAL WHERE 0.1 + 0.2 = 0.3", "1"},
        {"SELECT 1 FROM DUAL WHERE 4.35 * 100 = 435", "1"},
        {"SELECT (15 * 33) / 100 FROM DUAL", "4.95"},
        {"SELECT 19.99 * 3 - 59.97 FROM DUAL", "0"},
        {"SELECT -2.5 * 0.1 FROM DUAL", "-0.25"},
        {"SELECT '10' + 1, 2 * '0,5' FROM DUAL", "11|1"},
        {"SELECT NULL + 1, 2 * '' FROM DUAL", "~|~"},
        {"SELECT TO_CHAR(TO_DATE('31/12/2024', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL", "01/01/2025"},
        {"SELECT TO_DATE('10/01/2025', 'DD/MM/YYYY') - TO_DATE('31/12/2024', 'DD/MM/YYYY') FROM DUAL", "10"},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(rows(statement), expected) << statement;
    EXPECT_EQ(errorOf(*conn, "SELECT 'dez' + 1 FROM DUAL"), "1722: ORA-01722: invalid number");
}

TEST_F(OracleNumbers, IntegersAndStoredValuesKeepTheirKinds) {
    insert(1, 1, "2.5");
    const auto result = conn->execute("SELECT ID, VALOR, ID * 3, VALOR * 2, VALOR + 0.25 FROM NOVRA.VALORES");
    ASSERT_EQ(result.rows.size(), 1u);
    const auto& row = result.rows[0];
    EXPECT_EQ(row[0].kind(), db::Value::Kind::Integer);
    EXPECT_EQ(row[1].kind(), db::Value::Kind::Real);
    EXPECT_EQ(row[2].kind(), db::Value::Kind::Integer);
    EXPECT_EQ(row[3].asText(), "5");
    EXPECT_EQ(row[4].asText(), "2.75");
}

TEST_F(OracleNumbers, SumsOfMoneyDoNotDrift) {
    // 0.1 added in binary drifts: 1,000 times gives 99.9999999999986, and 0.1 + 0.2 + 0.3 gives
    // 0.6000000000000001.
    for (int i = 1; i <= 1000; ++i)
        insert(i, i <= 3 ? 1 : 2, i <= 3 ? std::to_string(i) + "e-1" : "0.1");
    EXPECT_EQ(rows("SELECT SUM(VALOR), AVG(VALOR), COUNT(*) FROM NOVRA.VALORES WHERE GRUPO = 2"),
              "99.7|0.1|997");
    EXPECT_EQ(rows("SELECT GRUPO, SUM(VALOR) FROM NOVRA.VALORES GROUP BY GRUPO ORDER BY GRUPO"),
              "1|0.6;2|99.7");
    EXPECT_EQ(rows("SELECT 1 FROM NOVRA.VALORES WHERE ID = 1 AND (SELECT SUM(VALOR) FROM NOVRA.VALORES WHERE "
                   "GRUPO = 1) = 0.6"),
              "1");
    EXPECT_EQ(rows("SELECT AVG(VALOR) FROM NOVRA.VALORES WHERE GRUPO = 1"), "0.2");
    // Running and moving sums over a window, the moving one taking rows out as they leave it.
    EXPECT_EQ(
        rows("SELECT SUM(VALOR) OVER (ORDER BY ID), SUM(VALOR) OVER (ORDER BY ID ROWS BETWEEN 1 PRECEDING "
             "AND CURRENT ROW) FROM NOVRA.VALORES WHERE ID <= 4 ORDER BY ID"),
        "0.1|0.1;0.3|0.3;0.6|0.5;0.7|0.4");
    // Integers sum to an integer; nothing to sum is null.
    const auto ids = conn->execute("SELECT SUM(ID), SUM(GRUPO) FROM NOVRA.VALORES");
    EXPECT_EQ(ids.rows[0][0].kind(), db::Value::Kind::Integer);
    EXPECT_EQ(enginetest::render(ids), "500500|1997");
    EXPECT_EQ(rows("SELECT SUM(VALOR), AVG(VALOR) FROM NOVRA.VALORES WHERE ID < 0"), "~|~");
    EXPECT_EQ(errorOf(*conn, "SELECT SUM(X) FROM (SELECT 'dez' AS X FROM DUAL)"),
              "1722: ORA-01722: invalid number");
}

TEST_F(OracleNumbers, OverflowIsRefusedNeverStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT 1e999999 FROM DUAL", "1426: ORA-01426: numeric overflow at line 1"},
        {"INSERT INTO NOVRA.VALORES (ID, VALOR) VALUES (1, 1e999)",
         "1426: ORA-01426: numeric overflow at line 1"},
        {"INSERT INTO NOVRA.VALORES (ID, VALOR) VALUES (1, 1e300 * 1e300)",
         "1426: ORA-01426: numeric overflow"},
        {"SELECT 1e308 + 1e308 FROM DUAL", "1426: ORA-01426: numeric overflow"},
        {"SELECT -1e308 - 1e308 FROM DUAL", "1426: ORA-01426: numeric overflow"},
        {"SELECT TO_NUMBER('1e999') FROM DUAL", "1426: ORA-01426: numeric overflow"},
        {"SELECT SUM(X) FROM (SELECT 1e308 AS X FROM DUAL UNION ALL SELECT 1e308 FROM DUAL)",
         "1426: ORA-01426: numeric overflow"},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(errorOf(*conn, statement), expected) << statement;
    db::Params infinite{{"V", std::numeric_limits<double>::infinity()}};
    EXPECT_EQ(errorOf(*conn, "INSERT INTO NOVRA.VALORES (ID, VALOR) VALUES (2, :V)", infinite),
              "1426: ORA-01426: numeric overflow (:V)");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.VALORES"), "0");
}

TEST_F(OracleNumbers, AggregateBesideAPlainColumnNeedsGroupBy) {
    insert(1, 1, "2");
    const char* refused[] = {
        "SELECT ID, SUM(VALOR) FROM NOVRA.VALORES",
        "SELECT COUNT(*), V.GRUPO FROM NOVRA.VALORES V",
        "SELECT MAX(VALOR) + ID FROM NOVRA.VALORES",
        "SELECT NVL(GRUPO, COUNT(*)) FROM NOVRA.VALORES",
    };
    for (const char* statement : refused)
        EXPECT_EQ(errorOf(*conn, statement), "937: ORA-00937: not a single-group group function at line 1")
            << statement;
    const std::pair<const char*, const char*> accepted[] = {
        {"SELECT COUNT(*), 1, 'x' FROM NOVRA.VALORES", "1|1|x"},
        {"SELECT NVL(SUM(VALOR), 0) * 2 FROM NOVRA.VALORES", "4"},
        {"SELECT GRUPO, SUM(VALOR) FROM NOVRA.VALORES GROUP BY GRUPO", "1|2"},
        {"SELECT ID, (SELECT COUNT(*) FROM NOVRA.VALORES) FROM NOVRA.VALORES", "1|1"},
        {"SELECT ID, SUM(VALOR) OVER () FROM NOVRA.VALORES", "1|2"},
    };
    for (const auto& [statement, expected] : accepted)
        EXPECT_EQ(rows(statement), expected) << statement;
}

} // namespace
