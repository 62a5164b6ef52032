// Opening the host's database while another process holds it: the first look at its schema waits as
// the connection does, and a lock held past that is told as busy, not as a missing schema.
#include "tests/host/HostRunFixture.h"

#include "host/HostDatabase.h"
#include "host/Script.h"

#include <chrono>
#include <thread>

namespace {

class HostDatabaseOpen : public hosttest::HostRunFixture {
protected:
    HostDatabaseOpen() : HostRunFixture("orvalis-host-open-") {}

    // Another connection that holds the database's exclusive lock, as a process writing it does.
    struct LockHolder {
        sqlite3* db = nullptr;
        explicit LockHolder(const std::string& path) {
            EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                                   nullptr),
                      SQLITE_OK);
        }
        void release() {
            if (db == nullptr) return;
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            db = nullptr;
        }
        ~LockHolder() { release(); }
    };
};

TEST_F(HostDatabaseOpen, ADatabaseHeldForAMomentIsWaitedFor) {
    LockHolder holder(database);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.release();
    });
    std::unique_ptr<db::Connection> connection;
    EXPECT_NO_THROW(connection = host::openHostDatabase(database, "NOVRA", 5000));
    releaser.join();
    EXPECT_NE(connection, nullptr);
}

TEST_F(HostDatabaseOpen, ADatabaseHeldPastTheTimeoutIsToldAsBusy) {
    LockHolder holder(database);
    try {
        host::openHostDatabase(database, "NOVRA", 200);
        ADD_FAILURE() << "opened a database another connection holds";
    } catch (const host::BadInput& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the database " + database + " is busy: another program holds it (database is locked)");
    }
}

} // namespace
