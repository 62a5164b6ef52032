// Client text stored into or compared with NUMBER and DATE columns goes through Oracle's implicit
// conversions; other operands print as they are.
#include "platform/data/sqlite/dialect/Translation.h"

#include <gtest/gtest.h>

namespace {

db::TranslateContext typedContext() {
    db::TranslateContext c;
    c.isRoutine = [](const std::string&) { return false; };
    c.resolveTable = [](const std::string&) { return std::string(); };
    c.columnType = [](const std::string& table, const std::string& column) -> std::string {
        if (table != "NOVRA.CLAUSULA_IN") return {};
        if (column == "CHAVE") return "NUMBER(9,0)";
        if (column == "NUMERO") return "NUMBER";
        if (column == "DATA") return "DATE";
        if (column == "CARACTER") return "VARCHAR2(200)";
        return {};
    };
    return c;
}

TEST(ImplicitConversion, WrapsParametersAndTextMeetingTypedColumns) {
    struct Case {
        const char* name;
        const char* oracle;
        const char* sqlite;
    } cases[] = {
        {"insert values by column",
         "INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )",
         R"~(INSERT INTO "NOVRA.CLAUSULA_IN" (CHAVE, DATA) VALUES (ora_implicit_number(:CHAVE), ora_implicit_date(:DADOS)))~"},
        {"text column and expressions untouched",
         "insert into novra.clausula_in (caracter, numero) values (:x, 1 + :y)",
         R"~(INSERT INTO "NOVRA.CLAUSULA_IN" (CARACTER, NUMERO) VALUES (:X, ora_add(1, :Y)))~"},
        {"update set", "update novra.clausula_in set numero = :n, data = '15/12/2026' where chave = :k",
         R"~(UPDATE "NOVRA.CLAUSULA_IN" AS CLAUSULA_IN SET NUMERO = ora_implicit_number(:N), DATA = )~"
         R"~(ora_implicit_date('15/12/2026') WHERE CHAVE = ora_implicit_number(:K))~"},
        {"comparison either side, between and in lists",
         "select c.numero from novra.clausula_in c where :d < c.data and c.numero between :a and 5 "
         "and chave in (:k, '2')",
         R"~(SELECT C.NUMERO AS "NUMERO" FROM "NOVRA.CLAUSULA_IN" C WHERE ora_implicit_date(:D) < C.DATA AND )~"
         R"~(C.NUMERO BETWEEN ora_implicit_number(:A) AND 5 AND CHAVE IN (ora_implicit_number(:K), )~"
         R"~(ora_implicit_number('2')))~"},
    };
    const auto context = typedContext();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(db::translate(c.oracle, context).stmt.sql, c.sqlite);
    }
}

} // namespace
