// Each library finds its own "Data_Base": the one made in its session, by its exports and by every
// handler its application runs, while the host's stays the one found outside them.
#include "frame/Application.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <gtest/gtest.h>

#include <memory>

namespace frame {
namespace {

// A memory database named "Data_Base" whose one row says whose it is.
struct NamedDatabase {
    explicit NamedDatabase(const std::string& whose) : connection(db::Connection::openMemory()) {
        connection->execute("CREATE TABLE NOVRA.DONO (QUEM VARCHAR2(20))");
        connection->execute("INSERT INTO NOVRA.DONO VALUES ('" + whose + "')");
        database = std::make_unique<data::TDatabase>("Data_Base");
        database->attach(*connection);
    }
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<data::TDatabase> database;
};

std::string whoseDataBase() {
    data::TQuery q;
    q.setDatabaseName("Data_Base");
    q.SQL().setText("SELECT QUEM FROM NOVRA.DONO");
    q.Open();
    return q.FieldByName("QUEM").AsString();
}

TEST(LibrarySession, TheLibrarysQueriesFindItsOwnDatabaseAndTheHostsFindTheHosts) {
    NamedDatabase host("host");
    std::unique_ptr<NamedDatabase> library;
    {
        LibraryEntry entry; // as the library's start-up makes its database module
        library = std::make_unique<NamedDatabase>("library");
    }
    EXPECT_EQ(whoseDataBase(), "host");
    {
        LibraryEntry entry; // an export's call
        EXPECT_EQ(whoseDataBase(), "library");
        {
            data::Session::Scope none(nullptr); // a null scope keeps the current session
            EXPECT_EQ(whoseDataBase(), "library");
        }
    }

    ui::Owned<ui::TApplication> application{new ui::TApplication};
    application->setSession(&LibrarySession());
    std::string seen, posted;
    application->input(nullptr, [&] {
        seen = whoseDataBase(); // a click on a modeless window, after the export returned
        application->post([&] { posted = whoseDataBase(); });
    });
    EXPECT_EQ(seen, "library");
    EXPECT_EQ(posted, "library");
    EXPECT_EQ(whoseDataBase(), "host");

    library.reset(); // the library's database leaves its own session, not the host's
    {
        LibraryEntry entry; // a library without one of its own reaches the process's
        EXPECT_EQ(whoseDataBase(), "host");
    }
    EXPECT_EQ(data::Session::instance().FindDatabase("Data_Base"), host.database.get());
}

} // namespace
} // namespace frame
