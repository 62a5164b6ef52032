// The purchase connection's query: its type mapping, updates generated from field flags, and applying
// with no limit on errors.
#include "platform/data/FDQuery.h"
#include "platform/data/FieldMapping.h"
#include "platform/data/UpdateFlags.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(FieldMapping, OracleTypesBecomeFieldTypes) {
    struct Row {
        const char* declared;
        db::ColumnType type;
        int precision, scale;
        TFieldType host, purchase;
    };
    const Row rows[] = {
        {"NUMBER(2,0)", db::ColumnType::Integer, 2, 0, ftSmallint, ftShortint},
        {"NUMBER(4,0)", db::ColumnType::Integer, 4, 0, ftSmallint, ftSmallint},
        {"NUMBER(8,0)", db::ColumnType::Integer, 8, 0, ftInteger, ftInteger},
        {"NUMBER(9,0)", db::ColumnType::Integer, 9, 0, ftInteger, ftLargeint},
        {"NUMBER(12,0)", db::ColumnType::Integer, 12, 0, ftFloat, ftLargeint},
        {"NUMBER(15,2)", db::ColumnType::Number, 15, 2, ftFloat, ftFloat},
        {"NUMBER", db::ColumnType::Number, 0, 0, ftFloat, ftFMTBcd},
        {"", db::ColumnType::Integer, 0, 0, ftFloat, ftFMTBcd},
        {"DATE", db::ColumnType::Date, 0, 0, ftDateTime, ftTimeStamp},
        {"VARCHAR2(10)", db::ColumnType::Text, 0, 0, ftString, ftString},
        {"CLOB", db::ColumnType::Clob, 0, 0, ftMemo, ftMemo},
        {"BLOB", db::ColumnType::Blob, 0, 0, ftBlob, ftBlob},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.declared);
        db::ColumnInfo column;
        column.declaredType = row.declared;
        column.type = row.type;
        column.precision = row.precision;
        column.scale = row.scale;
        EXPECT_EQ(hostFieldType(column, false), row.host);
        EXPECT_EQ(purchaseFieldType(column), row.purchase);
    }
    db::ColumnInfo money;
    money.declaredType = "NUMBER(15,2)";
    money.type = db::ColumnType::Number;
    money.precision = 15;
    money.scale = 2;
    EXPECT_EQ(hostFieldType(money, true), ftBCD);
}

class PurchaseQuery : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("CREATE TABLE NOVRA_MAT.ITEM (ANO NUMBER(4,0), NUMERO NUMBER(9,0), SEQ NUMBER(4,0), "
                "QTD NUMBER(15,3), OBS VARCHAR2(40));\n"
                "CREATE TABLE NOVRA_MAT.MATERIAL (SEQ NUMBER(4,0), NOME VARCHAR2(40));\n"
                "INSERT INTO NOVRA_MAT.MATERIAL VALUES (1, 'Caixa');\n"
                "INSERT INTO NOVRA_MAT.MATERIAL VALUES (2, 'Fita');\n"
                "INSERT INTO NOVRA_MAT.ITEM VALUES (2024, 7, 1, 10, 'a');\n"
                "INSERT INTO NOVRA_MAT.ITEM VALUES (2024, 7, 2, 20, 'b');\n"
                "INSERT INTO NOVRA_MAT.ITEM VALUES (2024, 8, 1, 30, 'c')");
        q.setName("Q_ItemCompra");
        q.setConnection(&db.database);
        q.SQL().setText(
            "SELECT I.*, M.NOME DESCRICAO, 0 SELECIONADO FROM NOVRA_MAT.ITEM I, NOVRA_MAT.MATERIAL M\n"
            "WHERE M.SEQ = I.SEQ ORDER BY I.NUMERO, I.SEQ");
        q.setUpdateTableName("NOVRA_MAT.ITEM");
        q.setCachedUpdates(true);
        q.AfterOpen = [](TDataSet& ds) {
            setKeyFields(ds, {"ANO", "NUMERO", "SEQ"});
            setFieldFlags(ds, {"DESCRICAO", "SELECIONADO"}, {});
        };
        q.Open();
    }
    std::string rows() {
        return db.rows("SELECT ANO, NUMERO, SEQ, QTD, OBS FROM NOVRA_MAT.ITEM ORDER BY NUMERO, SEQ");
    }

    test::TestDatabase db;
    TFDQuery q;
};

TEST_F(PurchaseQuery, KeyAndFieldFlags) {
    for (const char* key : {"ANO", "NUMERO", "SEQ"})
        EXPECT_EQ(q.FieldByName(key).ProviderFlags(), (TProviderFlags{pfInUpdate, pfInWhere, pfInKey}))
            << key;
    EXPECT_EQ(q.FieldByName("QTD").ProviderFlags(), TProviderFlags{pfInUpdate});
    EXPECT_TRUE(q.FieldByName("DESCRICAO").ProviderFlags().empty());
    setKeyFields(q, {"qtd"}); // names compare exactly
    EXPECT_FALSE(q.FieldByName("QTD").ProviderFlags().contains(pfInKey));
    q.FieldByName("OBS").setRequired(true);
    EXPECT_THROW(setFieldFlags(q, {"OBS", "NADA"}, {pfInUpdate}), rtl::DatabaseError);
    EXPECT_FALSE(q.FieldByName("OBS").Required()); // flags set before the missing name stay set
    EXPECT_EQ(q.FieldByName("ANO").ClassName(), "TSmallintField");
    EXPECT_EQ(q.FieldByName("NUMERO").ClassName(), "TLargeintField");
}

TEST_F(PurchaseQuery, GeneratedStatementsWriteOnlyWhatChangedAndFindTheRowByItsKey) {
    q.Edit();
    q.FieldByName("QTD").setAsFloat(11);
    q.FieldByName("DESCRICAO").setAsString("not a column of the table");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("OBS").setAsString("bb");
    q.Post();
    q.Append();
    q.FieldByName("ANO").setAsInteger(2024);
    q.FieldByName("NUMERO").setAsInteger(9);
    q.FieldByName("SEQ").setAsInteger(1);
    q.Post();
    q.Locate("NUMERO", rtl::Variant(8));
    q.Delete();
    EXPECT_EQ(q.ApplyUpdates(), 0);
    q.CommitUpdates();
    EXPECT_EQ(rows(), "2024|7|1|11|a;2024|7|2|20|bb;2024|9|1|~|~");
}

TEST_F(PurchaseQuery, ApplyTriesEveryChangeAndLeavesTheCacheAsItWas) {
    q.Edit();
    q.FieldByName("QTD").setAsFloat(11);
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("NUMERO").setAsInteger(99);
    q.Post();
    db.exec("DELETE FROM NOVRA_MAT.ITEM WHERE NUMERO = 7 AND SEQ = 2"); // someone else removed the row
    q.Last();
    q.Edit();
    q.FieldByName("OBS").setAsString("cc");
    q.Post();
    db.database.StartTransaction();
    EXPECT_EQ(q.ApplyUpdates(), 1);
    EXPECT_EQ(rows(), "2024|7|1|11|a;2024|8|1|30|cc"); // the change after the failing one was tried too
    db.database.Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.UpdateStatus(), usModified);
    EXPECT_EQ(q.RowError(), "");
    ASSERT_TRUE(q.Locate("NUMERO", rtl::Variant(99)));
    EXPECT_EQ(q.RowError(), "Q_ItemCompra: Update command updated [0] instead of [1] record");
    EXPECT_EQ(rows(), "2024|7|1|10|a;2024|8|1|30|c");
    EXPECT_THROW(q.TDataSet::ApplyUpdates(0), rtl::DatabaseError);
}

TEST_F(PurchaseQuery, WithoutTheCachePostsAreWrittenAtOnce) {
    q.Close();
    q.setCachedUpdates(false);
    q.Open();
    q.Edit();
    q.FieldByName("OBS").setAsString("z");
    q.Post();
    EXPECT_EQ(rows(), "2024|7|1|10|z;2024|7|2|20|b;2024|8|1|30|c");
}

TEST_F(PurchaseQuery, TheUpdateTableComesFromTheStatementWhenNotGiven) {
    TFDQuery plain;
    plain.setConnection(&db.database);
    plain.SQL().setText("SELECT * FROM NOVRA_MAT.MATERIAL ORDER BY SEQ");
    EXPECT_EQ(plain.updateTable(), "NOVRA_MAT.MATERIAL");
    plain.Open();
    setKeyFields(plain, {"SEQ"});
    plain.Edit();
    plain.FieldByName("NOME").setAsString("Caixa grande");
    plain.Post();
    EXPECT_EQ(db.rows("SELECT NOME FROM NOVRA_MAT.MATERIAL WHERE SEQ = 1"), "Caixa grande");
    plain.Close();
    plain.setUpdateTableName("NOVRA_MAT.MATERIAL; DROP TABLE X");
    plain.Open();
    plain.Edit();
    plain.FieldByName("NOME").setAsString("y");
    EXPECT_THROW(plain.Post(), rtl::DatabaseError);
}

} // namespace
} // namespace data
