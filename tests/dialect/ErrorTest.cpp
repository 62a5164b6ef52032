// Errors of the front end: what they name, the program comment they end with, secrets they never
// show, and inputs that must fail cleanly instead of crashing.
#include "StandIns.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using dialect_test::testContext;

std::string errorOf(const std::string& oracle) {
    try {
        db::translate(oracle, testContext());
    } catch (const rtl::DatabaseError& e) {
        return e.what();
    }
    return "(no error)";
}

struct ErrorCase {
    const char* name;
    const char* oracle;
    const char* message; // a part of the message
};

TEST(Errors, NameTheConstruct) {
    const ErrorCase cases[] = {
        {"MERGE", "MERGE INTO novra.t USING novra.u ON (1 = 1)", "unsupported construct MERGE at line 1"},
        {"a stray parenthesis", "select a from novra.t where (b = 1))", "unexpected ')' at line 1"},
        {"the line of the token", "select a\nfrom novra.t\nwhere b = )", "unexpected ')' at line 3"},
        {"the end of the text", "select a from", "unexpected end of statement"},
        {"garbage after the statement", "select 1 from dual d e", "unexpected 'e' at line 1"},
        {"an unknown function", "select foo(1) from dual", "unknown function FOO"},
        {"an unknown dotted function", "select novra.nope(1) from dual", "unknown function NOVRA.NOPE"},
        {"an unknown dotted name", "select novra.x.y from dual", "unknown name NOVRA.X.Y"},
        {"an unknown table", "select 1 from nowhere", "unknown table NOWHERE"},
        {"ROWNUM greater than", "select a from novra.t where rownum > 5", "unsupported use of ROWNUM"},
        {"ROWNUM under OR", "select a from novra.t where rownum = 1 or a = 2", "unsupported use of ROWNUM"},
        {"ROWNUM in GROUP BY", "select count(*) from novra.t group by rownum", "unsupported use of ROWNUM"},
        {"ROWNUM grouping a join", "select count(*) from novra.a a, novra.b b where rownum < 3",
         "unsupported use of ROWNUM with grouping over a join"},
        {"(+) on both sides", "select 1 from novra.a a, novra.b b where a.k(+) = b.k(+)",
         "(+) on two tables in one condition"},
        {"(+) under OR", "select 1 from novra.a a, novra.b b where a.k = b.k(+) or a.j = 1", "(+) inside OR"},
        {"(+) with ANSI joins",
         "select 1 from novra.a a join novra.c c on c.k = a.k, novra.b b where a.k = b.k(+)",
         "(+) together with ANSI joins"},
        {"(+) joins in a cycle", "select 1 from novra.a a, novra.b b where a.k = b.k(+) and b.j = a.j(+)",
         "(+) joins that form a cycle"},
        {"CONNECT BY over two tables", "select 1 from novra.a a, novra.b b connect by prior a.k = b.k",
         "unsupported construct CONNECT BY over several tables"},
        {"LEVEL without CONNECT BY", "select level from novra.t", "LEVEL outside a CONNECT BY query"},
        {"an unterminated literal", "select 'abc from dual", "unterminated text literal at line 1"},
        {"an unterminated comment", "select 1 /* from dual", "unterminated comment at line 1"},
        {"a character that starts nothing", "select a ? b from dual", "unexpected character '?' at line 1"},
        {"a wrong number of arguments", "select nvl(a) from dual", "wrong number of arguments for NVL"},
        {"a trigger on another event",
         "create trigger novra.t after insert on novra.a for each row begin delete from novra.b; end",
         "unsupported construct trigger on INSERT at line 1"},
        {"a statement trigger",
         "create trigger novra.t after delete on novra.a begin delete from novra.b; end",
         "unsupported construct statement trigger at line 1"},
        {"another statement in a trigger",
         "create trigger novra.t after delete on novra.a for each row begin update novra.b set k = 1; end",
         "unsupported construct UPDATE in a trigger at line 1"},
        {"a bound value in a trigger",
         "create trigger novra.t after delete on novra.a for each row begin delete from novra.b where k = "
         ":k; "
         "end",
         "bind parameter :K in a trigger at line 1"},
        {"a window function without OVER", "select row_number() from dual", "ROW_NUMBER without OVER"},
        {"an empty text", "  -- nothing but a comment\n", "empty statement"},
        {"an impossible date", "select date '2024-02-30' from dual", "invalid DATE literal '2024-02-30'"},
        {"comparison with ANY", "select 1 from dual where 1 = any (select 1 from dual)",
         "unsupported construct comparison with ANY"},
        {"ALTER SESSION", "alter session set nls_language = 'x'", "unsupported construct ALTER SESSION"},
        {"ALTER TABLE DROP", "alter table novra.t drop column x", "unsupported construct ALTER TABLE DROP"},
        {"ALTER TABLE ADD CONSTRAINT", "alter table novra.t add constraint c unique (x)",
         "unsupported construct ALTER TABLE ADD CONSTRAINT"},
        {"CREATE PACKAGE", "create or replace package novra.p as end;",
         "unsupported construct CREATE PACKAGE"},
        {"WHILE in a block", "BEGIN WHILE :a = 1 LOOP NULL; END LOOP; END;",
         "unsupported construct WHILE in a block"},
        {"a user-defined exception", "DECLARE e EXCEPTION; BEGIN NULL; END;",
         "unsupported construct user-defined EXCEPTION E"},
        {"a Boolean variable", "DECLARE ok BOOLEAN; BEGIN NULL; END;",
         "unsupported construct BOOLEAN variable OK"},
        {"%ROWTYPE", "DECLARE r NOVRA.T%ROWTYPE; BEGIN NULL; END;",
         "unsupported construct %ROWTYPE of NOVRA.T"},
        {"%TYPE of an unknown column", "DECLARE v NOVRA.T.NADA%TYPE; BEGIN NULL; END;",
         "unknown column NOVRA.T.NADA in %TYPE"},
        {"a constant without its value", "DECLARE c CONSTANT NUMBER; BEGIN NULL; END;",
         "unsupported construct CONSTANT C without a value"},
        {"assignment to an undeclared variable",
         "BEGIN V_VALOR_PARCELA ::= :VALOR_TOTAL - V_VALOR_RATEIO ; END;",
         "unknown variable V_VALOR_PARCELA"},
        {"assignment to a constant", "DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;",
         "assignment to the constant C"},
        {"SELECT INTO an undeclared variable", "BEGIN SELECT a INTO v FROM novra.t; END;",
         "unknown variable V"},
        {"a variable declared twice", "DECLARE v NUMBER; v DATE; BEGIN NULL; END;",
         "variable V declared twice"},
        {"an unknown exception in a handler", "BEGIN NULL; EXCEPTION WHEN NADA THEN NULL; END;",
         "unknown exception NADA"},
        {"RAISE; outside a handler", "BEGIN RAISE; END;",
         "RAISE without an exception outside an exception handler"},
        {"an unknown cursor", "BEGIN FOR r IN c LOOP NULL; END LOOP; END;", "unknown cursor C"},
        {"RAISE_APPLICATION_ERROR without its message", "BEGIN RAISE_APPLICATION_ERROR(-20001); END;",
         "unsupported construct RAISE_APPLICATION_ERROR without a code and a message"},
        {"SELECT INTO outside a block", "select a into :x from novra.t", "SELECT INTO outside a block"},
        {"a block step that is a bare query", "BEGIN SELECT a FROM novra.t; END;",
         "unsupported construct SELECT without INTO in a block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(errorOf(c.oracle).find(c.message), std::string::npos) << errorOf(c.oracle);
    }
}

TEST(Errors, RefuseTextThatWouldRunOtherwiseThanWritten) {
    using namespace std::string_literals;
    const std::pair<std::string, const char*> cases[] = {
        {"select 1 from dual\0 delete from novra.t"s, "NUL character in the statement (byte 19) at line 1"},
        {"select 1 from dual\n\0"s, "NUL character in the statement (byte 20) at line 2"},
        {"select 'a\xC3' from dual", "invalid UTF-8 in the statement (byte 10) at line 1"},
        {"select '\xC0\xAF' from dual", "invalid UTF-8 in the statement (byte 9)"},     // overlong '/'
        {"select '\xED\xA0\x80' from dual", "invalid UTF-8 in the statement (byte 9)"}, // a surrogate
        {"select \x80 from dual", "invalid UTF-8 in the statement (byte 8)"},
        {"create table novra.x (a number) tablespace t1 drop table novra.t", "unexpected 'drop' at line 1"},
        {"create table novra.x (a number) nologging; delete from novra.t", "unexpected 'delete' at line 1"},
        {"create index novra.ix on novra.t (a) storage (initial 64k) garbage",
         "unexpected 'garbage' at line 1"},
        {"create table novra.x (a number) storage (initial 64k", "unexpected end of statement"},
        {"create table novra.x (a number) pctfree ten", "unexpected 'ten' at line 1"},
    };
    for (const auto& [oracle, message] : cases)
        EXPECT_NE(errorOf(oracle).find(message), std::string::npos) << errorOf(oracle);
    const char* accepted[] = {
        "create table novra.x (a number) tablespace t1 pctfree 10 storage (initial 64k next 1m) nologging "
        "parallel 4 compress;",
        "create index novra.ix on novra.t (a) tablespace t1 compute statistics",
        "select 'ação, 价格 €' from dual",
    };
    for (const char* oracle : accepted)
        EXPECT_EQ(errorOf(oracle), "(no error)") << oracle;
}

TEST(Errors, EndWithTheProgramComment) {
    EXPECT_EQ(errorOf("SELECT /*PRG# 8159*/ foo(1) FROM DUAL"),
              "unknown function FOO at line 1 in statement /*PRG# 8159*/");
    EXPECT_EQ(errorOf("select /*PROG# 7314*/ 'abc"),
              "unterminated text literal at line 1 in statement /*PROG# 7314*/");
    EXPECT_EQ(errorOf("/* Clausula WHERE */ select x( from /*PRG #7313*/ dual /*PRG# 1*/"),
              "unexpected 'from' at line 1 in statement /*PRG #7313*/");
    EXPECT_EQ(errorOf("select foo(1) from dual /* not a program */"), "unknown function FOO at line 1");
    EXPECT_EQ(db::translate("SELECT /*PRG#8641*/ 1 FROM DUAL", testContext()).programComment, "/*PRG#8641*/");
}

TEST(Errors, SetRoleNeverShowsTheSecret) {
    const char* malformed[] = {
        "SET ROLE NOVRA_USER IDENTIFIED BY S3CR3TPW extra",
        "SET ROLE NOVRA_USER IDENTIFIED S3CR3TPW",
        "set role novra_user identified by 'S3CR3TPW'",
        "SET ROLE NOVRA_USER IDENTIFIED BY \"S3CR3TPW",
        "SET ROLE IDENTIFIED BY S3CR3TPW;;",
        "SET ROLE NOVRA_USER IDENTIFIED BY S3CR3TPW /* unterminated",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf(text), "SET ROLE statement is malformed");
    }
    const struct {
        const char* text;
        const char* role;
        const char* password;
    } wellFormed[] = {
        {"SET ROLE NOVRA_USER IDENTIFIED BY ABC123XYZ", "NOVRA_USER", "ABC123XYZ"},
        {"/* connect */ set role novra_user identified by \"MixedCase9\";", "NOVRA_USER", "MixedCase9"},
        {"SET ROLE NONE", "NONE", ""},
        {"SET ROLE NOVRA_USER IDENTIFIED BY 9STARTS_WITH_DIGIT ;\n", "NOVRA_USER", "9STARTS_WITH_DIGIT"},
    };
    for (const auto& c : wellFormed) {
        SCOPED_TRACE(c.text);
        const auto t = db::translate(c.text, testContext());
        EXPECT_EQ(t.kind, db::StatementKind::SetRole);
        EXPECT_EQ(t.roleName, c.role);
        EXPECT_EQ(t.rolePassword, c.password);
    }
}

TEST(Errors, DeepNestingFailsCleanly) {
    const int n = 20000;
    const std::string cases[] = {
        "select " + std::string(n, '(') + "1" + std::string(n, ')') + " from dual",
        [&] {
            std::string s = "select 1 from dual where ";
            for (int i = 0; i < n; ++i)
                s += "not ";
            return s + "1 = 1";
        }(),
        [&] {
            std::string s = "select ";
            for (int i = 0; i < n; ++i)
                s += "- ";
            return s + "1 from dual";
        }(),
        [&] {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += "select * from (";
            return s + "select 1 from dual" + std::string(n, ')');
        }(),
        "BEGIN " +
            [&] {
                std::string s;
                for (int i = 0; i < n; ++i)
                    s += "BEGIN ";
                return s;
            }(),
    };
    for (const auto& text : cases)
        EXPECT_NE(errorOf(text).find("nested too deeply"), std::string::npos) << text.substr(0, 60);
    // Nesting as deep as real statements go still translates.
    EXPECT_NO_THROW(db::translate(
        "select " + std::string(40, '(') + "1" + std::string(40, ')') + " from dual", testContext()));
}

// Every prefix and many mutations of real statements either translate or raise a database error.
TEST(Errors, MalformedInputNeverCrashes) {
    const std::string statements[] = {
        "SELECT /*PRG# 8159*/ a.x, NVL(b.y, 0) v, COUNT(*) OVER (PARTITION BY a.k ORDER BY a.x DESC) q "
        "FROM NOVRA.A a, NOVRA.B b WHERE a.k = b.k(+) AND b.z(+) = 'x''y' AND ROWNUM <= :n ORDER BY 1",
        "select id, level from novra.t connect by prior id = parent start with parent is null "
        "union all select 1, 2 from dual minus select x, y from (select x, y from novra.u) where x in (1, 2)",
        "BEGIN FOR r IN (SELECT id FROM novra.t) LOOP UPDATE novra.u SET a = r.id WHERE b = :b; END LOOP; "
        "NOVRA.PKG_NOVRA.SET_EMPRESA(:e); :x := NOVRA.PKG_NOVRA.GET_EMPRESA; COMMIT; END;",
        "CREATE TABLE NOVRA.T (A NUMBER(15,2) DEFAULT 0 NOT NULL, B VARCHAR2(60 CHAR), "
        "CONSTRAINT PK PRIMARY KEY (A), CONSTRAINT FK FOREIGN KEY (B) REFERENCES NOVRA.U (X))",
    };
    std::mt19937 random(7);
    const std::string alphabet = "()'\",.;:+-*/|=<>!% \nabSELECTFROMWHEREBEGINEND0123456789(+)";
    auto check = [](const std::string& text) {
        try {
            db::translate(text, testContext());
        } catch (const rtl::DatabaseError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unexpected " << e.what() << " for: " << text;
        }
    };
    for (const auto& s : statements) {
        for (std::size_t i = 0; i <= s.size(); ++i)
            check(s.substr(0, i));
        for (int round = 0; round < 300; ++round) {
            std::string m = s;
            for (int k = 0; k < 3; ++k)
                m[random() % m.size()] = alphabet[random() % alphabet.size()];
            check(m);
        }
    }
}

} // namespace
