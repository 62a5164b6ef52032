// The update object's parameters read the fields of its dataset as the dataset now has them: after a
// reopen with other columns, and on another query.
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

namespace data {
namespace {

// "NAME=value;..." in parameter order (null as "~").
std::string text(const db::Params& params) {
    std::string out;
    for (const db::Param& p : params)
        out += (out.empty() ? "" : ";") + p.name + "=" + (p.value.isNull() ? "~" : p.value.asText());
    return out;
}

class UpdateObject : public ::testing::Test {
protected:
    void SetUp() override {
        db.createSampleTable();
        q.setDatabaseName("Data_Base");
        q.setCachedUpdates(true);
        upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET NOME = :nome, VALOR = :VALOR WHERE ID = :OLD_ID");
        q.setUpdateObject(&upd);
    }
    void open(TQuery& query, const std::string& sql) {
        query.Close();
        query.SQL().setText(sql);
        query.Open();
    }

    test::TestDatabase db;
    TQuery q;
    TUpdateSQL upd;
};

TEST_F(UpdateObject, ParametersReadTheFieldsTheDatasetHasNow) {
    open(q, "SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    q.Edit();
    q.FieldByName("NOME").setAsString("Beto");
    q.FieldByName("ID").setAsInteger(7);
    q.Post();
    EXPECT_EQ(text(upd.SetParams(ukModify)), "nome=Beto;VALOR=10.5;OLD_ID=1");

    // Other columns, in another order: the same names find the new fields.
    open(q, "SELECT VALOR, NOME, ID FROM NOVRA_VEN.T WHERE ID > 1 ORDER BY ID");
    EXPECT_EQ(text(upd.SetParams(ukModify)), "nome=Bruno;VALOR=20;OLD_ID=2");

    open(q, "SELECT ID, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    try {
        upd.SetParams(ukModify);
        FAIL() << "a parameter without a field was bound";
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'nome'");
    }

    TQuery other;
    other.setDatabaseName("Data_Base");
    open(other, "SELECT ID, NOME, VALOR FROM NOVRA_VEN.T WHERE ID = 3");
    other.setUpdateObject(&upd);
    EXPECT_EQ(text(upd.SetParams(ukModify)), "nome=Carla;VALOR=~;OLD_ID=3");
}

TEST_F(UpdateObject, NewStatementTextIsBoundAfresh) {
    open(q, "SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    EXPECT_EQ(text(upd.SetParams(ukModify)), "nome=Ana;VALOR=10.5;OLD_ID=1");
    upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET VALOR = :VALOR WHERE NOME = :OLD_NOME");
    EXPECT_EQ(text(upd.SetParams(ukModify)), "VALOR=10.5;OLD_NOME=Ana");
}

} // namespace
} // namespace data
