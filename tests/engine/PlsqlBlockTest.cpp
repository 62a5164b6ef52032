// Blocks with variables, IF, SELECT INTO, cursors, raised errors and handlers, run on a small fixture.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Error.h"

namespace {

using enginetest::EngineTest;

class PlsqlBlocks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run({"CREATE TABLE NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA NUMBER(5) NOT NULL, "
             "ULTIMO_NUMERO_INVOICE NUMBER(10), CONSTRAINT PK_PE PRIMARY KEY (CODIGO_EMPRESA))",
             "CREATE TABLE NOVRA_VEN.ITEM (ID NUMBER(10) NOT NULL, PRODUTO NUMBER(10), QTD NUMBER(15,3), "
             "NOME VARCHAR2(10), CONSTRAINT PK_ITEM PRIMARY KEY (ID))",
             "CREATE TABLE NOVRA_VEN.DISTRIBUICAO (ID NUMBER(10), PRODUTO NUMBER(10), QTD NUMBER(15,3))",
             "CREATE TABLE NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER NUMBER(10), SEQUENCIAL_PRODUTO "
             "NUMBER(10), "
             "ID_CONTAINER_PRODUTO NUMBER(10))",
             "CREATE TABLE NOVRA_VEN.CRITERIO (ID_CONTAINER NUMBER(10), SEQUENCIAL_PRODUTO NUMBER(10), "
             "ID_CONTAINER_PRODUTO NUMBER(10))",
             "CREATE SEQUENCE NOVRA_VEN.SQ_ID START WITH 100",
             "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO VALUES (1, NULL)",
             "INSERT INTO NOVRA_VEN.ITEM VALUES (1, 10, 5, 'a')",
             "INSERT INTO NOVRA_VEN.ITEM VALUES (2, 10, 7, 'b')",
             "INSERT INTO NOVRA_VEN.ITEM VALUES (3, 20, 0, 'c')",
             "INSERT INTO NOVRA_VEN.ITEM VALUES (4, 30, 2, 'd')",
             "INSERT INTO NOVRA_VEN.DISTRIBUICAO VALUES (1, 10, 1)",
             "INSERT INTO NOVRA_VEN.DISTRIBUICAO VALUES (2, 20, 9)",
             "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO VALUES (7, 10, NULL)",
             "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO VALUES (7, 20, 55)",
             "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO VALUES (7, 30, NULL)",
             "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO VALUES (8, 10, NULL)",
             "INSERT INTO NOVRA_VEN.CRITERIO VALUES (7, 10, NULL)",
             "INSERT INTO NOVRA_VEN.CRITERIO VALUES (7, 30, NULL)"});
        // A server routine that reports through an output argument, as packages do.
        addRoutine(
            "NOVRA_VEN.PKG_TESTE.TOTAL",
            [](db::RoutineCall& call) {
                db::Params p{{"P", call.args.at(0)}};
                const auto r = call.connection.execute(
                    "SELECT NVL(SUM(QTD), 0) FROM NOVRA_VEN.ITEM WHERE PRODUTO = :P", p);
                call.args.at(1) = r.rows.at(0).at(0);
                return db::Value();
            },
            2, 2);
    }
};

struct PlsqlCase {
    const char* name;
    const char* block;
    db::Params params;
    const char* error;     // "no error", or "code: message"
    const char* check;     // a query of the outcome
    const char* rows;      // its rows afterwards
    const char* out = "~"; // the output parameter R afterwards
};

TEST_F(PlsqlBlocks, RunAsWritten) {
    const db::Param r{"R", db::Value(), true};
    const char* const items = "SELECT ID, PRODUTO, QTD, NOME FROM NOVRA_VEN.ITEM ORDER BY ID";
    const char* const distribution = "SELECT ID, PRODUTO, QTD FROM NOVRA_VEN.DISTRIBUICAO ORDER BY PRODUTO";
    const PlsqlCase cases[] = {
        {"invoice counter raised and read back in one block",
         "DECLARE v_numero NOVRA_VEN.PARAMETRO_EXPORTACAO.ULTIMO_NUMERO_INVOICE%TYPE; BEGIN "
         "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + "
         "1 "
         "WHERE CODIGO_EMPRESA = :EMPRESA; "
         "SELECT ULTIMO_NUMERO_INVOICE INTO v_numero FROM NOVRA_VEN.PARAMETRO_EXPORTACAO "
         "WHERE CODIGO_EMPRESA = :EMPRESA; COMMIT; :R := v_numero; END;",
         {{"EMPRESA", 1}, r},
         "no error",
         "SELECT ULTIMO_NUMERO_INVOICE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO",
         "1",
         "1"},
        {"production distribution: delete, update, or insert when none was updated",
         "DECLARE\n  CURSOR c_produtos IS SELECT PRODUTO, SUM(QTD) QTD FROM NOVRA_VEN.ITEM GROUP BY "
         "PRODUTO;\n"
         "BEGIN\n  FOR p IN c_produtos LOOP\n    IF p.QTD = 0 THEN\n"
         "      DELETE NOVRA_VEN.DISTRIBUICAO WHERE PRODUTO = p.PRODUTO;\n    ELSE\n"
         "      UPDATE NOVRA_VEN.DISTRIBUICAO SET QTD = p.QTD WHERE PRODUTO = p.PRODUTO;\n"
         "      IF SQL%ROWCOUNT = 0 THEN\n"
         "        INSERT INTO NOVRA_VEN.DISTRIBUICAO (ID, PRODUTO, QTD) VALUES (NOVRA_VEN.SQ_ID.NEXTVAL, "
         "p.PRODUTO, p.QTD);\n      END IF;\n    END IF;\n    COMMIT;\n  END LOOP;\nEND;",
         {},
         "no error",
         distribution,
         "1|10|12;100|30|2"},
        {"proforma items rebuilt: a cursor with a parameter, IF/ELSIF/ELSE on a counted variable",
         "DECLARE\n  v_conta NUMBER := 0;\n  v_nome VARCHAR2(10);\n"
         "  CURSOR c_itens (p_produto NUMBER) IS SELECT ID, QTD FROM NOVRA_VEN.ITEM WHERE PRODUTO = "
         "p_produto "
         "ORDER BY ID;\nBEGIN\n  FOR i IN c_itens(:PRODUTO) LOOP\n    v_conta := v_conta + 1;\n"
         "    IF v_conta = 1 THEN v_nome := 'primeiro';\n    ELSIF i.QTD > 6 THEN v_nome := 'grande';\n"
         "    ELSE v_nome := 'outro';\n    END IF;\n"
         "    UPDATE NOVRA_VEN.ITEM SET NOME = v_nome, QTD = QTD * v_conta WHERE ID = i.ID;\n  END LOOP;\n"
         "  :R := v_conta;\nEND;",
         {{"PRODUTO", 10}, r},
         "no error",
         items,
         "1|10|5|primeiro;2|10|14|grande;3|20|0|c;4|30|2|d",
         "2"},
        {"ids for container items without one: a sequence value per row, given to both tables",
         "DECLARE\n  v_id NUMBER;\nBEGIN\n  FOR cp IN (SELECT SEQUENCIAL_PRODUTO FROM "
         "NOVRA_VEN.CONTAINER_PRODUTO\n"
         "             WHERE ID_CONTAINER = :ID_CONTAINER AND ID_CONTAINER_PRODUTO IS NULL\n"
         "             ORDER BY SEQUENCIAL_PRODUTO) LOOP\n"
         "    SELECT NOVRA_VEN.SQ_ID.NEXTVAL INTO v_id FROM DUAL;\n"
         "    UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET ID_CONTAINER_PRODUTO = v_id\n"
         "     WHERE ID_CONTAINER = :ID_CONTAINER AND SEQUENCIAL_PRODUTO = cp.SEQUENCIAL_PRODUTO;\n"
         "    UPDATE NOVRA_VEN.CRITERIO SET ID_CONTAINER_PRODUTO = v_id\n"
         "     WHERE ID_CONTAINER = :ID_CONTAINER AND SEQUENCIAL_PRODUTO = cp.SEQUENCIAL_PRODUTO;\n"
         "  END LOOP;\n  COMMIT;\nEND;",
         {{"ID_CONTAINER", 7}},
         "no error",
         "SELECT C.ID_CONTAINER, C.SEQUENCIAL_PRODUTO, C.ID_CONTAINER_PRODUTO, K.ID_CONTAINER_PRODUTO "
         "FROM NOVRA_VEN.CONTAINER_PRODUTO C, NOVRA_VEN.CRITERIO K WHERE K.ID_CONTAINER(+) = C.ID_CONTAINER "
         "AND K.SEQUENCIAL_PRODUTO(+) = C.SEQUENCIAL_PRODUTO ORDER BY 1, 2",
         "7|10|101|101;7|20|55|~;7|30|102|102;8|10|~|~"},
        {"SELECT INTO without a row raises NO_DATA_FOUND and undoes the block",
         "DECLARE v NUMBER; BEGIN DELETE NOVRA_VEN.ITEM WHERE ID = 1; "
         "SELECT QTD INTO v FROM NOVRA_VEN.ITEM WHERE ID = 99; END;",
         {},
         "1403: ORA-01403: no data found",
         items,
         "1|10|5|a;2|10|7|b;3|20|0|c;4|30|2|d"},
        {"SELECT INTO with two rows raises TOO_MANY_ROWS",
         "DECLARE v NUMBER; BEGIN SELECT QTD INTO v FROM NOVRA_VEN.ITEM WHERE PRODUTO = 10; END;",
         {},
         "1422: ORA-01422: exact fetch returns more than requested number of rows",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4"},
        {"a handler takes NO_DATA_FOUND; the statements before the error stay",
         "DECLARE v NUMBER := 5; BEGIN DELETE NOVRA_VEN.ITEM WHERE ID = 1; "
         "BEGIN SELECT QTD INTO v FROM NOVRA_VEN.ITEM WHERE ID = 99; "
         "EXCEPTION WHEN NO_DATA_FOUND THEN v := -1; END; :R := v; END;",
         {r},
         "no error",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "3",
         "-1"},
        {"RAISE_APPLICATION_ERROR reaches the caller with its text; the block is undone",
         "DECLARE v_qtd NUMBER; BEGIN UPDATE NOVRA_VEN.ITEM SET QTD = 0; "
         "SELECT SUM(QTD) INTO v_qtd FROM NOVRA_VEN.ITEM; "
         "IF v_qtd = 0 THEN RAISE_APPLICATION_ERROR(-20010, 'Quantidade zerada: ' || v_qtd); END IF; END;",
         {},
         "20010: ORA-20010: Quantidade zerada: 0",
         "SELECT SUM(QTD) FROM NOVRA_VEN.ITEM",
         "14"},
        {"WHEN OTHERS reads SQLERRM and SQLCODE of a constraint error; the failed insert is undone",
         "BEGIN INSERT INTO NOVRA_VEN.ITEM (ID) VALUES (9); INSERT INTO NOVRA_VEN.ITEM (ID) VALUES (1); "
         "EXCEPTION WHEN NO_DATA_FOUND THEN :R := 'nada'; WHEN OTHERS THEN :R := SQLCODE || ' ' || SQLERRM; "
         "END;",
         {r},
         "no error",
         "SELECT ID FROM NOVRA_VEN.ITEM ORDER BY ID",
         "1;2;3;4;9",
         "-1 ORA-00001: unique constraint (NOVRA_VEN.ITEM.ID) violated"},
        {"RAISE; in a handler raises the handled error again",
         "BEGIN RAISE_APPLICATION_ERROR(-20001, 'primeiro'); EXCEPTION WHEN OTHERS THEN "
         "INSERT INTO NOVRA_VEN.ITEM (ID) VALUES (9); RAISE; END;",
         {},
         "20001: ORA-20001: primeiro",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4"},
        {"a handler that does not name the error lets it pass",
         "BEGIN BEGIN RAISE TOO_MANY_ROWS; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END; "
         "EXCEPTION WHEN TOO_MANY_ROWS THEN :R := 'fora'; END;",
         {r},
         "no error",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4",
         "fora"},
        {"a code outside the application range is its own error",
         "BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;",
         {},
         "21000: ORA-21000: error number argument to raise_application_error of -1 is out of range",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4"},
        {"text longer than its variable is a value error",
         "DECLARE v VARCHAR2(3); BEGIN v := 'abcd'; END;",
         {},
         "6502: ORA-06502: PL/SQL: numeric or value error: character string buffer too small",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4"},
        {"a number variable takes text as Oracle converts it; defaults read earlier variables",
         "DECLARE a NUMBER := '4'; b NUMBER := a * 2; BEGIN :R := b + 1; END;",
         {r},
         "no error",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4",
         "9"},
        {"an inner variable hides an outer one only inside its block; a column hides a variable",
         "DECLARE qtd NUMBER := 1; v NUMBER := 10; BEGIN DECLARE v NUMBER := 20; BEGIN "
         "UPDATE NOVRA_VEN.ITEM SET QTD = QTD + v WHERE ID = 1; END; :R := v + qtd; END;",
         {r},
         "no error",
         "SELECT QTD FROM NOVRA_VEN.ITEM WHERE ID = 1",
         "25",
         "11"},
        {"a routine writes its output argument into a variable",
         "DECLARE v_total NUMBER; BEGIN NOVRA_VEN.PKG_TESTE.TOTAL(10, v_total); "
         "IF v_total > 10 AND NOT SQL%FOUND IS NULL THEN :R := 'x'; ELSIF v_total > 10 THEN :R := v_total; "
         "END IF; END;",
         {r},
         "no error",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4",
         "12"},
        {"variables start again each time their block is entered",
         "DECLARE n NUMBER := 0; BEGIN FOR i IN (SELECT ID FROM NOVRA_VEN.ITEM) LOOP DECLARE v NUMBER; BEGIN "
         "IF v IS NULL THEN n := n + 1; END IF; v := 1; END; END LOOP; :R := n; END;",
         {r},
         "no error",
         "SELECT COUNT(*) FROM NOVRA_VEN.ITEM",
         "4",
         "4"},
    };
    const std::vector<std::string> fixture = {"DELETE NOVRA_VEN.ITEM",
                                              "INSERT INTO NOVRA_VEN.ITEM VALUES (1, 10, 5, 'a')",
                                              "INSERT INTO NOVRA_VEN.ITEM VALUES (2, 10, 7, 'b')",
                                              "INSERT INTO NOVRA_VEN.ITEM VALUES (3, 20, 0, 'c')",
                                              "INSERT INTO NOVRA_VEN.ITEM VALUES (4, 30, 2, 'd')"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(fixture);
        db::Params params = c.params;
        std::string error = "no error";
        try {
            conn->execute(c.block, params);
        } catch (const rtl::DatabaseError& e) {
            error = std::to_string(e.code()) + ": " + e.what();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(rows(*open(), c.check), c.rows) << "(as another connection sees it)";
        for (const auto& p : params)
            if (p.name == "R") {
                EXPECT_EQ(p.value.isNull() ? "~" : p.value.asText(), c.out);
            }
        EXPECT_FALSE(conn->inTransaction());
    }
}

} // namespace
