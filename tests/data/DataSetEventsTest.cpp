// Whole event sequences of the dataset's operations, and the silent abort in the Before events.
#include "platform/data/EventLog.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace data {
namespace {

class DataSetEvents : public ::testing::Test {
protected:
    void SetUp() override {
        db.createSampleTable();
        q.setName("Q");
        q.setDatabaseName("Data_Base");
        q.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T\nORDER BY ID");
        q.setCachedUpdates(true);
        upd.ModifySQL().setText("UPDATE NOVRA_VEN.T SET NOME = :NOME WHERE ID = :OLD_ID");
        upd.InsertSQL().setText("INSERT INTO NOVRA_VEN.T (ID, NOME) VALUES (:ID, :NOME)");
        upd.DeleteSQL().setText("DELETE FROM NOVRA_VEN.T WHERE ID = :OLD_ID");
        q.setUpdateObject(&upd);
        log.watch(q);
    }

    test::TestDatabase db;
    TQuery q;
    TUpdateSQL upd;
    EventLog log;
};

struct SequenceCase {
    const char* name;
    std::function<void(TQuery&)> prepare; // runs before the log starts
    std::function<void(TQuery&)> act;
    const char* events;
    TDataSetState state;
};

TEST_F(DataSetEvents, SequencesOfOperations) {
    auto open = [](TQuery& q) { q.Open(); };
    auto nothing = [](TQuery&) {};
    const SequenceCase cases[] = {
        {"open", nothing, open, "BeforeOpen;AfterOpen;AfterScroll", dsBrowse},
        {"open empty", [](TQuery& q) { q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T WHERE 1 = 0"); },
         open, "BeforeOpen;AfterOpen", dsBrowse},
        {"close", open, [](TQuery& q) { q.Close(); }, "BeforeClose;AfterClose", dsInactive},
        {"next", open, [](TQuery& q) { q.Next(); }, "BeforeScroll;AfterScroll", dsBrowse},
        {"next at the end",
         [](TQuery& q) {
             q.Open();
             q.Last();
         },
         [](TQuery& q) { q.Next(); }, "BeforeScroll", dsBrowse},
        {"insert", open, [](TQuery& q) { q.Insert(); },
         "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll", dsInsert},
        {"insert and post", open,
         [](TQuery& q) {
             q.Append();
             q.FieldByName("ID").setAsInteger(9);
             q.Post();
         },
         "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll;BeforePost;AfterPost", dsBrowse},
        {"insert and cancel", open,
         [](TQuery& q) {
             q.Insert();
             q.Cancel();
         },
         "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll;BeforeCancel;AfterCancel", dsBrowse},
        {"edit and post", open,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.Post();
         },
         "BeforeEdit;AfterEdit;BeforePost;AfterPost", dsBrowse},
        {"a changed edit is posted by moving", open,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.Next();
         },
         "BeforeEdit;AfterEdit;BeforePost;AfterPost;BeforeScroll;AfterScroll", dsBrowse},
        {"an unchanged edit is cancelled by moving", open,
         [](TQuery& q) {
             q.Edit();
             q.Next();
         },
         "BeforeEdit;AfterEdit;BeforeCancel;AfterCancel;BeforeScroll;AfterScroll", dsBrowse},
        {"edit while inserting stays in insert", open,
         [](TQuery& q) {
             q.Insert();
             q.Edit();
         },
         "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll", dsInsert},
        {"edit of an empty dataset inserts",
         [](TQuery& q) {
             q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T WHERE 1 = 0");
             q.Open();
         },
         [](TQuery& q) { q.Edit(); }, "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll",
         dsInsert},
        {"delete", open, [](TQuery& q) { q.Delete(); }, "BeforeDelete;BeforeScroll;AfterDelete;AfterScroll",
         dsBrowse},
        {"delete while inserting cancels", open,
         [](TQuery& q) {
             q.Insert();
             q.Delete();
         },
         "BeforeInsert;BeforeScroll;NewRecord;AfterInsert;AfterScroll;BeforeCancel;AfterCancel", dsBrowse},
        {"post and apply", open,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.ApplyUpdates();
         },
         "BeforeEdit;AfterEdit;BeforePost;AfterPost;ApplyUpdates", dsBrowse},
        {"cancel updates while editing", open,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.CancelUpdates();
         },
         "BeforeEdit;AfterEdit;BeforeCancel;AfterCancel", dsBrowse},
        {"locate found", open, [](TQuery& q) { q.Locate("NOME", rtl::Variant("Carla")); },
         "BeforeScroll;AfterScroll", dsBrowse},
        {"locate not found", open, [](TQuery& q) { q.Locate("NOME", rtl::Variant("Zeca")); }, "BeforeScroll",
         dsBrowse},
        {"locate posts a pending edit first", open,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.Locate("ID", rtl::Variant(3));
         },
         "BeforeEdit;AfterEdit;BeforeScroll;BeforePost;AfterPost;AfterScroll", dsBrowse},
        {"first and last", open,
         [](TQuery& q) {
             q.Last();
             q.First();
         },
         "BeforeScroll;AfterScroll;BeforeScroll;AfterScroll", dsBrowse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q.Close();
        q.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T\nORDER BY ID");
        c.prepare(q);
        log.clear();
        c.act(q);
        EXPECT_EQ(log.text(), c.events);
        EXPECT_EQ(q.State(), c.state);
    }
}

struct AbortCase {
    const char* name;
    TDataSet::Event TDataSet::*event;
    std::function<void(TQuery&)> act;
    TDataSetState state; // the state the abort leaves
    int recNo;
};

TEST_F(DataSetEvents, SilentAbortInBeforeEventLeavesStateAsItWas) {
    const AbortCase cases[] = {
        {"before insert", &TDataSet::BeforeInsert, [](TQuery& q) { q.Insert(); }, dsBrowse, 2},
        {"before edit", &TDataSet::BeforeEdit, [](TQuery& q) { q.Edit(); }, dsBrowse, 2},
        {"before post", &TDataSet::BeforePost,
         [](TQuery& q) {
             q.Edit();
             q.FieldByName("NOME").setAsString("X");
             q.Post();
         },
         dsEdit, 2},
        {"before delete", &TDataSet::BeforeDelete, [](TQuery& q) { q.Delete(); }, dsBrowse, 2},
        {"before scroll", &TDataSet::BeforeScroll, [](TQuery& q) { q.Next(); }, dsBrowse, 2},
        {"before cancel", &TDataSet::BeforeCancel,
         [](TQuery& q) {
             q.Edit();
             q.Cancel();
         },
         dsEdit, 2},
        {"before close", &TDataSet::BeforeClose, [](TQuery& q) { q.Close(); }, dsBrowse, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuery query;
        query.setDatabaseName("DATA_BASE");
        query.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T ORDER BY ID");
        query.setCachedUpdates(true);
        query.Open();
        query.Next();
        query.*c.event = [](TDataSet&) { rtl::abort(); };
        EXPECT_THROW(c.act(query), rtl::Abort);
        EXPECT_EQ(query.State(), c.state);
        EXPECT_EQ(query.RecNo(), c.recNo);
        EXPECT_EQ(query.RecordCount(), 3);
        EXPECT_FALSE(query.UpdatesPending());
    }
}

TEST_F(DataSetEvents, AbortInBeforeOpenLeavesTheQueryClosed) {
    q.BeforeOpen = [](TDataSet&) { rtl::abort(); };
    EXPECT_THROW(q.Open(), rtl::Abort);
    EXPECT_FALSE(q.Active());
}

TEST_F(DataSetEvents, ValuesSetInNewRecordDoNotCountAsChangesButLaterOnesDo) {
    q.Open();
    q.OnNewRecord = [](TDataSet& ds) { ds.FieldByName("NOME").setAsString("default"); };
    q.Insert();
    EXPECT_FALSE(q.Modified());
    q.Next(); // nothing typed: the new row is dropped
    EXPECT_EQ(q.RecordCount(), 3);
    q.AfterInsert = [](TDataSet& ds) { ds.FieldByName("ID").setAsInteger(7); };
    q.Insert();
    EXPECT_TRUE(q.Modified());
    q.First(); // posted by the move
    EXPECT_EQ(q.RecordCount(), 4);
    ASSERT_TRUE(q.Locate("ID", rtl::Variant(7)));
    EXPECT_EQ(q.RecNo(), 2); // inserted before the row that was current (Bruno)
    EXPECT_EQ(q.UpdateStatus(), usInserted);
}

TEST_F(DataSetEvents, FailureInNewRecordReturnsToBrowse) {
    q.Open();
    q.OnNewRecord = [](TDataSet&) { throw rtl::Error("no"); };
    EXPECT_THROW(q.Insert(), rtl::Error);
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(DataSetEvents, CalculatedFieldsAreFilledOnEveryRecordRead) {
    TQuery c;
    c.setDatabaseName("Data_Base");
    c.SQL().setText("SELECT ID, NOME, VALOR FROM NOVRA_VEN.T ORDER BY ID");
    c.setCachedUpdates(true);
    TField& calc = c.AddField("DOBRO", ftFloat, 0, fkCalculated);
    c.OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName("DOBRO").setAsFloat(ds.FieldByName("VALOR").AsFloat() * 2);
    };
    EventLog log;
    log.watch(c);
    TQuery& q = c;
    q.Open();
    EXPECT_EQ(log.take(), "BeforeOpen;CalcFields;AfterOpen;AfterScroll");
    EXPECT_EQ(calc.AsFloat(), 21);
    q.Next();
    EXPECT_EQ(log.take(), "BeforeScroll;CalcFields;AfterScroll");
    EXPECT_EQ(calc.AsFloat(), 40);
    q.Edit();
    q.FieldByName("VALOR").setAsFloat(1.5);
    EXPECT_EQ(calc.AsFloat(), 3);
    q.Post();
    EXPECT_EQ(log.take(), "BeforeEdit;CalcFields;AfterEdit;CalcFields;BeforePost;CalcFields;AfterPost");
    EXPECT_THROW(q.FieldByName("ID").setAsInteger(1), rtl::DatabaseError); // browse: not editing
}

} // namespace
} // namespace data
