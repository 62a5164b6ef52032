// Two stations on one database file: a save never writes back over a row that the other changed since
// it was read. The row is read again by its key in the save's transaction and each column the save
// writes is compared; computed and joined columns are not, and values read can be refreshed after the
// system's own routines rewrote the row.
#include "platform/data/Database.h"
#include "platform/data/FDQuery.h"
#include "platform/data/Query.h"
#include "platform/data/RowCheck.h"
#include "platform/data/UpdateFlags.h"
#include "platform/data/UpdateSQL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace data {
namespace {

class LostUpdate : public ::testing::Test {
protected:
    LostUpdate()
        : path_((std::filesystem::temp_directory_path() /
                 ("orvalis-lost-update-" + std::to_string(::getpid()) + ".db"))
                    .string()) {
        removeFiles();
        first_ = db::Connection::open(path_);
        second_ = db::Connection::open(path_);
        first.attach(*first_);
        for (const char* statement :
             {"CREATE TABLE NOVRA_VEN.T (ID NUMBER(9,0) PRIMARY KEY, NOME VARCHAR2(60), VALOR NUMBER(15,2), "
              "ID_C NUMBER(9,0))",
              "CREATE TABLE NOVRA_VEN.C (ID_C NUMBER(9,0) PRIMARY KEY, NOME VARCHAR2(60))",
              "INSERT INTO NOVRA_VEN.T VALUES (1, 'Ana', 10.5, 7)",
              "INSERT INTO NOVRA_VEN.T VALUES (2, 'Bruno', 20, 7)",
              "INSERT INTO NOVRA_VEN.C VALUES (7, 'Cliente')"})
            first_->execute(statement);
        q.setDatabase(&first);
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID");
        upd.DeleteSQL().setText("DELETE FROM NOVRA_VEN.T WHERE ID = :OLD_ID");
    }
    ~LostUpdate() override {
        q.Close();
        first.Close();
        first_.reset();
        second_.reset();
        removeFiles();
    }
    void removeFiles() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_ + suffix);
    }
    // The other station's change, committed.
    void otherStation(const std::string& statement) { second_->execute(statement); }
    std::string stored() {
        std::string out;
        for (const auto& row : second_->execute("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID").rows)
            out += (out.empty() ? "" : ";") + row[0].asText() + "|" + row[1].asText() + "|" + row[2].asText();
        return out;
    }
    // ApplyUpdates in the save's transaction, as the windows save; the error's text, empty when saved.
    std::string save() {
        first.StartTransaction();
        try {
            q.ApplyUpdates();
            first.Commit();
            q.CommitUpdates();
            return {};
        } catch (const rtl::DatabaseError& error) {
            first.Rollback();
            return error.what();
        }
    }

    std::string path_;
    std::unique_ptr<db::Connection> first_, second_;
    TDatabase first{"Estacao1"};
    TQuery q;
    TUpdateSQL upd;
};

struct Case {
    const char* name;
    const char* select;
    const char* other;                 // the other station's change after the first read the row
    std::function<void(TQuery&)> edit; // the first station's change
    bool refused;
    const char* stored; // the rows afterwards
};

TEST_F(LostUpdate, ASaveComparesTheColumnsItWritesWithTheRowAsItIsNow) {
    const char* plain = "SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID";
    const Case cases[] = {
        {"a column the other changed is written back", plain,
         "UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("VALOR").setAsFloat(11);
         },
         true, "1|Beto|10.5;2|Bruno|20"},
        {"both wrote the same value", plain, "UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("NOME").setAsString("Beto");
         },
         false, "1|Beto|10.5;2|Bruno|20"},
        {"a column the save does not write", plain, "UPDATE NOVRA_VEN.T SET ID_C = 8 WHERE ID = 1",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("VALOR").setAsFloat(11);
         },
         false, "1|Ana|11;2|Bruno|20"},
        {"another row", plain, "UPDATE NOVRA_VEN.T SET NOME = 'Bia' WHERE ID = 2",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("VALOR").setAsFloat(11);
         },
         false, "1|Ana|11;2|Bia|20"},
        {"a deleted row the other changed", plain, "UPDATE NOVRA_VEN.T SET VALOR = 12 WHERE ID = 1",
         [](TQuery& t) { t.Delete(); }, true, "1|Ana|12;2|Bruno|20"},
        {"a deleted row as read", plain, "UPDATE NOVRA_VEN.T SET NOME = 'Bia' WHERE ID = 2",
         [](TQuery& t) { t.Delete(); }, false, "2|Bia|20"},
        {"a computed column", "SELECT ID, UPPER(NOME) NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID",
         "UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("VALOR").setAsFloat(11);
         },
         false, "1|ANA|11;2|Bruno|20"},
        {"a joined column",
         "SELECT T.ID, C.NOME, T.VALOR FROM NOVRA_VEN.T T, NOVRA_VEN.C C WHERE C.ID_C = T.ID_C ORDER BY T.ID",
         "UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1",
         [](TQuery& t) {
             t.Edit();
             t.FieldByName("VALOR").setAsFloat(11);
         },
         false, "1|Cliente|11;2|Bruno|20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first_->execute("DELETE FROM NOVRA_VEN.T");
        first_->execute("INSERT INTO NOVRA_VEN.T VALUES (1, 'Ana', 10.5, 7)");
        first_->execute("INSERT INTO NOVRA_VEN.T VALUES (2, 'Bruno', 20, 7)");
        q.Close();
        q.SQL().setText(c.select);
        q.Open();
        otherStation(c.other);
        c.edit(q);
        const std::string error = save();
        EXPECT_EQ(error, c.refused ? kRowChangedMessage : "");
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(q.UpdatesPending(), c.refused); // a refused change stays to be saved again
        EXPECT_FALSE(first.InTransaction());
    }
}

// Without cached updates the post itself is refused: the row stays in edit with what was typed.
TEST_F(LostUpdate, APostIsRefusedAndTheRowStaysInEdit) {
    q.setCachedUpdates(false);
    q.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    q.Open();
    otherStation("UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1");
    q.Edit();
    q.FieldByName("VALOR").setAsFloat(11);
    try {
        q.Post();
        ADD_FAILURE() << "posted over the other station's change";
    } catch (const rtl::DatabaseError& error) {
        EXPECT_STREQ(error.what(), kRowChangedMessage);
    }
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 11);
    EXPECT_EQ(stored(), "1|Beto|10.5;2|Bruno|20");
    EXPECT_FALSE(first.InTransaction()); // the check's own transaction is gone
}

// After the system's own routine rewrote the row, refreshing the values read lets the save go on; a
// column the row had not changed takes the routine's value, what was typed stays.
TEST_F(LostUpdate, RefreshedValuesReadLetTheSaveGoOn) {
    q.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    q.Open();
    q.Edit();
    q.FieldByName("VALOR").setAsFloat(11);
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").setAsString("Bia");
    otherStation("UPDATE NOVRA_VEN.T SET NOME = 'Beto' WHERE ID = 1");
    otherStation("UPDATE NOVRA_VEN.T SET VALOR = 25, NOME = 'Bruna' WHERE ID = 2");
    q.RefreshReadValues();
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Bia");
    EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 25);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(stored(), "1|Beto|11;2|Bia|25");
}

// The purchase connection's generated statements are checked the same way; they write only the
// changed fields.
TEST_F(LostUpdate, GeneratedUpdatesAreCheckedToo) {
    TFDQuery p;
    p.setConnection(&first);
    p.setCachedUpdates(true);
    p.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    p.Open();
    setKeyFields(p, {"ID"});
    otherStation("UPDATE NOVRA_VEN.T SET VALOR = 12 WHERE ID = 1");
    p.Edit();
    p.FieldByName("NOME").setAsString("Ana Maria"); // VALOR is not written: saved
    p.Post();
    EXPECT_EQ(p.ApplyUpdates(), 0);
    p.CommitUpdates();
    EXPECT_EQ(stored(), "1|Ana Maria|12;2|Bruno|20");
    p.Edit();
    p.FieldByName("VALOR").setAsFloat(13); // read 10.5, now 12: refused
    p.Post();
    EXPECT_EQ(p.ApplyUpdates(), 1);
    EXPECT_EQ(p.RowError(), kRowChangedMessage);
    EXPECT_EQ(stored(), "1|Ana Maria|12;2|Bruno|20");
    p.RefreshReadValues();
    EXPECT_EQ(p.ApplyUpdates(), 0);
    EXPECT_EQ(stored(), "1|Ana Maria|13;2|Bruno|20");
    p.Close();
}

} // namespace
} // namespace data
