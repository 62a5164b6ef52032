// Dates turned into text without a mask, and names the schema does not have, on a real connection.
#include "tests/engine/EngineTest.h"

#include <string>

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

class OracleText : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA.ENTIDADE (ID_ENTIDADE NUMBER(10) NOT NULL, NOME VARCHAR2(60), EMISSAO DATE, "
             "CONSTRAINT PK_ENTIDADE PRIMARY KEY (ID_ENTIDADE))",
             "INSERT INTO NOVRA.ENTIDADE (ID_ENTIDADE, NOME, EMISSAO) VALUES (1, 'Ana', "
             "TO_DATE('25/03/2024 10:30', 'DD/MM/YYYY HH24:MI'))",
             "INSERT INTO NOVRA.ENTIDADE (ID_ENTIDADE, NOME) VALUES (2, 'Rui')"});
    }
};

TEST_F(OracleText, DateWithoutAMaskIsWrittenInTheSessionFormat) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT TO_CHAR(EMISSAO) FROM NOVRA.ENTIDADE WHERE ID_ENTIDADE = 1", "25/03/2024"},
        {"SELECT EMISSAO || '' FROM NOVRA.ENTIDADE WHERE ID_ENTIDADE = 1", "25/03/2024"},
        {"SELECT 'Emitido em ' || E.EMISSAO FROM NOVRA.ENTIDADE E WHERE ID_ENTIDADE = 1",
         "Emitido em 25/03/2024"},
        {"SELECT EMISSAO + 7 || '', TRUNC(EMISSAO) || '' FROM NOVRA.ENTIDADE WHERE ID_ENTIDADE = 1",
         "01/04/2024|25/03/2024"},
        {"SELECT SUBSTR(EMISSAO, 4), LENGTH(EMISSAO) FROM NOVRA.ENTIDADE WHERE ID_ENTIDADE = 1",
         "03/2024|10"},
        {"SELECT TO_CHAR(TO_DATE('05/11/2026', 'DD/MM/YYYY')) FROM DUAL", "05/11/2026"},
        {"SELECT NVL(EMISSAO, TO_DATE('01/01/2000', 'DD/MM/YYYY')) || '' FROM NOVRA.ENTIDADE ORDER BY 1",
         "01/01/2000;25/03/2024"},
        {"SELECT NOME FROM NOVRA.ENTIDADE WHERE TO_CHAR(EMISSAO) = '25/03/2024'", "Ana"},
        {"SELECT NOME FROM NOVRA.ENTIDADE WHERE TRUNC(EMISSAO) = '25/03/2024'", "Ana"},
        // A null date stays null; numbers and text keep their own text.
        {"SELECT TO_CHAR(EMISSAO), NOME || EMISSAO, TO_CHAR(ID_ENTIDADE * 1.5) FROM NOVRA.ENTIDADE WHERE "
         "ID_ENTIDADE = 2",
         "~|Rui|3"},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(rows(statement), expected) << statement;
    EXPECT_EQ(
        rows("SELECT LENGTH(TO_CHAR(SYSDATE)), TO_CHAR(SYSDATE) = TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"),
        "10|1");
}

TEST_F(OracleText, NameTheSchemaDoesNotHaveIsAnError) {
    const char* statements[] = {
        "DELETE FROM NOVRA.ENTIDADE WHERE \"ID_ENTIDAD\" = 'ID_ENTIDAD'",
        "UPDATE NOVRA.ENTIDADE SET NOME = \"NOME_X\"",
        "SELECT CÓDIGO FROM NOVRA.ENTIDADE",
        "SELECT \"código\" FROM NOVRA.ENTIDADE",
        "SELECT E.\"Nome\" FROM NOVRA.ENTIDADE E",
        "SELECT ID_ENTIDADE FROM NOVRA.ENTIDADE WHERE \"ROW\" = 'ROW'",
        "SELECT \"X\" FROM DUAL",
        "INSERT INTO NOVRA.ENTIDADE (ID_ENTIDADE, NOME) VALUES (3, \"Ana\")",
    };
    for (const char* statement : statements) {
        const std::string error = errorOf(*conn, statement);
        EXPECT_EQ(error.substr(0, 16), "904: ORA-00904: ") << statement << " gave " << error;
        EXPECT_NE(error.find("invalid identifier"), std::string::npos) << error;
    }
    EXPECT_EQ(rows("SELECT ID_ENTIDADE, NOME FROM NOVRA.ENTIDADE ORDER BY 1"), "1|Ana;2|Rui");
    EXPECT_EQ(rows("SELECT \"NOME\" FROM NOVRA.ENTIDADE WHERE \"ID_ENTIDADE\" = 1"), "Ana");
}

} // namespace
