// Data sources and links: what a bound control hears as the dataset opens, edits and posts, and
// master-detail queries that follow their master's rows.
#include "platform/data/DataLink.h"
#include "platform/data/DataSource.h"
#include "platform/data/EventLog.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "tests/data/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace data {
namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        db.createSampleTable();
        q.setDatabaseName("Data_Base");
        q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T ORDER BY ID");
        q.setCachedUpdates(true);
        source.setDataSet(&q);
        link.setDataSource(&source);
        link.setFieldName("NOME");
        // The control: shows the field's text, and writes its pending text when asked.
        link.OnDataChange = [this](TFieldDataLink& l) { shown = l.Field() ? l.Field()->DisplayText() : ""; };
        link.OnUpdateData = [this](TFieldDataLink& l) { l.Field()->setText(typed); };
        log.watch(source, "S.");
        log.watch(link, "L.");
    }

    test::TestDatabase db;
    TQuery q;
    TDataSource source;
    TFieldDataLink link;
    EventLog log;
    std::string shown, typed;
};

TEST_F(Links, TheControlFollowsOpeningScrollingAndClosing) {
    q.Open();
    EXPECT_EQ(log.take(), "L.LinkData;L.LinkActive(true);S.StateChange(dsBrowse);S.DataChange");
    EXPECT_EQ(shown, "Ana");
    EXPECT_EQ(link.Field(), &q.FieldByName("NOME"));
    q.Next();
    EXPECT_EQ(log.take(), "L.LinkData;S.DataChange");
    EXPECT_EQ(shown, "Bruno");
    q.Close();
    EXPECT_EQ(log.take(), "L.LinkData;L.LinkActive(false);S.StateChange(dsInactive)");
    EXPECT_EQ(link.Field(), nullptr);
    EXPECT_EQ(shown, "");
}

TEST_F(Links, TypingEditsAndThePostWritesThePendingText) {
    q.Open();
    log.clear();
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(log.take(), "L.LinkEditing(true);S.StateChange(dsEdit);L.LinkData;S.DataChange");
    typed = "Anita";
    link.Modified();
    q.Post();
    EXPECT_EQ(log.take(), "L.LinkUpdate;S.DataChange(NOME);S.UpdateData;L.LinkEditing(false);"
                          "S.StateChange(dsBrowse);L.LinkData;S.DataChange");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Anita");
    EXPECT_EQ(shown, "Anita");
    EXPECT_FALSE(link.IsModified());
}

TEST_F(Links, AFieldThatCannotBeWrittenDoesNotStartAnEdit) {
    q.Open();
    q.FieldByName("NOME").setReadOnly(true);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(q.State(), dsBrowse);
    source.setAutoEdit(false);
    q.FieldByName("NOME").setReadOnly(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(q.State(), dsBrowse);
}

TEST_F(Links, ADisabledSourcePassesNothingOn) {
    q.Open();
    source.setEnabled(false);
    EXPECT_FALSE(link.Active());
    log.clear();
    q.Next();
    EXPECT_EQ(log.text(), "");
    source.setEnabled(true);
    EXPECT_EQ(shown, "Bruno");
}

// While an event passes a link that leaves hears of it no more (unless it came back) and one that
// joins hears of it from the next event on; the links hear in the order they last joined.
TEST_F(Links, LinksLeavingOrJoiningWhileAnEventPasses) {
    std::string heard;
    std::vector<std::unique_ptr<TFieldDataLink>> links;
    for (const char* name : {"a", "b", "c", "d"}) {
        links.push_back(std::make_unique<TFieldDataLink>());
        links.back()->setFieldName("NOME");
        links.back()->setDataSource(&source);
        links.back()->OnDataChange = [&heard, name](TFieldDataLink&) { heard += name; };
    }
    TFieldDataLink late;
    late.setFieldName("NOME");
    late.OnDataChange = [&heard](TFieldDataLink&) { heard += "+"; };
    q.Open();
    links[0]->OnDataChange = [&](TFieldDataLink&) {
        heard += "a";
        links[2].reset();                 // leaves for good
        links[1]->setDataSource(nullptr); // leaves, then comes back last
        links[1]->setDataSource(&source);
        late.setDataSource(&source);
    };
    heard.clear();
    q.Next();
    EXPECT_EQ(heard, "abb+bd"); // each joiner shows the record as it joins
    links[0]->OnDataChange = [&heard](TFieldDataLink&) { heard += "a"; };
    heard.clear();
    q.Next();
    EXPECT_EQ(heard, "adb+");
    EXPECT_EQ(source.LinkCount(), 5); // the fixture's, a, d, b and the late one
    links[3].reset();
    late.setDataSource(nullptr);
    heard.clear();
    q.Prior();
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(source.LinkCount(), 3);
}

// A held source's links hear nothing and keep what they show; released, they are shown the dataset
// again only when its values changed meanwhile. A closing dataset takes their fields at once.
TEST_F(Links, AHeldSourceShowsItsLinksAgainOnlyWhenTheValuesChanged) {
    q.Open();
    source.hold();
    log.clear();
    q.Edit();
    q.Cancel();
    source.release();
    EXPECT_EQ(log.take(), "S.StateChange(dsEdit);S.DataChange;S.StateChange(dsBrowse);S.DataChange");
    EXPECT_EQ(shown, "Ana");

    source.hold();
    q.Next();
    EXPECT_EQ(shown, "Ana");
    source.release();
    EXPECT_EQ(shown, "Bruno");
    EXPECT_EQ(link.Field(), &q.FieldByName("NOME"));

    source.hold();
    q.Close();
    EXPECT_EQ(link.Field(), nullptr);
    EXPECT_EQ(shown, "");
    q.SQL().setText("SELECT ID FROM NOVRA_VEN.T ORDER BY ID"); // no NOME: nothing asks for it while held
    q.Open();
    EXPECT_FALSE(link.Active());
    q.Close();
    q.SQL().setText("SELECT ID, NOME FROM NOVRA_VEN.T ORDER BY ID");
    q.Open();
    source.release();
    EXPECT_EQ(shown, "Ana");
    EXPECT_TRUE(link.Active());

    // A link joining a held source waits for the release; one that leaves it is a plain link again.
    TFieldDataLink late;
    late.setFieldName("NOME");
    std::string lateShown;
    late.OnDataChange = [&](TFieldDataLink& l) { lateShown = l.Field() ? l.Field()->DisplayText() : ""; };
    source.hold();
    late.setDataSource(&source);
    EXPECT_FALSE(late.Active());
    source.release();
    EXPECT_EQ(lateShown, "Ana");
    source.hold();
    link.setDataSource(nullptr);
    link.setDataSource(&source);
    link.setDataSource(nullptr);
    TDataSource other(q);
    link.setDataSource(&other);
    q.Next();
    EXPECT_EQ(shown, "Bruno");
    EXPECT_EQ(lateShown, "Ana");
    source.release();
    EXPECT_EQ(lateShown, "Bruno");
}

// The values' stamp stays while nothing the fields show changed, and is renewed by anything else.
TEST_F(Links, TheValuesStampFollowsWhatTheFieldsShow) {
    q.Open();
    q.Next();
    const auto keeps = [this](const std::function<void()>& step) {
        const std::uint64_t before = q.valuesStamp();
        step();
        return q.valuesStamp() == before;
    };
    EXPECT_TRUE(keeps([&] { q.Edit(); }));
    EXPECT_TRUE(keeps([&] { q.Cancel(); }));
    EXPECT_TRUE(keeps([&] { q.Locate("ID", rtl::Variant(2), {}); }));
    EXPECT_FALSE(keeps([&] { q.Locate("ID", rtl::Variant(1), {}); }));
    EXPECT_FALSE(keeps([&] {
        q.Edit();
        q.FieldByName("NOME").setAsString("Bia");
    }));
    EXPECT_FALSE(keeps([&] { q.Cancel(); })); // the written value goes
    EXPECT_FALSE(keeps([&] { q.Next(); }));
    EXPECT_FALSE(keeps([&] {
        q.DisableControls();
        q.Prior();
        q.EnableControls();
    }));
    EXPECT_FALSE(keeps([&] { q.Close(); }));
    EXPECT_FALSE(keeps([&] { q.Open(); }));
}

// A reopening that brings back the same fields and rows on the same record, with nothing else done,
// leaves what the fields show as it was: the values' stamp stays, and the links of a reopening with
// the controls disabled hear that, not a new layout. Anything else makes the values new.
TEST_F(Links, AReopeningThatBringsTheRowsBackAsTheyWereKeepsTheValues) {
    const auto reopen = [this] {
        DisabledControls quiet(q);
        q.Close();
        q.Open();
    };
    struct Case {
        const char* what;
        std::function<void()> before;  // done while open, before the reopening
        std::function<void()> between; // done while closed
        bool kept;
    };
    const Case cases[] = {
        {"nothing changed", {}, {}, true},
        {"a row changed meanwhile",
         {},
         [this] { db.exec("UPDATE NOVRA_VEN.T SET NOME = 'Ana Maria' WHERE ID = 1"); },
         false},
        {"a text of the same length changed",
         {},
         [this] { db.exec("UPDATE NOVRA_VEN.T SET NOME = 'Bruna' WHERE ID = 2"); },
         false},
        {"a number changed", {}, [this] { db.exec("UPDATE NOVRA_VEN.T SET ID = 9 WHERE ID = 3"); }, false},
        {"a value emptied",
         {},
         [this] { db.exec("UPDATE NOVRA_VEN.T SET NOME = NULL WHERE ID = 9"); },
         false},
        {"a row more",
         {},
         [this] { db.exec("INSERT INTO NOVRA_VEN.T (ID, NOME) VALUES (4, 'Davi')"); },
         false},
        {"closed on another record", [this] { q.Next(); }, {}, false},
        {"closed while editing", [this] { q.Edit(); }, {}, false},
        {"a field setting changed", [this] { q.FieldByName("ID").setDisplayFormat("0"); }, {}, false},
        {"filtered",
         [this] {
             q.setFilter("ID > 0");
             q.setFiltered(true);
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        q.Close();
        q.setFiltered(false);
        q.Open();
        reopen(); // the fields settle as a reopening leaves them
        if (c.before) c.before();
        const std::uint64_t stamp = q.valuesStamp();
        {
            DisabledControls quiet(q);
            q.Close();
            if (c.between) c.between();
            q.Open();
        }
        EXPECT_EQ(q.valuesStamp() == stamp, c.kept);
        EXPECT_EQ(shown, q.FieldByName("NOME").DisplayText());
    }
    // A setting changed after the opening, before the controls come back: a new layout.
    q.Close();
    q.setFiltered(false);
    q.Open();
    reopen();
    const std::uint64_t stamp = q.valuesStamp();
    reopen();
    EXPECT_EQ(q.valuesStamp(), stamp);
    {
        DisabledControls quiet(q);
        q.Close();
        q.Open();
        q.FieldByName("NOME").setDisplayLabel("Nome");
    }
    EXPECT_NE(q.valuesStamp(), stamp);
}

TEST_F(Links, ARequiredFieldLeftEmptyAsksForItsControl) {
    q.Open();
    int focused = 0;
    link.OnFocusControl = [&focused](TFieldDataLink&) { ++focused; };
    q.FieldByName("NOME").setRequired(true);
    q.Append();
    q.FieldByName("ID").setAsInteger(4);
    EXPECT_THROW(q.Post(), rtl::DatabaseError);
    EXPECT_EQ(focused, 1);
}

class MasterDetail : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("CREATE TABLE NOVRA_VEN.M (ID_ORDEM NUMBER(9,0), NUMERO VARCHAR2(10));\n"
                "CREATE TABLE NOVRA_VEN.D (ID_ITEM NUMBER(9,0), ID_ORDEM NUMBER(9,0), DESCR VARCHAR2(20));\n"
                "INSERT INTO NOVRA_VEN.M VALUES (1, 'A');\n"
                "INSERT INTO NOVRA_VEN.M VALUES (2, 'B');\n"
                "INSERT INTO NOVRA_VEN.D VALUES (10, 1, 'a1');\n"
                "INSERT INTO NOVRA_VEN.D VALUES (11, 1, 'a2');\n"
                "INSERT INTO NOVRA_VEN.D VALUES (20, 2, 'b1')");
        master.setDatabaseName("Data_Base");
        master.SQL().setText("SELECT * FROM NOVRA_VEN.M ORDER BY ID_ORDEM");
        master.setCachedUpdates(true);
        masterSource.setDataSet(&master);
        detail.setName("Q_Item");
        detail.setDatabaseName("Data_Base");
        detail.SQL().setText("SELECT * FROM NOVRA_VEN.D WHERE ID_ORDEM = :ID_ORDEM ORDER BY ID_ITEM");
        detail.setDataSource(&masterSource);
        master.Open();
        detail.Open();
        log.watch(detail);
    }
    std::string items() {
        std::string out;
        for (detail.First(); !detail.Eof(); detail.Next())
            out += (out.empty() ? "" : ",") + detail.FieldByName("DESCR").AsString();
        return out;
    }

    test::TestDatabase db;
    TQuery master;
    TDataSource masterSource;
    TQuery detail;
    EventLog log;
};

TEST_F(MasterDetail, TheDetailReopensWithTheMastersValuesOnEveryMasterRow) {
    EXPECT_EQ(items(), "a1,a2");
    log.clear();
    master.Next();
    EXPECT_EQ(log.take(), "BeforeClose;AfterClose;BeforeOpen;AfterOpen;AfterScroll");
    EXPECT_EQ(items(), "b1");
    EXPECT_EQ(detail.ParamByName("ID_ORDEM").AsInteger(), 2);
    EXPECT_FALSE(detail.ParamByName("ID_ORDEM").Bound());
    log.clear();
    master.Edit(); // a new state of the master's record reopens the detail too
    EXPECT_EQ(log.take(), "BeforeClose;AfterClose;BeforeOpen;AfterOpen;AfterScroll");
    master.FieldByName("NUMERO").setAsString("BB"); // a field change does not
    EXPECT_EQ(log.take(), "");
    master.Cancel();
    master.Insert(); // a new master row has no items yet
    EXPECT_TRUE(detail.IsEmpty());
    master.Cancel();
    EXPECT_EQ(items(), "b1");
}

TEST_F(MasterDetail, AMasterWithDisabledControlsLeavesTheDetailUntilEnabled) {
    {
        DisabledControls disabled(master);
        master.Next();
        EXPECT_EQ(items(), "a1,a2");
    }
    EXPECT_EQ(items(), "b1");
}

TEST_F(MasterDetail, AParameterSetByTheCodeIsNotTakenFromTheMaster) {
    detail.ParamByName("ID_ORDEM").setAsInteger(2);
    master.First();
    EXPECT_EQ(items(), "b1");
}

TEST_F(MasterDetail, APendingDetailEditIsPostedBeforeTheMasterMoves) {
    detail.setCachedUpdates(true);
    detail.Edit();
    detail.FieldByName("DESCR").setAsString("changed");
    log.clear();
    master.Next();
    EXPECT_EQ(log.take(), "BeforePost;AfterPost;BeforeClose;AfterClose;BeforeOpen;AfterOpen;AfterScroll");
}

} // namespace
} // namespace data
