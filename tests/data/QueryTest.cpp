// Statement text and parameters: the parameter list rebuilt from the text, typed binding, ExecSQL,
// Prepare, and a statement error that leaves the query closed.
#include "platform/data/Query.h"
#include "platform/data/SqlText.h"
#include "platform/data/UpdateSQL.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

namespace data {
namespace {

std::string names(const TQuery& q) {
    std::string out;
    for (const auto& p : q.Params())
        out += (out.empty() ? "" : ",") + p->Name();
    return out;
}

TEST(SqlText, ParameterNamesInOrderOfFirstUse) {
    struct Case {
        const char* sql;
        const char* names;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b", "A,b"},
        {"select codigo from f where x = :codigo_empresa union all select 1 from e where y = :CODIGO_EMPRESA",
         "codigo_empresa"},
        {"SELECT TO_CHAR(D, 'hh24:mi') FROM T WHERE ID = :1", "1"},
        {"SELECT ':NOT' FROM \"A:B\" /* :NOR */ -- :NEITHER\nWHERE X = :YES", "YES"},
        {"BEGIN X := :VALOR; END;", "VALOR"},
        {"SELECT A::B FROM T", ""},
        {"/* Clausula WHERE */", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        std::string got;
        for (const auto& n : parameterNames(c.sql))
            got += (got.empty() ? "" : ",") + n;
        EXPECT_EQ(got, c.names);
    }
    EXPECT_TRUE(isOnlyComments("/* inserido para permitir alterar */\n"));
    EXPECT_FALSE(isOnlyComments("/*PRG# 7313*/ SELECT 1 FROM DUAL"));
    EXPECT_EQ(firstTableAfterFrom(
                  "SELECT 0 SELECIONADO, V.* FROM NOVRA_MAT.V_ORDEM V WHERE X IN (SELECT 1 FROM Y)"),
              "NOVRA_MAT.V_ORDEM");
    EXPECT_EQ(firstTableAfterFrom("SELECT * FROM (SELECT 1 FROM DUAL)"), "");
}

class Query : public ::testing::Test {
protected:
    void SetUp() override {
        db.createSampleTable();
        q.setDatabaseName("Data_Base");
    }
    test::TestDatabase db;
    TQuery q;
};

TEST_F(Query, ParametersFollowTheTextAndKeepValuesOfNamesThatStay) {
    q.SQL().setText("SELECT * FROM NOVRA_VEN.T WHERE ID = :ID AND NOME = :NOME");
    EXPECT_EQ(names(q), "ID,NOME");
    q.ParamByName("id").setAsInteger(2);
    q.ParamByName("NOME").setAsString("Bruno");
    q.SQL().Add("/* Clausula ORDER BY */"); // one change: both names stay
    EXPECT_EQ(q.ParamByName("ID").AsInteger(), 2);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);

    q.SQL().Delete(q.SQL().Count() - 1); // changing the text closes the query
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.ParamByName("NOME").AsString(), "Bruno");

    q.SQL().Clear(); // each change counts: the empty text has no parameters, so values are gone
    q.SQL().Add("SELECT * FROM NOVRA_VEN.T WHERE ID = :ID");
    EXPECT_EQ(names(q), "ID");
    EXPECT_TRUE(q.ParamByName("ID").IsNull());
    EXPECT_THROW(q.ParamByName("NOME"), rtl::DatabaseError);
    EXPECT_THROW(q.Open(), rtl::DatabaseError); // no value for the parameter
    EXPECT_FALSE(q.Active());
}

TEST_F(Query, OneNameUsedTwiceIsOneParameter) {
    q.SQL().setText(
        " select codigo_empresa from ( select id codigo_empresa from novra_ven.t where id = :codigo "
        " union all select id from novra_ven.t where id + 1 = :codigo ) where rownum = 1 ");
    ASSERT_EQ(q.ParamCount(), 1);
    q.ParamByName("CODIGO").setAsFloat(3);
    q.Open();
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 3);
}

struct BindCase {
    const char* name;
    std::function<void(TParam&)> set;
    const char* where;
    int count;
};

TEST_F(Query, TypedParametersBindAsTheirTypes) {
    const BindCase cases[] = {
        {"integer", [](TParam& p) { p.setAsInteger(2); }, "ID = :P", 1},
        {"float", [](TParam& p) { p.setAsFloat(10.5); }, "VALOR = :P", 1},
        {"text", [](TParam& p) { p.setAsString("Ana"); }, "NOME = :P", 1},
        {"number as text", [](TParam& p) { p.setAsString("2"); }, "ID = :P", 1},
        {"date", [](TParam& p) { p.setAsDateTime(45001.5); }, "DATA = :P", 1},
        {"date only", [](TParam& p) { p.setAsDate(45000.75); }, "DATA = :P", 1},
        {"null", [](TParam& p) { p.Clear(); }, "NVL(VALOR, -1) = NVL(:P, -1)", 1},
        {"empty text is null", [](TParam& p) { p.setAsString(""); }, ":P IS NULL", 3},
        {"variant", [](TParam& p) { p.setValue(rtl::Variant(3)); }, "ID = :P", 1},
        {"boolean", [](TParam& p) { p.setAsBoolean(true); }, "ID = :P", 1},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.name);
        q.SQL().setText(std::string("SELECT ID FROM NOVRA_VEN.T WHERE ") + c.where);
        c.set(q.ParamByName("P"));
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.count);
        q.Close();
    }
}

TEST_F(Query, ExecSqlRunsStatementsAndCountsRows) {
    q.SQL().setText("UPDATE NOVRA_VEN.T SET VALOR = :V WHERE ID > :ID");
    q.ParamByName("V").setAsFloat(1);
    q.ParamByName("ID").setAsInteger(1);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_EQ(db.rows("SELECT VALOR FROM NOVRA_VEN.T ORDER BY ID"), "10.5;1;1");
    q.SQL().setText("SELECT * FROM NOVRA_VEN.T");
    q.Open();
    EXPECT_THROW(q.ExecSQL(), rtl::DatabaseError);
}

TEST_F(Query, AStatementErrorLeavesTheQueryClosedAndTheCacheUntouched) {
    TUpdateSQL upd;
    upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET NOME = :NOME WHERE ID = :OLD_ID");
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    q.SQL().setText("SELECT * FROM NOVRA_VEN.TABELA_QUE_NAO_EXISTE");
    EXPECT_THROW(q.Open(), rtl::DatabaseError);
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.FieldCount(), 0);
    q.SQL().setText("UPDATE NOVRA_VEN.T SET NOME = 'x'");
    try {
        q.Open();
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Error creating cursor handle");
    }
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM NOVRA_VEN.T WHERE NOME = 'x'"),
              "3"); // it ran, as the engine does
}

TEST_F(Query, RefreshFetchesAgainKeepingThePositionButNeverDropsCachedChanges) {
    q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T ORDER BY ID");
    q.setCachedUpdates(true);
    q.Open();
    q.Next();
    db.exec("UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 2");
    q.Refresh();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beto");
    q.Edit();
    q.FieldByName("NOME").setAsString("changed");
    q.Post();
    EXPECT_THROW(q.Refresh(), rtl::DatabaseError);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "changed");
}

TEST_F(Query, PrepareChecksTheStatement) {
    q.SQL().setText("SELECT ID FROM NOVRA_VEN.T");
    q.Prepare();
    EXPECT_TRUE(q.Prepared());
    q.SQL().Add("WHERE ID = 1");
    EXPECT_FALSE(q.Prepared());
    q.SQL().setText("SELEKT nothing");
    EXPECT_THROW(q.Prepare(), rtl::DatabaseError);
    EXPECT_FALSE(q.Prepared());
}

TEST_F(Query, UnknownOrDisconnectedDatabasesAreNamed) {
    q.setDatabaseName("Outra");
    q.SQL().setText("SELECT 1 FROM DUAL");
    try {
        q.Open();
        FAIL();
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Database 'Outra' not found");
    }
    TDatabase idle("Idle");
    q.setDatabaseName("idle");
    EXPECT_THROW(q.Open(), rtl::DatabaseError);
}

} // namespace
} // namespace data

namespace data {
namespace {

TEST_F(Query, DateExpressionsMakeDateTimeFields) {
    q.SQL().setText("SELECT SYSDATE \"Data\", TRUNC(SYSDATE) - 1 ONTEM, 1 + 1 DOIS FROM DUAL");
    q.Open();
    EXPECT_EQ(q.FieldByName("Data").ClassName(), "TDateTimeField");
    EXPECT_EQ(q.FieldByName("ONTEM").ClassName(), "TDateTimeField");
    EXPECT_NE(q.FieldByName("DOIS").ClassName(), "TDateTimeField");
}

} // namespace
} // namespace data
