// Cached updates: apply in change order through the update object, commit, cancel, a failing apply,
// and writing at once without the cache.
#include "platform/data/EventLog.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

namespace data {
namespace {

class CachedUpdates : public ::testing::Test {
protected:
    void SetUp() override {
        db.createSampleTable();
        db.exec("CREATE TABLE NOVRA_VEN.LOG_T (N NUMBER(9,0), TXT VARCHAR2(100))");
        q.setName("MainTable");
        q.setDatabaseName("Data_Base");
        q.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
        q.setCachedUpdates(true);
        upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET ID = :ID, NOME = :NOME, VALOR = :VALOR\n"
                                "WHERE ID = :OLD_ID");
        upd.InsertSQL().setText("INSERT INTO NOVRA_VEN.T (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
        upd.DeleteSQL().setText("DELETE FROM NOVRA_VEN.T WHERE ID = :OLD_ID");
        q.setUpdateObject(&upd);
        q.Open();
    }

    std::string tableRows() { return db.rows("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID"); }
    std::string shown() {
        std::string out;
        TBookmark at = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next())
            out += (out.empty() ? "" : ";") + q.FieldByName("ID").AsString() + "|" +
                   q.FieldByName("NOME").AsString();
        if (q.BookmarkValid(at)) q.GotoBookmark(at);
        return out;
    }
    void edit(int id, const std::string& nome) {
        ASSERT_TRUE(q.Locate("ID", rtl::Variant(id)));
        q.Edit();
        q.FieldByName("NOME").setAsString(nome);
        q.Post();
    }
    void append(int id, const std::string& nome) {
        q.Append();
        q.FieldByName("ID").setAsInteger(id);
        q.FieldByName("NOME").setAsString(nome);
        q.Post();
    }

    test::TestDatabase db;
    TQuery q;
    TUpdateSQL upd;
    const std::string original = "1|Ana|10.5;2|Bruno|20;3|Carla|~";
};

TEST_F(CachedUpdates, ChangesStayInTheCacheUntilApplied) {
    edit(2, "Beto");
    append(4, "Davi");
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(1)));
    q.Delete();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(tableRows(), original);
    EXPECT_EQ(shown(), "2|Beto;3|Carla;4|Davi");
    EXPECT_EQ(q.RecordCount(), 3);

    db.database.StartTransaction();
    q.ApplyUpdates();
    db.database.Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(tableRows(), "2|Beto|20;3|Carla|~;4|Davi|~");
    EXPECT_EQ(shown(), "2|Beto;3|Carla;4|Davi");
}

TEST_F(CachedUpdates, UpdateStatusFollowsEachRow) {
    edit(2, "Beto");
    append(4, "Davi");
    EXPECT_EQ(q.UpdateStatus(), usInserted);
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(2)));
    EXPECT_EQ(q.UpdateStatus(), usModified);
    EXPECT_EQ(q.FieldByName("NOME").OldValue().asString(), "Bruno");
    EXPECT_EQ(q.FieldByName("NOME").NewValue().asString(), "Beto");
    q.First();
    EXPECT_EQ(q.UpdateStatus(), usUnmodified);
    q.Insert();
    EXPECT_EQ(q.UpdateStatus(), usInserted);
    q.Cancel();
}

TEST_F(CachedUpdates, ApplyRunsInChangeOrderAndAgainUntilCommitted) {
    db.exec("CREATE TABLE NOVRA_VEN.U (N NUMBER(9,0))");
    upd.ModifySQL().setText("INSERT INTO NOVRA_VEN.LOG_T (N, TXT) VALUES (:OLD_ID, 'modify ' || :NOME)");
    upd.InsertSQL().setText("INSERT INTO NOVRA_VEN.LOG_T (N, TXT) VALUES (:ID, 'insert ' || :NOME)");
    upd.DeleteSQL().setText("INSERT INTO NOVRA_VEN.LOG_T (N, TXT) VALUES (:OLD_ID, 'delete ' || :OLD_NOME)");
    edit(3, "Cris");
    append(5, "Eva");
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(1)));
    q.Delete();
    edit(2, "Beto");
    edit(3, "Cida"); // a second change of a row keeps its place
    q.ApplyUpdates();
    EXPECT_EQ(db.rows("SELECT N, TXT FROM NOVRA_VEN.LOG_T"),
              "3|modify Cida;5|insert Eva;1|delete Ana;2|modify Beto");
    EXPECT_TRUE(q.UpdatesPending()); // applied, not yet committed: a second apply writes again
    q.ApplyUpdates();
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM NOVRA_VEN.LOG_T"), "8");
    q.CommitUpdates();
    q.ApplyUpdates();
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM NOVRA_VEN.LOG_T"), "8");
}

TEST_F(CachedUpdates, AnInsertedRowDeletedBeforeApplyCancelsOut) {
    append(4, "Davi");
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
    q.ApplyUpdates();
    EXPECT_EQ(tableRows(), original);
}

TEST_F(CachedUpdates, CancelUpdatesUndoesEveryChangeAndKeepsThePosition) {
    edit(2, "Beto");
    append(4, "Davi");
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(1)));
    TBookmark first = q.GetBookmark();
    q.Delete();
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(3)));
    TBookmark third = q.GetBookmark();
    EXPECT_FALSE(q.BookmarkValid(first));
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_TRUE(q.BookmarkValid(first)); // the deleted row is back in its place
    EXPECT_TRUE(q.BookmarkValid(third));
    EXPECT_EQ(shown(), "1|Ana;2|Bruno;3|Carla");
    EXPECT_EQ(tableRows(), original);
}

TEST_F(CachedUpdates, CancelUpdatesOnTheInsertedCurrentRowMovesToARowThatExists) {
    append(4, "Davi");
    q.CancelUpdates();
    EXPECT_FALSE(q.Eof() && q.Bof());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
}

TEST_F(CachedUpdates, RevertRecordUndoesTheCurrentRowOnly) {
    edit(1, "Alice");
    edit(2, "Beto");
    q.RevertRecord();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Bruno");
    EXPECT_EQ(shown(), "1|Alice;2|Bruno;3|Carla");
    EXPECT_TRUE(q.UpdatesPending());
}

// The second of three statements fails: every cached change and row state stays, so the user can
// correct the row and apply again.
TEST_F(CachedUpdates, AFailingApplyLeavesTheCacheAsItWas) {
    edit(1, "Alice");
    append(2, "Duplicate key");
    edit(3, "Cris");
    db.database.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), rtl::DatabaseError);
    db.database.Rollback();
    EXPECT_EQ(tableRows(), original);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(shown(), "1|Alice;2|Bruno;3|Cris;2|Duplicate key");
    ASSERT_TRUE(q.Locate("NOME", rtl::Variant("Duplicate key")));
    EXPECT_EQ(q.UpdateStatus(), usInserted);
    q.Edit();
    q.FieldByName("ID").setAsInteger(9);
    q.Post();
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(1)));
    EXPECT_EQ(q.UpdateStatus(), usModified);

    db.database.StartTransaction();
    q.ApplyUpdates();
    db.database.Commit();
    q.CommitUpdates();
    EXPECT_EQ(tableRows(), "1|Alice|10.5;2|Bruno|20;3|Cris|~;9|Duplicate key|~");
}

TEST_F(CachedUpdates, UpdateErrorEventCanSkipTheFailingRow) {
    append(1, "Duplicate");
    append(8, "Hugo");
    std::string seen;
    q.OnUpdateError = [&seen](TDataSet&, const rtl::Error& e, TUpdateKind kind, TUpdateAction& action) {
        seen = std::string(updateKindName(kind)) + ":" + (std::string(e.what()).empty() ? "" : "error");
        action = uaSkip;
    };
    EXPECT_EQ(q.ApplyUpdates(), 0);
    EXPECT_EQ(seen, "Insert:error");
    EXPECT_EQ(db.rows("SELECT NOME FROM NOVRA_VEN.T WHERE ID = 8"), "Hugo");
}

TEST_F(CachedUpdates, UpdateRecordEventWritesInPlaceOfTheUpdateObject) {
    edit(2, "Beto");
    std::string seen;
    q.OnUpdateRecord = [&seen](TDataSet& ds, TUpdateKind kind, TUpdateAction& action) {
        seen = std::string(updateKindName(kind)) + " " + ds.FieldByName("NOME").OldValue().asString() + ">" +
               ds.FieldByName("NOME").NewValue().asString();
        action = uaApplied;
    };
    q.ApplyUpdates();
    EXPECT_EQ(seen, "Modify Bruno>Beto");
    EXPECT_EQ(tableRows(), original);
}

TEST_F(CachedUpdates, AnUpdateThatFindsNoRowFails) {
    db.exec("DELETE FROM NOVRA_VEN.T WHERE ID = 2");
    edit(2, "Beto");
    EXPECT_THROW(
        {
            try {
                q.ApplyUpdates();
            } catch (const rtl::DatabaseError& e) {
                EXPECT_STREQ(e.what(), "Update failed");
                throw;
            }
        },
        rtl::DatabaseError);
}

TEST_F(CachedUpdates, StatementsOfOnlyCommentsKeepRowsInTheCache) {
    TQuery criteria;
    criteria.setDatabaseName("Data_base");
    criteria.SQL().setText("select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO from dual where 1 = 0");
    criteria.setCachedUpdates(true);
    TUpdateSQL comments;
    comments.ModifySQL().setText("/* inserido para permitir alterar */");
    comments.InsertSQL().setText("/* inserido para permitir inserir */");
    comments.DeleteSQL().setText("/* inserido para permitir excluir */");
    criteria.setUpdateObject(&comments);
    criteria.Open();
    criteria.Append();
    criteria.FieldByName("CONECTOR").setAsString("E");
    criteria.FieldByName("CAMPO").setAsString("NOME");
    criteria.Post();
    criteria.Append();
    criteria.FieldByName("CONECTOR").setAsString("OU");
    criteria.Post();
    criteria.First();
    criteria.Delete();
    EXPECT_EQ(criteria.RecordCount(), 1);
    EXPECT_EQ(criteria.FieldByName("CONECTOR").AsString(), "OU");
    EXPECT_NO_THROW(criteria.ApplyUpdates());
}

TEST_F(CachedUpdates, WithoutTheCacheEachPostAndDeleteIsWrittenAtOnce) {
    q.Close();
    q.setCachedUpdates(false);
    q.Open();
    edit(2, "Beto");
    EXPECT_EQ(tableRows(), "1|Ana|10.5;2|Beto|20;3|Carla|~");
    append(4, "Davi");
    q.Delete();
    EXPECT_EQ(tableRows(), "1|Ana|10.5;2|Beto|20;3|Carla|~");
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(1)));
    q.Delete();
    EXPECT_EQ(tableRows(), "2|Beto|20;3|Carla|~");
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(CachedUpdates, AFailedPostWithoutTheCacheStaysInEditAndCanBeRetried) {
    q.Close();
    q.setCachedUpdates(false);
    q.Open();
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(3)));
    q.Edit();
    q.FieldByName("ID").setAsInteger(1);
    EXPECT_THROW(q.Post(), rtl::DatabaseError);
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
    int errors = 0;
    q.OnPostError = [&errors](TDataSet& ds, const rtl::Error&, TDataAction& action) {
        ++errors;
        ds.FieldByName("ID").setAsInteger(30);
        action = daRetry;
    };
    q.Post();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(tableRows(), "1|Ana|10.5;2|Bruno|20;30|Carla|~");
}

TEST_F(CachedUpdates, AQueryWithoutUpdateObjectOrCacheIsReadOnly) {
    TQuery plain;
    plain.setDatabaseName("Data_Base");
    plain.SQL().setText("SELECT * FROM NOVRA_VEN.T");
    plain.Open();
    EXPECT_FALSE(plain.CanModify());
    EXPECT_THROW(plain.Edit(), rtl::DatabaseError);
    EXPECT_THROW(plain.ApplyUpdates(), rtl::DatabaseError);
}

TEST_F(CachedUpdates, RequiredFieldsAreCheckedBeforeThePost) {
    q.FieldByName("NOME").setRequired(true);
    q.Append();
    q.FieldByName("ID").setAsInteger(4);
    try {
        q.Post();
        FAIL() << "posted without a required value";
    } catch (const rtl::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'NOME' must have a value");
    }
    EXPECT_EQ(q.State(), dsInsert);
}

TEST_F(CachedUpdates, DatabaseApplyUpdatesWritesSeveralDatasetsInOneTransaction) {
    edit(1, "Alice");
    db.database.ApplyUpdates({&q});
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_EQ(tableRows(), "1|Alice|10.5;2|Bruno|20;3|Carla|~");
    edit(2, "Beto");
    append(1, "Duplicate");
    EXPECT_THROW(db.database.ApplyUpdates({&q}), rtl::DatabaseError);
    EXPECT_FALSE(db.database.InTransaction());
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(tableRows(), "1|Alice|10.5;2|Bruno|20;3|Carla|~");
}

} // namespace
} // namespace data
