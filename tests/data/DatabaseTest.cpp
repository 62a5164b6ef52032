// The database object: names, parameters, attached and own connections, open datasets, transactions.
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/StringList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace data {
namespace {

std::string tempPath(const char* name) {
    std::string path = ::testing::TempDir() + name;
    std::remove(path.c_str());
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    return path;
}

TEST(StringList, LinesTextAndValues) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&changes](TStringList&) { ++changes; };
    list.Add("SERVER NAME=orvalis.db");
    list.Add("USER NAME=novra");
    list.Add("/* Clausula WHERE */");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(list.Values("user name"), "novra");
    EXPECT_EQ(list.Values("MISSING"), "");
    list.setValues("DEFAULT COMPANY", "12");
    list.setValues("USER NAME", "outro");
    EXPECT_EQ(list.Text(),
              "SERVER NAME=orvalis.db\nUSER NAME=outro\n/* Clausula WHERE */\nDEFAULT COMPANY=12\n");
    list.setValues("USER NAME", "");
    EXPECT_EQ(list.IndexOfName("USER NAME"), -1);
    EXPECT_EQ(list.IndexOf("/* CLAUSULA where */"), 1);
    changes = 0;
    list.setText("a\r\nb\nc\r");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], "c");
    EXPECT_THROW(list[3], rtl::Error);
}

TEST(Database, FoundByNameWithoutRegardToCase) {
    TDatabase db("Data_Base");
    EXPECT_EQ(Session::instance().FindDatabase("DATA_BASE"), &db);
    EXPECT_EQ(Session::instance().FindDatabase("data_base"), &db);
    EXPECT_EQ(Session::instance().FindDatabase("Outra"), nullptr);
    EXPECT_THROW(Session::instance().database("Outra"), rtl::DatabaseError);
    {
        TDatabase gone("Gone");
        EXPECT_NE(Session::instance().FindDatabase("gone"), nullptr);
    }
    EXPECT_EQ(Session::instance().FindDatabase("gone"), nullptr);
}

TEST(Database, AnAttachedHandleNeverRunsAfterConnect) {
    auto host = db::Connection::openMemory();
    TDatabase db("Data_Base");
    int connects = 0;
    db.AfterConnect = [&connects](TDatabase&) { ++connects; };
    db.attach(*host);
    EXPECT_TRUE(db.Connected());
    EXPECT_FALSE(db.ownsConnection());
    EXPECT_EQ(&db.connection(), host.get());
    db.detach();
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(connects, 0);
    host->execute("SELECT 1 FROM DUAL"); // the host's connection stays open
}

TEST(Database, AConnectionOfItsOwnRunsAfterConnect) {
    std::string path = tempPath("orvalis_database_test.db");
    TDatabase db("OracleConnection");
    db.Params().setValues("DATABASE", path);
    db.Params().setValues("USER_NAME", "novra_user");
    std::string seen;
    db.AfterConnect = [&seen](TDatabase& d) {
        TQuery q;
        q.setDatabase(&d);
        q.SQL().setText("select user \"USER\" from dual");
        q.Open();
        seen = q.FieldByName("USER").AsString();
    };
    db.Open();
    EXPECT_TRUE(db.ownsConnection());
    EXPECT_EQ(seen, "NOVRA_USER");
    db.Close();
    EXPECT_FALSE(db.Connected());
    EXPECT_THROW(db.connection(), rtl::DatabaseError);
}

TEST(Database, AFailingAfterConnectLeavesItClosed) {
    std::string path = tempPath("orvalis_database_fail.db");
    TDatabase db("OracleConnection");
    db.AfterConnect = [](TDatabase&) { throw rtl::DatabaseError("wrong role password"); };
    EXPECT_THROW(db.Open(path), rtl::DatabaseError);
    EXPECT_FALSE(db.Connected());
    EXPECT_THROW(db.connection(), rtl::DatabaseError);
}

TEST(Database, OpenDatasetsAreListedAndClosedTogether) {
    auto host = db::Connection::openMemory();
    TDatabase db("Data_Base");
    db.attach(*host);
    TQuery a, b;
    for (TQuery* q : {&a, &b}) {
        q->setDatabaseName("data_base");
        q->SQL().setText("SELECT 1 X FROM DUAL");
        q->Open();
    }
    EXPECT_EQ(db.DataSetCount(), 2);
    EXPECT_EQ(&db.DataSets(1), &b);
    a.Close();
    EXPECT_EQ(db.DataSetCount(), 1);
    a.Open();
    db.CloseDataSets();
    EXPECT_EQ(db.DataSetCount(), 0);
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(b.Active());
    a.Open();
    db.detach(); // the handle going away closes what was open on it
    EXPECT_FALSE(a.Active());
}

// A query finds its database by name at each opening: the one of that name now, after databases were
// made, freed or renamed, or in the session current then.
TEST(Database, AQueryFindsTheDatabaseNamedSoAtEachOpening) {
    auto first = db::Connection::openMemory();
    auto second = db::Connection::openMemory();
    first->execute("CREATE TABLE NOVRA_VEN.W (N NUMBER)");
    first->execute("INSERT INTO NOVRA_VEN.W (N) VALUES (1)");
    second->execute("CREATE TABLE NOVRA_VEN.W (N NUMBER)");
    second->execute("INSERT INTO NOVRA_VEN.W (N) VALUES (2)");
    TQuery q;
    q.setDatabaseName("Data_Base");
    q.SQL().setText("SELECT N FROM NOVRA_VEN.W");
    const auto read = [&q] {
        q.Close();
        q.Open();
        return q.FieldByName("N").AsInteger();
    };
    auto a = std::make_unique<TDatabase>("Data_Base");
    a->attach(*first);
    EXPECT_EQ(read(), 1);
    {
        Session library;
        Session::Scope scope(&library);
        TDatabase b("Data_Base");
        b.attach(*second);
        EXPECT_EQ(read(), 2);
    }
    EXPECT_EQ(read(), 1);
    a->setDatabaseName("Outra");
    TDatabase c("Data_Base");
    c.attach(*second);
    EXPECT_EQ(read(), 2);
    c.setDatabaseName("Terceira");
    a->setDatabaseName("Data_Base");
    EXPECT_EQ(read(), 1);
    q.Close();
    a.reset();
    EXPECT_THROW(q.Open(), rtl::DatabaseError);
}

TEST(Database, TransactionsOfTheConnection) {
    auto host = db::Connection::openMemory();
    TDatabase db("Data_Base");
    db.attach(*host);
    host->execute("CREATE TABLE NOVRA.X (N NUMBER(9,0))");
    EXPECT_FALSE(db.InTransaction());
    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    host->execute("INSERT INTO NOVRA.X VALUES (1)");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    db.StartTransaction();
    host->execute("INSERT INTO NOVRA.X VALUES (2)");
    db.Commit();
    EXPECT_EQ(host->execute("SELECT COUNT(*) FROM NOVRA.X").rows[0][0].asInteger(), 1);
}

} // namespace
} // namespace data
