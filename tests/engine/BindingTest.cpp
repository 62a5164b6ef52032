// Statements through the engine: binding by name, empty text as null, rows and affected counts.
#include "tests/engine/EngineTest.h"

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class Binding : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.PESSOA (ID NUMBER(10) NOT NULL, NOME VARCHAR2(30), VALOR NUMBER(15,2), "
             "CONSTRAINT PK_PESSOA PRIMARY KEY (ID))",
             "INSERT INTO NOVRA.PESSOA (ID, NOME, VALOR) VALUES (1, 'ANA', 10.5)",
             "INSERT INTO NOVRA.PESSOA (ID, NOME, VALOR) VALUES (2, 'BIA', NULL)",
             "INSERT INTO NOVRA.PESSOA (ID, NOME, VALOR) VALUES (3, NULL, 7)"});
    }
};

struct QueryCase {
    const char* name;
    const char* statement;
    db::Params params;
    const char* expected;
};

TEST_F(Binding, QueriesBindParametersByNameInAnyCase) {
    const QueryCase cases[] = {
        {"upper name", "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :ID", {{"ID", 2}}, "BIA"},
        {"lower name given", "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :ID", {{"id", 1}}, "ANA"},
        {"mixed case in text", "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :Id", {{"iD", 1}}, "ANA"},
        {"one name used twice",
         "SELECT ID FROM NOVRA.PESSOA WHERE ID = :K OR ID = :K + 1 ORDER BY ID",
         {{"K", 1}},
         "1;2"},
        {"extra params are ignored",
         "SELECT ID FROM NOVRA.PESSOA WHERE ID = :ID",
         {{"OTHER", 9}, {"ID", 3}},
         "3"},
        {"text value", "SELECT ID FROM NOVRA.PESSOA WHERE NOME = :NOME", {{"NOME", "BIA"}}, "2"},
        {"real value", "SELECT ID FROM NOVRA.PESSOA WHERE VALOR = :V", {{"V", 10.5}}, "1"},
        {"null value matches nothing",
         "SELECT ID FROM NOVRA.PESSOA WHERE NOME = :NOME",
         {{"NOME", db::Value()}},
         ""},
        {"empty text is null", "SELECT COUNT(*) FROM NOVRA.PESSOA WHERE :NOME IS NULL", {{"NOME", ""}}, "3"},
        {"numbered parameter", "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :1", {{"1", 3}}, "~"},
    };
    for (const auto& c : cases) {
        db::Params params = c.params;
        EXPECT_EQ(rows(c.statement, params), c.expected) << c.name;
    }
}

TEST_F(Binding, EmptyTextIsStoredAsNull) {
    db::Params params{{"ID", 4}, {"NOME", ""}};
    conn->execute("INSERT INTO NOVRA.PESSOA (ID, NOME) VALUES (:ID, :NOME)", params);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA.PESSOA WHERE ID = 4 AND NOME IS NULL"), "1");
}

TEST_F(Binding, MissingParameterIsNamed) {
    EXPECT_EQ(errorOf(*conn, "SELECT ID FROM NOVRA.PESSOA WHERE ID = :ID AND NOME = :NOME", {{"ID", 1}}),
              "1008: ORA-01008: not all variables bound (:NOME)");
}

TEST_F(Binding, DmlReportsRowsAffected) {
    db::Params params{{"V", 1}};
    EXPECT_EQ(conn->execute("UPDATE NOVRA.PESSOA SET VALOR = :V WHERE ID < 3", params).rowsAffected, 2);
    EXPECT_EQ(conn->execute("DELETE NOVRA.PESSOA WHERE ID = 9").rowsAffected, 0);
    const auto result = conn->execute("DELETE FROM NOVRA.PESSOA");
    EXPECT_FALSE(result.isQuery);
    EXPECT_EQ(result.rowsAffected, 3);
}

TEST_F(Binding, ReusedStatementSeesNewBindingsAndNewRows) {
    const std::string query = "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :ID";
    for (int id : {1, 2, 1}) {
        db::Params params{{"ID", id}};
        EXPECT_EQ(rows(query, params), id == 1 ? "ANA" : "BIA");
    }
    run({"UPDATE NOVRA.PESSOA SET NOME = 'EVA' WHERE ID = 1"});
    EXPECT_EQ(rows(query, {{"ID", 1}}), "EVA");
}

// A statement kept between executions runs while its text and the connection's translations stand:
// another text, or tables that came since, find their statement again.
TEST_F(Binding, KeptStatementServesItsTextWhileTheTranslationsStand) {
    const std::string query = "SELECT NOME FROM NOVRA.PESSOA WHERE ID = :ID";
    db::Reuse reuse;
    const auto rowsOf = [&](const std::string& text, int id) {
        db::Params params{{"ID", id}};
        reuse.setText(text);
        return enginetest::render(conn->execute(reuse, params));
    };
    EXPECT_EQ(rowsOf(query, 1), "ANA");
    EXPECT_EQ(rowsOf(query, 2), "BIA");
    EXPECT_EQ(rowsOf("SELECT VALOR FROM NOVRA.PESSOA WHERE ID = :ID", 1), "10.5");
    EXPECT_EQ(rowsOf(query, 1), "ANA");

    // A table of the user's own comes to shadow the other schema's of the same name.
    run({"CREATE TABLE NOVRA_VEN.COR (ID NUMBER(10), NOME VARCHAR2(10))",
         "INSERT INTO NOVRA_VEN.COR (ID, NOME) VALUES (1, 'AZUL')"});
    const std::string unqualified = "SELECT NOME FROM COR WHERE ID = :ID";
    EXPECT_EQ(rowsOf(unqualified, 1), "AZUL");
    run({"CREATE TABLE NOVRA.COR (ID NUMBER(10), NOME VARCHAR2(10))",
         "INSERT INTO NOVRA.COR (ID, NOME) VALUES (1, 'VERDE')"});
    EXPECT_EQ(rowsOf(unqualified, 1), "VERDE");
}

// A routine that runs the very statement being executed, while the outer execution is between rows.
TEST_F(Binding, StatementRunsAgainInsideItself) {
    static const std::string query =
        "SELECT ID, NOVRA.PKG_TESTE.SOMA(ID, :FUNDO) AS V FROM NOVRA.PESSOA ORDER BY ID";
    addRoutine(
        "NOVRA.PKG_TESTE.SOMA",
        [](db::RoutineCall& call) -> db::Value {
            const auto id = call.args.at(0).asInteger();
            if (call.args.at(1).asInteger() == 0) return id;
            db::Params params{{"FUNDO", 0}};
            std::int64_t sum = 0;
            for (const auto& row : call.connection.execute(query, params).rows)
                sum += row.at(1).asInteger();
            return id * 100 + sum;
        },
        2, 2);
    EXPECT_EQ(rows(query, {{"FUNDO", 1}}), "1|106;2|206;3|306");
    EXPECT_EQ(rows(query, {{"FUNDO", 0}}), "1|1;2|2;3|3");
}

} // namespace
