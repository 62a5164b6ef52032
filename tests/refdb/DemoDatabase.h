// A demo reference database for tests: its own server with the routines and a fixed clock, and a
// connection of the given user on which the host's connect steps have run (company 1).
#pragma once

#include "platform/data/sqlite/Connection.h"
#include "tests/common/TempFolder.h"

#include <memory>
#include <string>

namespace refdb::testing {

// The server clock of every demo database: 2024-05-17 10:30:00.
double demoNow();

std::shared_ptr<db::Server> demoServer();

// Opens `path` (memory when empty) for `user` on `server`.
std::unique_ptr<db::Connection> connect(const std::shared_ptr<db::Server>& server, const std::string& user,
                                        const std::string& path = {});

// Runs the host's connect steps: the session formats and the current company.
void hostConnectSteps(db::Connection& connection, int empresa = 1);

struct DemoDatabase {
    explicit DemoDatabase(const std::string& user = "NOVRA", const std::string& path = {});

    std::shared_ptr<db::Server> server;
    std::unique_ptr<db::Connection> connection;
};

// A file name in a folder of its own, removed (with the file's journal files) when the guard goes.
class TempDatabaseFile {
public:
    TempDatabaseFile();
    ~TempDatabaseFile();
    TempDatabaseFile(const TempDatabaseFile&) = delete;
    TempDatabaseFile& operator=(const TempDatabaseFile&) = delete;
    const std::string& path() const { return path_; }

private:
    testfiles::TempFolder folder_;
    std::string path_;
};

} // namespace refdb::testing
