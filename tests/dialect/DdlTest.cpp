// DDL of the reference database: what it becomes, and that SQLite keeps the declared Oracle types.
#include "StandIns.h"

#include <gtest/gtest.h>

namespace {

using dialect_test::StandInDb;
using dialect_test::testContext;

// Turns Oracle DDL into SQLite's and checks it in two ways: by the exact text, and for the main
// forms by running that text on a StandInDb. A statement that becomes one SQLite statement is read
// from stmt, and one that needs several steps from block. In the database, translated text goes
// through exec, while rows are written and read through run in Oracle's form, so both sides must
// agree on names. Each test that needs a database makes its own and must create tables before the
// indexes, views or triggers on them.
db::Translation tr(const std::string& oracle) {
    return db::translate(oracle, testContext());
}

TEST(Ddl, CreateTableKeepsTheDeclaredTypes) {
    // Tablespace, storage, ENABLE and a plain NULL have no meaning for SQLite and are dropped.
    // SQLite takes only numbers between the brackets of a type, so VARCHAR2(60 CHAR) and
    // NUMBER(*,0) are quoted as one name. A default that is a function call needs brackets of its
    // own, hence (ora_sysdate()).
    const auto t =
        tr("CREATE TABLE NOVRA.T (\n"
           "  A NUMBER(15,2) DEFAULT 0 NOT NULL, B VARCHAR2(60 CHAR), C DATE DEFAULT SYSDATE,\n"
           "  D LONG RAW, E NUMBER(*,0), F CHAR(1) DEFAULT 'N' CONSTRAINT CK_F CHECK (F IN ('S','N')),\n"
           "  G TIMESTAMP(6), H CLOB, I BLOB, J NVARCHAR2(10) NULL, K INTEGER, L NUMBER(9, 0) UNIQUE,\n"
           "  CONSTRAINT PK_T PRIMARY KEY (A) USING INDEX TABLESPACE X ENABLE,\n"
           "  CONSTRAINT FK_T FOREIGN KEY (K) REFERENCES NOVRA.U (K) ON DELETE CASCADE\n"
           ") TABLESPACE NOVRA_DATA PCTFREE 10 STORAGE (INITIAL 64K)");
    EXPECT_EQ(t.kind, db::StatementKind::Ddl);
    EXPECT_EQ(
        t.stmt.sql,
        "CREATE TABLE \"NOVRA.T\" (A NUMBER(15,2) DEFAULT 0 NOT NULL, B \"VARCHAR2(60 CHAR)\", "
        "C DATE DEFAULT (ora_sysdate()), D LONG RAW, E \"NUMBER(*,0)\", F CHAR(1) DEFAULT 'N' CONSTRAINT "
        "CK_F "
        "CHECK (F IN ('S', 'N')), G TIMESTAMP(6), H CLOB, I BLOB, J NVARCHAR2(10), K INTEGER, L NUMBER(9,0) "
        "UNIQUE, CONSTRAINT PK_T PRIMARY KEY (A), CONSTRAINT FK_T FOREIGN KEY (K) REFERENCES \"NOVRA.U\" (K) "
        "ON DELETE CASCADE)");

    StandInDb db;
    db.exec(t.stmt.sql);
    // The quotes are gone when the types are read back, so a reader of the columns sees the Oracle
    // spelling.
    EXPECT_EQ(db.declaredTypes("SELECT * FROM \"NOVRA.T\""),
              (std::vector<std::string>{"NUMBER(15,2)", "VARCHAR2(60 CHAR)", "DATE", "LONG RAW",
                                        "NUMBER(*,0)", "CHAR(1)", "TIMESTAMP(6)", "CLOB", "BLOB",
                                        "NVARCHAR2(10)", "INTEGER", "NUMBER(9,0)"}));
    // C and F are left out so that their defaults fill them: 45000.5 is what ora_sysdate() gives
    // in this database, and N is the literal.
    db.run("INSERT INTO NOVRA.T (A, B) VALUES (1.5, 'x')");
    EXPECT_EQ(db.run("SELECT A, C, F FROM NOVRA.T"), (dialect_test::Rows{{"1.5", "45000.5", "N"}}));
}

TEST(Ddl, TemporaryTablesIndexesAndViews) {
    StandInDb db;
    const auto temp = tr("CREATE GLOBAL TEMPORARY TABLE NOVRA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, "
                         "NUMERO NUMBER) ON COMMIT PRESERVE ROWS");
    EXPECT_EQ(temp.kind, db::StatementKind::CreateTempTable);
    // Owner and table become one quoted name, since an unquoted dot would make SQLite look for an
    // attached database called NOVRA. ON COMMIT PRESERVE ROWS can go, because a SQLite temporary
    // table keeps its rows after a commit.
    EXPECT_EQ(temp.stmt.sql,
              "CREATE TEMP TABLE IF NOT EXISTS \"NOVRA.CLAUSULA_IN\" (CHAVE NUMBER(10) NOT NULL, "
              "NUMERO NUMBER)");
    db.exec(temp.stmt.sql);
    db.exec(temp.stmt.sql); // each connection runs it again

    const auto index =
        tr("CREATE UNIQUE INDEX NOVRA.IX_CLAUSULA ON NOVRA.CLAUSULA_IN (CHAVE, NUMERO DESC) NOLOGGING");
    EXPECT_EQ(index.kind, db::StatementKind::Ddl);
    EXPECT_EQ(index.stmt.sql,
              "CREATE UNIQUE INDEX \"NOVRA.IX_CLAUSULA\" ON \"NOVRA.CLAUSULA_IN\" (CHAVE, NUMERO DESC)");
    db.exec(index.stmt.sql);

    // A view of the main database can only read tables of the main database, not temporary ones.
    db.exec("CREATE TABLE \"NOVRA.CHAVES\" (CHAVE NUMBER(10), NUMERO NUMBER)");
    // SQLite has no OR REPLACE for views, so the statement becomes a drop and a create, which must
    // run in that order.
    const auto view = tr("CREATE OR REPLACE FORCE VIEW NOVRA.V_CLAUSULA (K, N) AS SELECT CHAVE, NUMERO FROM "
                         "NOVRA.CHAVES WITH READ ONLY");
    ASSERT_EQ(view.kind, db::StatementKind::Block);
    ASSERT_EQ(view.block.size(), 2u);
    EXPECT_EQ(view.block[0].stmt.sql, "DROP VIEW IF EXISTS \"NOVRA.V_CLAUSULA\"");
    EXPECT_EQ(view.block[1].stmt.sql, "CREATE VIEW \"NOVRA.V_CLAUSULA\" (K, N) AS SELECT CHAVE AS \"CHAVE\", "
                                      "NUMERO AS \"NUMERO\" FROM \"NOVRA.CHAVES\" CHAVES");
    // The second round meets the view made by the first, and its CREATE would fail without the
    // DROP before it.
    for (int twice = 0; twice < 2; ++twice)
        for (const auto& step : view.block)
            db.exec(step.stmt.sql);
    db.run("INSERT INTO NOVRA.CHAVES (CHAVE, NUMERO) VALUES (1, 7)");
    EXPECT_EQ(db.run("SELECT K, N FROM NOVRA.V_CLAUSULA"), (dialect_test::Rows{{"1", "7"}}));

    // Without OR REPLACE there is nothing to drop, and the view stays a single statement.
    EXPECT_EQ(tr("CREATE VIEW NOVRA.W AS SELECT 1 X FROM DUAL").kind, db::StatementKind::Ddl);
    EXPECT_EQ(tr("DROP VIEW NOVRA.W").stmt.sql, "DROP VIEW \"NOVRA.W\"");
    EXPECT_EQ(tr("DROP TABLE NOVRA.T CASCADE CONSTRAINTS PURGE").stmt.sql, "DROP TABLE \"NOVRA.T\"");
    EXPECT_EQ(tr("DROP INDEX NOVRA.IX").stmt.sql, "DROP INDEX \"NOVRA.IX\"");
}

// SQLite has no sequences, so what is checked is the name, start and increment carried on the
// translation, not any SQL.
TEST(Ddl, Sequences) {
    // Without START WITH, a rising sequence starts at its MINVALUE, or at 1 if it has none, and a
    // falling one at -1: MINVALUE 5 gives 5, INCREMENT BY -1 gives -1. The MAXVALUE of 28 digits
    // does not fit a long long, so it must be read past without harm to the other values.
    const struct {
        const char* oracle;
        const char* name;
        long long start, increment;
    } cases[] = {
        {"CREATE SEQUENCE NOVRA.SQ_MENSAGEM_ERRO START WITH 100 INCREMENT BY 1", "NOVRA.SQ_MENSAGEM_ERRO",
         100, 1},
        {"create sequence novra_ven.sq_x", "NOVRA_VEN.SQ_X", 1, 1},
        {"CREATE SEQUENCE SQ_Y INCREMENT BY -1", "SQ_Y", -1, -1},
        {"CREATE SEQUENCE NOVRA.SQ_Z MINVALUE 5 INCREMENT BY 5 NOCACHE NOCYCLE", "NOVRA.SQ_Z", 5, 5},
        {"CREATE SEQUENCE NOVRA.SQ_W MAXVALUE 9999999999999999999999999999 CACHE 20 ORDER", "NOVRA.SQ_W", 1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        const auto t = tr(c.oracle);
        EXPECT_EQ(t.kind, db::StatementKind::CreateSequence);
        EXPECT_EQ(t.sequenceName, c.name);
        EXPECT_EQ(t.sequenceStart, c.start);
        EXPECT_EQ(t.sequenceIncrement, c.increment);
    }
    const auto drop = tr("DROP SEQUENCE NOVRA.SQ_X");
    EXPECT_EQ(drop.kind, db::StatementKind::DropSequence);
    EXPECT_EQ(drop.sequenceName, "NOVRA.SQ_X");
}

// A row trigger on DELETE whose statements read the deleted row as :OLD: the form of the reference
// database's cascades. Inside a trigger SQLite takes no alias on a statement's target.
TEST(Ddl, DeleteTriggersReadTheDeletedRow) {
    StandInDb db;
    db.exec("CREATE TABLE \"NOVRA.PAI\" (ID NUMBER(10), NOME VARCHAR2(10))");
    db.exec("CREATE TABLE \"NOVRA.FILHO\" (ID NUMBER(10), ID_PAI NUMBER(10), NOME VARCHAR2(10))");
    const auto trigger = tr("CREATE OR REPLACE TRIGGER NOVRA.TD_PAI\n"
                            "AFTER DELETE ON NOVRA.PAI\n"
                            "FOR EACH ROW\n"
                            "BEGIN\n"
                            "  DELETE FROM NOVRA.FILHO F WHERE F.ID_PAI = :OLD.ID AND NOME = :old.nome;\n"
                            "  DELETE NOVRA.FILHO WHERE ID_PAI IS NULL;\n"
                            "END TD_PAI;");
    ASSERT_EQ(trigger.kind, db::StatementKind::Block);
    ASSERT_EQ(trigger.block.size(), 2u);
    EXPECT_EQ(trigger.block[0].stmt.sql, "DROP TRIGGER IF EXISTS \"NOVRA.TD_PAI\"");
    // As the target loses its alias F, the column F.ID_PAI is qualified by the full table name
    // instead. :OLD loses its colon in either case of letters, because SQLite would take it for a
    // bind, which a trigger may not hold.
    EXPECT_EQ(trigger.block[1].stmt.sql,
              "CREATE TRIGGER \"NOVRA.TD_PAI\" AFTER DELETE ON \"NOVRA.PAI\" FOR EACH ROW BEGIN "
              "DELETE FROM \"NOVRA.FILHO\" WHERE \"NOVRA.FILHO\".ID_PAI = OLD.ID AND NOME = OLD.NOME; "
              "DELETE FROM \"NOVRA.FILHO\" WHERE ID_PAI IS NULL; END");
    // Running both steps twice shows that the trigger can be replaced, as with the view above.
    for (int twice = 0; twice < 2; ++twice)
        for (const auto& step : trigger.block)
            db.exec(step.stmt.sql);
    for (const char* row : {"INSERT INTO NOVRA.PAI (ID, NOME) VALUES (1, 'A')",
                            "INSERT INTO NOVRA.PAI (ID, NOME) VALUES (2, 'B')",
                            "INSERT INTO NOVRA.FILHO (ID, ID_PAI, NOME) VALUES (10, 1, 'A')",
                            "INSERT INTO NOVRA.FILHO (ID, ID_PAI, NOME) VALUES (11, 1, 'X')",
                            "INSERT INTO NOVRA.FILHO (ID, ID_PAI, NOME) VALUES (12, 2, 'B')",
                            "INSERT INTO NOVRA.FILHO (ID, ID_PAI, NOME) VALUES (13, NULL, 'A')"})
        db.run(row);
    // Deleting parent 1, named A, removes child 10, which matches both id and name. Child 11 has
    // the parent but the name X and stays, 12 belongs to parent 2, and 13 goes by the trigger's
    // second statement because it has no parent.
    db.run("DELETE FROM NOVRA.PAI WHERE ID = 1");
    EXPECT_EQ(db.run("SELECT ID FROM NOVRA.FILHO ORDER BY ID"), (dialect_test::Rows{{"11"}, {"12"}}));

    EXPECT_EQ(tr("CREATE TRIGGER NOVRA.TD_PAI BEFORE DELETE ON NOVRA.PAI FOR EACH ROW BEGIN "
                 "DELETE FROM NOVRA.FILHO WHERE ID_PAI = :OLD.ID; END;")
                  .stmt.sql,
              "CREATE TRIGGER \"NOVRA.TD_PAI\" BEFORE DELETE ON \"NOVRA.PAI\" FOR EACH ROW BEGIN "
              "DELETE FROM \"NOVRA.FILHO\" WHERE ID_PAI = OLD.ID; END");
    EXPECT_EQ(tr("DROP TRIGGER NOVRA.TD_PAI").stmt.sql, "DROP TRIGGER \"NOVRA.TD_PAI\"");
}

// The condition 1 = 0 is kept, so the new table takes the columns of the query and none of its
// rows.
TEST(Ddl, CreateTableAsSelect) {
    const auto t = tr("CREATE TABLE NOVRA.COPIA AS SELECT A, B X FROM NOVRA.T WHERE 1 = 0");
    EXPECT_EQ(t.kind, db::StatementKind::Ddl);
    EXPECT_EQ(t.stmt.sql,
              "CREATE TABLE \"NOVRA.COPIA\" AS SELECT A AS \"A\", B AS \"X\" FROM \"NOVRA.T\" T WHERE 1 = 0");
}

TEST(Ddl, AlterTableAddsColumnsWithTheirDeclaredTypes) {
    const auto one = tr("ALTER TABLE NOVRA.T ADD C VARCHAR2(10) DEFAULT 'N'");
    EXPECT_EQ(one.kind, db::StatementKind::Ddl);
    EXPECT_EQ(one.stmt.sql, "ALTER TABLE \"NOVRA.T\" ADD COLUMN C VARCHAR2(10) DEFAULT 'N'");
    // SQLite adds one column per ALTER TABLE, so a list becomes two statements in one text, parted
    // by a semicolon.
    const auto list = tr("ALTER TABLE NOVRA.T ADD (D NUMBER(15,2), E DATE)");
    EXPECT_EQ(list.stmt.sql, "ALTER TABLE \"NOVRA.T\" ADD COLUMN D NUMBER(15,2); ALTER TABLE \"NOVRA.T\" ADD "
                             "COLUMN E DATE");

    StandInDb db;
    db.exec(tr("CREATE TABLE NOVRA.T (A NUMBER(4))").stmt.sql);
    db.exec(one.stmt.sql);
    // Both statements of the text have to run: if exec stopped after the first, the DATE column
    // would be missing from the types below.
    db.exec(list.stmt.sql);
    EXPECT_EQ(db.declaredTypes("SELECT * FROM \"NOVRA.T\""),
              (std::vector<std::string>{"NUMBER(4)", "VARCHAR2(10)", "NUMBER(15,2)", "DATE"}));
}

TEST(Ddl, StatementsWithNothingToPrint) {
    EXPECT_EQ(tr("COMMIT").kind, db::StatementKind::Commit);
    EXPECT_EQ(tr("commit work;").kind, db::StatementKind::Commit);
    EXPECT_EQ(tr("ROLLBACK").kind, db::StatementKind::Rollback);
    // SQLite stores no column comments, so this becomes a block with no steps, and running it does
    // nothing.
    const auto comment = tr("COMMENT ON COLUMN NOVRA.T.A IS 'valor'");
    EXPECT_EQ(comment.kind, db::StatementKind::Block);
    EXPECT_TRUE(comment.block.empty());
}

} // namespace
