// Anonymous blocks: the steps they become, their statements and parameters.
#include "StandIns.h"

#include <gtest/gtest.h>

namespace {

using dialect_test::testContext;

// One line per step: kind, statement, routine and argument parameters, parameters; loop bodies
// indented under their loop.
std::string describe(const std::vector<db::BlockStep>& steps, const std::string& indent = "") {
    // Indexed by the numeric value of the step's kind, so the names must stand in the order of the
    // enumerators of db's kind. A kind added there needs its name here at the same place, or later
    // steps print a wrong name or read past the end.
    static const char* kinds[] = {"Execute", "Assign", "SelectInto", "ForLoop", "If",       "Branch",
                                  "Raise",   "Block",  "Handler",    "Commit",  "Rollback", "Null"};
    std::string out;
    for (const auto& s : steps) {
        out += indent + kinds[static_cast<int>(s.kind)];
        // The single target and the list of targets print with the same mark, so the expected text
        // cannot tell which of the two fields held a name.
        if (!s.target.empty()) out += " :" + s.target;
        for (const auto& t : s.targets)
            out += " :" + t;
        if (!s.loopName.empty()) out += " " + s.loopName;
        // A step without SQL prints nothing here: the ELSE branch is a bare "Branch", and a
        // variable declared without a value is a bare "Assign :__L2_W".
        if (!s.stmt.sql.empty()) out += " | " + s.stmt.sql;
        if (!s.routine.empty()) {
            out += " | routine " + s.routine + " (";
            // An argument that is not a plain bind has an empty entry, and the commas keep its
            // place: faz(1, :a, :a || 'x') prints "(,A,)". A single empty entry prints "()", the
            // same as no arguments, so SET_EMPRESA(1) and a call without parentheses look alike
            // here.
            for (std::size_t i = 0; i < s.argParams.size(); ++i)
                out += (i ? "," : "") + s.argParams[i];
            out += ")";
        }
        // A name stands once however often the SQL uses it: the call of faz binds :A twice and
        // lists A once.
        if (!s.stmt.params.empty()) {
            out += " | params";
            for (const auto& p : s.stmt.params)
                out += " " + p;
        }
        // The step's own line ends before its children are added. Body and handlers share one
        // deeper indent, body first, so handlers are told apart by their "Handler" name alone. A
        // step without children gets two empty strings, which ends the recursion.
        out += "\n" + describe(s.body, indent + "  ") + describe(s.handlers, indent + "  ");
    }
    return out;
}

// One row of the table below: the Oracle text given to the translator and the exact text describe
// must return, including the line break that ends the last step.
struct BlockCase {
    const char* name;
    const char* oracle;
    const char* steps;
};

// Compares whole step trees as text, so a change in kind, nesting, SQL, routine or parameters
// shows up as a difference in one string.
TEST(Blocks, BecomeSteps) {
    // Values that come from the block itself print as reserved slots: field ID of loop record R is
    // __R__ID, the first declared variable V is __L1_V and the second __L2_W, a cursor's parameter
    // P takes __L1_P. A nested block without declarations or handlers leaves its steps in the
    // outer list, while one with either stays a "Block" step. A guard selects 1 or 0 through CASE,
    // so a comparison with NULL falls to 0 and its branch is not taken, as in Oracle.
    const BlockCase cases[] = {
        {"a call with a bind", "BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;",
         "Execute | SELECT \"NOVRA.PKG_NOVRA.SET_EMPRESA\"(:EMPRESA) | routine NOVRA.PKG_NOVRA.SET_EMPRESA "
         "(EMPRESA) "
         "| params EMPRESA\n"},
        {"a call without parentheses", "BEGIN NOVRA.SET_NLS_PARAMETERS; END;",
         "Execute | SELECT \"NOVRA.SET_NLS_PARAMETERS\"() | routine NOVRA.SET_NLS_PARAMETERS ()\n"},
        {"a routine the context does not know is still a call", "begin novra_x.faz(1, :a, :a || 'x'); end;",
         "Execute | SELECT \"NOVRA_X.FAZ\"(1, :A, ora_concat(:A, 'x')) | routine NOVRA_X.FAZ (,A,) | params "
         "A\n"},
        {"DML, COMMIT, NULL, ROLLBACK and a nested block",
         "BEGIN\n  DELETE NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;\n  BEGIN NULL; END;\n  COMMIT;\n  "
         "ROLLBACK WORK;\nEND;",
         "Execute | DELETE FROM \"NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO\" AS "
         "INCONSISTENCIA_CONTABILIZACAO\n"
         "Null\nCommit\nRollback\n"},
        {"assignments, also written ::=",
         "BEGIN :x := nvl(:a, 0) + 1; :y ::= NOVRA.PKG_NOVRA.GET_EMPRESA; END;",
         "Assign :X | SELECT ora_add(ora_nvl(:A, 0), 1) | params A\n"
         "Assign :Y | SELECT \"NOVRA.PKG_NOVRA.GET_EMPRESA\"() | routine NOVRA.PKG_NOVRA.GET_EMPRESA ()\n"},
        {"an assignment of a call with arguments", "BEGIN :r := novra.pkg_erro.mensagem_erro(:m); END;",
         "Assign :R | SELECT \"NOVRA.PKG_ERRO.MENSAGEM_ERRO\"(:M) | routine NOVRA.PKG_ERRO.MENSAGEM_ERRO (M) "
         "| params M\n"},
        {"SELECT INTO", "BEGIN SELECT max(a) INTO :m FROM novra.t WHERE b = :b; END;",
         "SelectInto :M | SELECT MAX(A) AS \"MAX(A)\" FROM \"NOVRA.T\" T WHERE B = :B | params B\n"},
        {"a FOR loop reads its record as parameters",
         "BEGIN FOR r IN (SELECT id, k FROM novra.t WHERE x = :x) LOOP\n"
         "  UPDATE novra.u SET a = r.id WHERE b = r.k AND c = :c;\n"
         "  FOR s IN (SELECT z FROM novra.v WHERE w = r.id) LOOP NOVRA.PKG_NOVRA.SET_EMPRESA(s.z); END "
         "LOOP;\n"
         "END LOOP; END;",
         "ForLoop R | SELECT ID AS \"ID\", K AS \"K\" FROM \"NOVRA.T\" T WHERE X = :X | params X\n"
         "  Execute | UPDATE \"NOVRA.U\" AS U SET A = :__R__ID WHERE B = :__R__K AND C = :C | params __R__ID "
         "__R__K C\n"
         "  ForLoop S | SELECT Z AS \"Z\" FROM \"NOVRA.V\" V WHERE W = :__R__ID | params __R__ID\n"
         "    Execute | SELECT \"NOVRA.PKG_NOVRA.SET_EMPRESA\"(:__S__Z) | routine "
         "NOVRA.PKG_NOVRA.SET_EMPRESA () "
         "| params __S__Z\n"},
        {"a table alias shadows the loop record",
         "BEGIN FOR r IN (SELECT id FROM novra.t) LOOP UPDATE novra.u r SET a = r.b; END LOOP; END;",
         "ForLoop R | SELECT ID AS \"ID\" FROM \"NOVRA.T\" T\n  Execute | UPDATE \"NOVRA.U\" AS R SET A = "
         "R.B\n"},
        {"variables print as their slots; a number variable converts what it is given",
         "DECLARE v NUMBER := :a; w VARCHAR2(5); BEGIN w := v || 'x'; SELECT a, b INTO v, :r FROM novra.t; "
         "END;",
         "Block\n  Assign :__L1_V | SELECT ora_implicit_number(:A) | params A\n  Assign :__L2_W\n"
         "  Assign :__L2_W | SELECT ora_concat(:__L1_V, 'x') | params __L1_V\n"
         "  SelectInto :__L1_V :R | SELECT A AS \"A\", B AS \"B\" FROM \"NOVRA.T\" T\n"},
        {"IF, ELSIF and ELSE become guarded branches; SQL%ROWCOUNT is the engine's slot",
         "BEGIN UPDATE novra.t SET a = 1; IF SQL%ROWCOUNT = 0 THEN NULL; ELSIF :b > 1 THEN COMMIT; ELSE "
         "ROLLBACK; END IF; END;",
         "Execute | UPDATE \"NOVRA.T\" AS T SET A = 1\nIf\n"
         "  Branch | SELECT CASE WHEN :__SQL_ROWCOUNT = 0 THEN 1 ELSE 0 END | params __SQL_ROWCOUNT\n    "
         "Null\n"
         "  Branch | SELECT CASE WHEN ora_implicit_number(:B) > 1 THEN 1 ELSE 0 END | params B\n    Commit\n "
         " Branch\n    "
         "Rollback\n"},
        {"handlers, RAISE and RAISE_APPLICATION_ERROR",
         "BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN "
         "RAISE_APPLICATION_ERROR(-20001, 'x' || SQLERRM); WHEN OTHERS THEN RAISE; END;",
         "Block\n  Raise :NO_DATA_FOUND\n"
         "  Handler :NO_DATA_FOUND :TOO_MANY_ROWS\n"
         "    Raise | SELECT -20001, ora_concat('x', :__SQLERRM) | params __SQLERRM\n"
         "  Handler :OTHERS\n    Raise\n"},
        {"a cursor's parameters bind before its loop",
         "DECLARE CURSOR c (p NUMBER) IS SELECT a FROM novra.t WHERE b = p; BEGIN FOR r IN c(:x) LOOP "
         "NULL; END LOOP; END;",
         "Block\n  Assign :__L1_P | SELECT ora_implicit_number(:X) | params X\n"
         "  ForLoop R | SELECT A AS \"A\" FROM \"NOVRA.T\" T WHERE B = :__L1_P | params __L1_P\n    Null\n"},
        {"CALL", "CALL NOVRA.PKG_NOVRA.SET_EMPRESA(1)",
         "Execute | SELECT \"NOVRA.PKG_NOVRA.SET_EMPRESA\"(1) | routine NOVRA.PKG_NOVRA.SET_EMPRESA ()\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = db::translate(c.oracle, testContext());
        // A lone CALL, without BEGIN and END, must also come out as a block, of one step.
        EXPECT_EQ(t.kind, db::StatementKind::Block);
        EXPECT_EQ(describe(t.block), c.steps);
    }
}

// The list on the translation as a whole is what a caller has to supply, gathered from steps at
// every depth, unlike the list of a single step checked above.
TEST(Blocks, ListTheParametersTheyBind) {
    // The lot stamp of the certificate layouts, as the layouts write it.
    const std::string stamp =
        "BEGIN\nFOR REG IN (SELECT /*PRG# 6111*/ LE.ID_LOTE_ENTRADA\nFROM NOVRA_FIS.EMPRESA E,\n"
        "NOVRA_VEN.PEDIDO P,\nNOVRA_VEN.ITEM_PEDIDO IP,\nNOVRA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
        "NOVRA_PCP.LOTE_ENTRADA LE\nWHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
        "AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
        "AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\nAND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
        "AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
        "AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\nLOOP\nUPDATE NOVRA_PCP.LOTE_ENTRADA\n"
        "SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\nNUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
        "WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\nEND LOOP;\nEND;";
    const auto t = db::translate(stamp, testContext());
    // The comment stands inside the loop's query but is reported for the whole statement.
    EXPECT_EQ(t.programComment, "/*PRG# 6111*/");
    // The first two names come from the loop's query and the last two from the UPDATE in its body.
    // __REG__ID_LOTE_ENTRADA is absent, because the loop fills it from its record and the caller
    // does not.
    EXPECT_EQ(t.stmt.params, (std::vector<std::string>{"SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO",
                                                       "TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"}));
    // These sizes are asserted because the lines below index the first step and its first body
    // step.
    ASSERT_EQ(t.block.size(), 1u);
    ASSERT_EQ(t.block[0].body.size(), 1u);
    EXPECT_EQ(t.block[0].body[0].stmt.sql,
              "UPDATE \"NOVRA_PCP.LOTE_ENTRADA\" AS LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO, "
              "NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO WHERE ID_LOTE_ENTRADA = :__REG__ID_LOTE_ENTRADA");
    // The name built by this function has to equal the one printed in the UPDATE above, or the
    // loop would bind a parameter the statement does not have.
    EXPECT_EQ(db::loopParameterName("REG", "ID_LOTE_ENTRADA"), "__REG__ID_LOTE_ENTRADA");

    const auto assign = db::translate("BEGIN :OUT := :IN + 1; END;", testContext());
    // The target is listed too, after the value it reads, although the text writes :OUT first.
    EXPECT_EQ(assign.stmt.params, (std::vector<std::string>{"IN", "OUT"}));
}

} // namespace
