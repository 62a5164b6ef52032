// Oracle statements and the SQLite SQL the front end prints for them.
#include "StandIns.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace {

using dialect_test::testContext;

struct Case {
    const char* name;
    const char* oracle;
    const char* sqlite;
};

void expectTranslations(const std::vector<Case>& cases) {
    const auto context = testContext();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(db::translate(c.oracle, context).stmt.sql, c.sqlite);
        } catch (const rtl::DatabaseError& e) {
            ADD_FAILURE() << "raised: " << e.what();
        }
    }
}

TEST(Translate, NamesAndQualifiers) {
    expectTranslations({
        {"implicit table qualifier", "SELECT PEDIDO.X FROM NOVRA_VEN.PEDIDO",
         R"~(SELECT PEDIDO.X AS "X" FROM "NOVRA_VEN.PEDIDO" PEDIDO)~"},
        {"schema.table.column", "select novra_ven.pedido.x from novra_ven.pedido",
         R"~(SELECT PEDIDO.X AS "X" FROM "NOVRA_VEN.PEDIDO" PEDIDO)~"},
        {"two tables of one name", "select novra_ven.x.a, novra_mat.x.b from novra_ven.x, novra_mat.x",
         R"~(SELECT X.A AS "A", "X$2".B AS "B" FROM "NOVRA_VEN.X" X, "NOVRA_MAT.X" "X$2")~"},
        {"unqualified table resolved", "select p.x from pedido p",
         R"~(SELECT P.X AS "X" FROM "NOVRA_VEN.PEDIDO" P)~"},
        {"aliases: quoted keep case, unquoted upper-cased",
         R"~(select a "Nome", b nome, c as Cod from novra.t)~",
         R"~(SELECT A AS "Nome", B AS "NOME", C AS "COD" FROM "NOVRA.T" T)~"},
        {"a bare expression is named by its text",
         "select count(*), a + b, t.c from novra.t group by a + b, t.c",
         R"~(SELECT COUNT(*) AS "COUNT(*)", ora_add(A, B) AS "A+B", T.C AS "C" FROM "NOVRA.T" T GROUP BY ora_add(A, B), T.C)~"},
        {"stars keep no alias", "select *, t.* from novra.t", R"~(SELECT *, T.* FROM "NOVRA.T" T)~"},
        {"SQLite keywords as names are quoted", "select t.action, t.\"Key\" from novra.t t",
         R"~(SELECT T."ACTION" AS "ACTION", T."Key" AS "Key" FROM "NOVRA.T" T)~"},
        {"DUAL alone leaves no FROM", "select 1 from dual", R"~(SELECT 1 AS "1")~"},
        {"DUAL of a schema", "SELECT 1 X FROM NOVRA.DUAL", R"~(SELECT 1 AS "X")~"},
        {"DUAL with another table", "select t.a from dual, novra.t t",
         R"~(SELECT T.A AS "A" FROM (SELECT 'X' AS "DUMMY") DUAL, "NOVRA.T" T)~"},
        {"star from DUAL", "select * from dual", R"~(SELECT * FROM (SELECT 'X' AS "DUMMY") DUAL)~"},
        {"parameters upper-cased, numbered kept, one name once", "select :Name, :1, :name from dual",
         R"~(SELECT :NAME AS ":NAME", :1 AS ":1", :NAME AS ":NAME")~"},
        {"colons inside literals are text", "select ':x::y' from dual", R"~(SELECT ':x::y' AS "':X::Y'")~"},
        {"sequences", "select novra.sq_x.nextval, sq_y.currval s from dual",
         R"~(SELECT ora_nextval('NOVRA.SQ_X') AS "NEXTVAL", ora_currval('SQ_Y') AS "S")~"},
        {"SYSDATE and USER", "select sysdate, user from dual",
         R"~(SELECT ora_sysdate() AS "SYSDATE", ora_user() AS "USER")~"},
        {"routine without parentheses", "select novra.pkg_novra.get_empresa from dual",
         R"~(SELECT "NOVRA.PKG_NOVRA.GET_EMPRESA"() AS "NOVRA.PKG_NOVRA.GET_EMPRESA")~"},
        {"routine of a schema with parentheses",
         "select 1 from novra_fis.empresa where novra.permissao_empresa(codigo_empresa) = 1",
         R"~(SELECT 1 AS "1" FROM "NOVRA_FIS.EMPRESA" EMPRESA WHERE "NOVRA.PERMISSAO_EMPRESA"(CODIGO_EMPRESA) = 1)~"},
        {"a column of an outer query",
         "select a from novra.t t where exists (select 1 from novra.u u where u.k = t.k)",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T WHERE EXISTS (SELECT 1 AS "1" FROM "NOVRA.U" U WHERE U.K = T.K))~"},
        {"comments anywhere", "select /* one */ a -- two\n from /*+ hint */ novra.t",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T)~"},
        {"trailing semicolon", "select a from novra.t;", R"~(SELECT A AS "A" FROM "NOVRA.T" T)~"},
    });
}

TEST(Translate, ExpressionsAndFunctions) {
    expectTranslations({
        {"precedence kept", "select a - (b - c), (a + b) * c, a * b + c, -(-a), a / b * c from dual",
         R"~(SELECT ora_sub(A, ora_sub(B, C)) AS "A-(B-C)", ora_mul(ora_add(A, B), C) AS "(A+B)*C", ora_add(ora_mul(A, B), C) AS "A*B+C", -(-A) AS "-(-A)", ora_mul(ora_div(A, B), C) AS "A/B*C")~"},
        {"concatenation", "select a || b || 'c' x from dual",
         R"~(SELECT ora_concat(ora_concat(A, B), 'c') AS "X")~"},
        {"logic", "select 1 from dual where not (a = 1 or b = 2) and (c = 3 or d <> 4)",
         R"~(SELECT 1 AS "1" WHERE NOT (A = 1 OR B = 2) AND (C = 3 OR D <> 4))~"},
        {"predicates",
         "select 1 from dual where a between 1 and 2 and b not in (1, 2) and c is not null and d not between "
         "3 and 4 and e != 5",
         R"~(SELECT 1 AS "1" WHERE A BETWEEN 1 AND 2 AND B NOT IN (1, 2) AND C IS NOT NULL AND D NOT BETWEEN 3 AND 4 AND E <> 5)~"},
        {"LIKE as a function", "select 1 from dual where a like 'x%' and b not like 'y!_%' escape '!'",
         R"~(SELECT 1 AS "1" WHERE ora_like(A, 'x%') AND NOT ora_like(B, 'y!_%', '!'))~"},
        {"literals",
         "select '', 'it''s', date '2024-01-15', timestamp '2024-01-15 12:00:00', .5, 2. from dual",
         R"~(SELECT NULL AS "''", 'it''s' AS "'IT''S'", 45306 AS "DATE'2024-01-15'", 45306.5 AS "TIMESTAMP'2024-01-15 12:00:00'", 0.5 AS ".5", 2.0 AS "2.")~"},
        {"CASE simple and searched",
         "select case a when 1 then 'x' else 'y' end, case when b > 0 then 1 end c from dual",
         R"~(SELECT CASE A WHEN 1 THEN 'x' ELSE 'y' END AS "CASEAWHEN1THEN'X'ELSE'Y'END", CASE WHEN B > 0 THEN 1 END AS "C")~"},
        {"Oracle built-ins",
         "select nvl(a, 0), decode(b, 1, 'x', 'y'), trunc(sysdate), to_char(c, 'FM990D00', "
         "'NLS_NUMERIC_CHARACTERS=,.'), substr(d, 1, 2) from dual",
         R"~(SELECT ora_nvl(A, 0) AS "NVL(A,0)", ora_decode(B, 1, 'x', 'y') AS "DECODE(B,1,'X','Y')", ora_trunc(ora_sysdate()) AS "TRUNC(SYSDATE)", ora_to_char(C, 'FM990D00', 'NLS_NUMERIC_CHARACTERS=,.') AS "TO_CHAR(C,'FM990D00','NLS_NUMERIC_CHARACTERS=,.')", ora_substr(D, 1, 2) AS "SUBSTR(D,1,2)")~"},
        {"aggregates: SUM and AVG decimal, the others SQLite's",
         "select count(distinct a) n, sum(b) s, max(c) m, wm_concat(d) w from novra.t",
         R"~(SELECT COUNT(DISTINCT A) AS "N", ora_sum(B) AS "S", MAX(C) AS "M", ora_wm_concat(D) AS "W" FROM "NOVRA.T" T)~"},
        {"TRIM forms",
         "select trim(a) a, trim(leading '0' from b) b, trim(trailing from c) c, trim('x' from d) d from "
         "dual",
         R"~(SELECT ora_trim(A) AS "A", ora_ltrim(B, '0') AS "B", ora_rtrim(C) AS "C", ora_ltrim(ora_rtrim(D, 'x'), 'x') AS "D")~"},
        {"EXTRACT and CAST",
         "select extract(year from d) y, cast(n as varchar2(10)) c, cast(s as number) n from dual",
         R"~(SELECT ora_extract('YEAR', D) AS "Y", ora_to_char(N) AS "C", ora_to_number(S) AS "N")~"},
        {"analytic functions",
         "select count(*) over () q, sum(x) over (partition by a order by b desc) s, row_number() over "
         "(order by c) r, sum(y) over (order by d rows between unbounded preceding and current row) t from "
         "novra.t",
         R"~(SELECT COUNT(*) OVER () AS "Q", ora_sum(X) OVER (PARTITION BY A ORDER BY B DESC NULLS FIRST) AS "S", ROW_NUMBER() OVER (ORDER BY C NULLS LAST) AS "R", ora_sum(Y) OVER (ORDER BY D NULLS LAST ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS "T" FROM "NOVRA.T" T)~"},
        {"row values",
         "select 1 from novra.t where (a, b) in (select x, y from novra.u) and (c, d) = (select 1, 2 from "
         "dual)",
         R"~(SELECT 1 AS "1" FROM "NOVRA.T" T WHERE (A, B) IN (SELECT X AS "X", Y AS "Y" FROM "NOVRA.U" U) AND (C, D) = (SELECT 1 AS "1", 2 AS "2"))~"},
        {"scalar sub-select", "select (select max(x) from novra.u) m from dual",
         R"~(SELECT (SELECT MAX(X) AS "MAX(X)" FROM "NOVRA.U" U) AS "M")~"},
    });
}

TEST(Translate, QueryClauses) {
    expectTranslations({
        {"ANSI joins",
         "select a.x from novra.a a inner join novra.b b on b.k = a.k left outer join novra.c c on c.k = b.k "
         "right join novra.d d using (k) cross join novra.e e",
         R"~(SELECT A.X AS "X" FROM "NOVRA.A" A JOIN "NOVRA.B" B ON B.K = A.K LEFT JOIN "NOVRA.C" C ON C.K = B.K RIGHT JOIN "NOVRA.D" D USING (K) CROSS JOIN "NOVRA.E" E)~"},
        {"GROUP BY, HAVING, ORDER BY forms",
         "select a, count(*) n from novra.t group by a having count(*) > 1 order by 2 desc, a nulls first, n",
         R"~(SELECT A AS "A", COUNT(*) AS "N" FROM "NOVRA.T" T GROUP BY A HAVING COUNT(*) > 1 ORDER BY 2 DESC NULLS FIRST, A, N NULLS LAST)~"},
        {"DISTINCT and a derived table", "select distinct x from (select a x from novra.t) s",
         R"~(SELECT DISTINCT X AS "X" FROM (SELECT A AS "X" FROM "NOVRA.T" T) S)~"},
        {"compound queries, MINUS as EXCEPT",
         "select a from novra.t union select a from novra.u union all select a from novra.v intersect select "
         "a from novra.w minus select a from novra.x order by a",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T UNION SELECT A AS "A" FROM "NOVRA.U" U UNION ALL SELECT A AS "A" FROM "NOVRA.V" V INTERSECT SELECT A AS "A" FROM "NOVRA.W" W EXCEPT SELECT A AS "A" FROM "NOVRA.X" X ORDER BY "A" NULLS LAST)~"},
        {"parenthesised members", "(select a from novra.t) union (select a from novra.u order by 1)",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T UNION SELECT * FROM (SELECT A AS "A" FROM "NOVRA.U" U ORDER BY 1 NULLS LAST))~"},
        {"a member with ROWNUM reads through a sub-select",
         "select a from novra.t where rownum = 1 union all select b from novra.u",
         R"~(SELECT * FROM (SELECT A AS "A" FROM "NOVRA.T" T LIMIT 1 OFFSET 0) UNION ALL SELECT B AS "B" FROM "NOVRA.U" U)~"},
        {"WITH", "with s as (select a from novra.t) select a from s",
         R"~(WITH S AS (SELECT A AS "A" FROM "NOVRA.T" T) SELECT A AS "A" FROM S)~"},
        {"FETCH FIRST and OFFSET", "select a from novra.t order by a offset 2 rows fetch first 3 rows only",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T ORDER BY A NULLS LAST LIMIT 3 OFFSET 2)~"},
        {"FOR UPDATE means nothing here", "select a from novra.t where b = 1 for update of a nowait",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T WHERE B = 1)~"},
        {"marker comments of the list windows",
         "SELECT * FROM (\nselect codigo \"Código\" from novra_ven.x\n)\n/* Clausula WHERE */\nWHERE "
         "Upper(\"Código\") LIKE :P\n/* Clausula ORDER BY */\nORDER BY \"Código\"",
         R"~(SELECT * FROM (SELECT CODIGO AS "Código" FROM "NOVRA_VEN.X" X) WHERE ora_like(ora_upper("Código"), :P) ORDER BY "Código" NULLS LAST)~"},
    });
}

TEST(Translate, OuterJoins) {
    expectTranslations({
        {"one table and a constant",
         "select a.x, b.y from novra.a a, novra.b b where a.k = b.k(+) and b.z(+) = 1 and a.w = 2",
         R"~(SELECT A.X AS "X", B.Y AS "Y" FROM "NOVRA.A" A LEFT JOIN "NOVRA.B" B ON A.K = B.K AND B.Z = 1 WHERE A.W = 2)~"},
        {"marker on the left side", "select 1 from novra.a a, novra.b b where b.k(+) = a.k",
         R"~(SELECT 1 AS "1" FROM "NOVRA.A" A LEFT JOIN "NOVRA.B" B ON B.K = A.K)~"},
        {"a chain, listed out of order",
         "select 1 from novra.c c, novra.b b, novra.a a where a.k = b.k(+) and b.j = c.j(+)",
         R"~(SELECT 1 AS "1" FROM "NOVRA.A" A LEFT JOIN "NOVRA.B" B ON A.K = B.K LEFT JOIN "NOVRA.C" C ON B.J = C.J)~"},
        {"inner tables first, then the outer ones",
         "select 1 from novra.a a, novra.b b, novra.c c where a.k = b.k(+) and a.m = c.m",
         R"~(SELECT 1 AS "1" FROM "NOVRA.A" A, "NOVRA.C" C LEFT JOIN "NOVRA.B" B ON A.K = B.K WHERE A.M = C.M)~"},
        {"implicit qualifiers", "select 1 from novra_ven.pedido, novra_ven.item where pedido.k = item.k(+)",
         R"~(SELECT 1 AS "1" FROM "NOVRA_VEN.PEDIDO" PEDIDO LEFT JOIN "NOVRA_VEN.ITEM" ITEM ON PEDIDO.K = ITEM.K)~"},
        {"one table: the marker is ignored", "select 1 from novra.a a where a.k(+) = 1",
         R"~(SELECT 1 AS "1" FROM "NOVRA.A" A WHERE A.K = 1)~"},
    });
}

TEST(Translate, Rownum) {
    expectTranslations({
        {"= 1", "select a from novra.t where rownum = 1",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T LIMIT 1 OFFSET 0)~"},
        {"<= n with other conditions", "select a from novra.t where b = 1 and rownum <= 5 and c = 2",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T WHERE B = 1 AND C = 2 LIMIT 5 OFFSET 0)~"},
        {"< n, written the other way round", "select a from novra.t where 3 > rownum",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T LIMIT 2 OFFSET 0)~"},
        {"= 2 never holds", "select a from novra.t where rownum = 2",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T LIMIT 0 OFFSET 0)~"},
        {"a parameter bound", "select a from novra.t where rownum <= :n",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T LIMIT max(CAST(:N AS INTEGER), 0) OFFSET 0)~"},
        {"several bounds", "select a from novra.t where rownum <= 5 and rownum < 3",
         R"~(SELECT A AS "A" FROM "NOVRA.T" T LIMIT 2 OFFSET 0)~"},
        {"before ORDER BY on one table", "select a from novra.t x where b = 1 and rownum <= 2 order by a",
         R"~(SELECT A AS "A" FROM (SELECT * FROM "NOVRA.T" X WHERE B = 1 LIMIT 2 OFFSET 0) X ORDER BY A NULLS LAST)~"},
        {"before aggregates", "select count(*) from novra.t where rownum <= 10",
         R"~(SELECT COUNT(*) AS "COUNT(*)" FROM (SELECT * FROM "NOVRA.T" T LIMIT 10 OFFSET 0) T)~"},
        {"before ORDER BY over a join",
         "select a.x, b.y from novra.a a, novra.b b where a.k = b.k and rownum < 3 order by a.x desc, 2",
         R"~(SELECT * FROM (SELECT A.X AS "X", B.Y AS "Y" FROM "NOVRA.A" A, "NOVRA.B" B WHERE A.K = B.K LIMIT 2 OFFSET 0) ORDER BY "X" DESC NULLS FIRST, 2 NULLS LAST)~"},
        {"in the select list", "select rownum, a from novra.t",
         R"~(SELECT row_number() OVER () AS "ROWNUM", A AS "A" FROM "NOVRA.T" T)~"},
        {"of an outer query over a sorted one",
         "select * from (select a from novra.t order by a) where rownum = 1",
         R"~(SELECT * FROM (SELECT A AS "A" FROM "NOVRA.T" T ORDER BY A NULLS LAST) LIMIT 1 OFFSET 0)~"},
    });
}

TEST(Translate, ConnectBy) {
    expectTranslations({
        {"hierarchy of one table with LEVEL",
         "select id, level from novra.t connect by prior id = parent start with parent is null",
         R"~(WITH RECURSIVE "__CB1" AS (SELECT T.*, 1 AS "__LEVEL" FROM "NOVRA.T" T WHERE PARENT IS NULL UNION ALL SELECT T.*, "__PRIOR"."__LEVEL" + 1 AS "__LEVEL" FROM "NOVRA.T" T JOIN "__CB1" "__PRIOR" ON ("__PRIOR".ID = T.PARENT) AND "__PRIOR"."__LEVEL" < 1000 ORDER BY "__LEVEL" DESC) SELECT ID AS "ID", T."__LEVEL" AS "LEVEL" FROM "__CB1" T)~"},
        {"hierarchy joined to another table",
         "SELECT M.NOME FROM NOVRA_PCP.FICHA_TECNICA_ITEM FTI, NOVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL "
         "= FTI.CODIGO_MATERIAL START WITH FTI.ID_FICHA_TECNICA = :ID CONNECT BY PRIOR "
         "FTI.ID_FICHA_TECNICA_COMPONENTE = FTI.ID_FICHA_TECNICA",
         R"~(WITH RECURSIVE "__CB1" AS (SELECT FTI.*, 1 AS "__LEVEL" FROM "NOVRA_PCP.FICHA_TECNICA_ITEM" FTI WHERE FTI.ID_FICHA_TECNICA = :ID UNION ALL SELECT FTI.*, "__PRIOR"."__LEVEL" + 1 AS "__LEVEL" FROM "NOVRA_PCP.FICHA_TECNICA_ITEM" FTI JOIN "__CB1" "__PRIOR" ON ("__PRIOR".ID_FICHA_TECNICA_COMPONENTE = FTI.ID_FICHA_TECNICA) AND "__PRIOR"."__LEVEL" < 1000 ORDER BY "__LEVEL" DESC) SELECT M.NOME AS "NOME" FROM "__CB1" FTI, "NOVRA_MAT.MATERIAL" M WHERE M.CODIGO_MATERIAL = FTI.CODIGO_MATERIAL)~"},
    });
}

TEST(Translate, Dml) {
    expectTranslations({
        {"INSERT VALUES", "insert into novra.t (a, b) values (:a, novra.sq.nextval)",
         R"~(INSERT INTO "NOVRA.T" (A, B) VALUES (:A, ora_nextval('NOVRA.SQ')))~"},
        {"INSERT SELECT", "insert into novra.t select a, b from novra.u where c = 1",
         R"~(INSERT INTO "NOVRA.T" SELECT A AS "A", B AS "B" FROM "NOVRA.U" U WHERE C = 1)~"},
        {"UPDATE with an alias and a correlated sub-select",
         "update novra.t x set a = (select max(b) from novra.u u where u.k = x.k), c = sysdate where x.d = "
         ":d",
         R"~(UPDATE "NOVRA.T" AS X SET A = (SELECT MAX(B) AS "MAX(B)" FROM "NOVRA.U" U WHERE U.K = X.K), C = ora_sysdate() WHERE X.D = :D)~"},
        {"UPDATE of a column list from a sub-select",
         "update novra_ven.pedido set (a, b) = (select x, y from novra.u) where pedido.k = 1",
         R"~(UPDATE "NOVRA_VEN.PEDIDO" AS PEDIDO SET (A, B) = (SELECT X AS "X", Y AS "Y" FROM "NOVRA.U" U) WHERE PEDIDO.K = 1)~"},
        {"DELETE without FROM", "DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = :Chave",
         R"~(DELETE FROM "NOVRA.CLAUSULA_IN" AS CLAUSULA_IN WHERE CHAVE = :CHAVE)~"},
        {"DELETE FROM with an alias", "delete from novra.t t where t.a = 1;",
         R"~(DELETE FROM "NOVRA.T" AS T WHERE T.A = 1)~"},
        {"TRUNCATE", "truncate table novra.t", R"~(DELETE FROM "NOVRA.T" AS T)~"},
    });
}

TEST(Translate, ColumnHints) {
    using H = db::ColumnHint;
    const struct {
        const char* expression;
        H hint;
    } cases[] = {
        {"sysdate", H::Date},
        {"to_date(:d, 'dd/mm/yyyy')", H::Date},
        {"trunc(sysdate)", H::Date},
        {"trunc(d, 'MM')", H::Date},
        {"sysdate - 30", H::Date},
        {"add_months(d, 1)", H::Date},
        {"last_day(d)", H::Date},
        {"date '2024-01-15'", H::Date},
        {"sysdate - date '2024-01-15'", H::Number},
        {"to_char(x)", H::Text},
        {"a || b", H::Text},
        {"'x'", H::Text},
        {"substr(a, 1, 2)", H::Text},
        {"user", H::Text},
        {"count(*)", H::Integer},
        {"rownum", H::Integer},
        {"1 + 2", H::Integer},
        {"a / b", H::Number},
        {"to_number(c)", H::Number},
        {"1.5 * 2", H::Number},
        {"nvl(to_char(x), 'y')", H::Text},
        {"decode(f, 1, 'a', null)", H::Text},
        {"case when f = 1 then 2 else 2.5 end", H::Number},
        {"(select max(to_char(x)) from dual)", H::Text},
        // Unknown when the statement alone does not tell: the engine reads the table or the values.
        {"x", H::Unknown},
        {":p", H::Unknown},
        {"nvl(x, 0)", H::Unknown},
        {"decode(f, 1, 'a', 2)", H::Unknown},
        {"trunc(x)", H::Unknown},
        {"x + 1", H::Unknown},
        {"novra.pkg_novra.get_empresa", H::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const auto t = db::translate(std::string("select ") + c.expression + " from dual", testContext());
        EXPECT_EQ(t.stmt.columnHints, std::vector<H>{c.hint});
    }
    EXPECT_EQ(db::translate("select sysdate d, count(*) n from novra.t union select x, y from novra.u",
                            testContext())
                  .stmt.columnHints,
              (std::vector<H>{H::Date, H::Integer}));
    EXPECT_TRUE(db::translate("select t.*, sysdate from novra.t", testContext()).stmt.columnHints.empty());
    EXPECT_EQ(db::translate("select * from (select trunc(d, 'DD') d, length(x) n from novra.t) where n > 0",
                            testContext())
                  .stmt.columnHints,
              (std::vector<H>{H::Date, H::Integer}))
        << "an inline view under a star keeps its kinds";
    EXPECT_TRUE(db::translate("delete novra.t", testContext()).stmt.columnHints.empty());
}

} // namespace
