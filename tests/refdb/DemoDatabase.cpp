// The demo database of the tests.
#include "tests/refdb/DemoDatabase.h"

#include "platform/rtl/DateTime.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

namespace refdb::testing {

double demoNow() {
    return rtl::encodeDateTime(2024, 5, 17, 10, 30, 0);
}

std::shared_ptr<db::Server> demoServer() {
    auto server = std::make_shared<db::Server>();
    registerRoutines(*server);
    server->setFixedTime(demoNow());
    return server;
}

std::unique_ptr<db::Connection> connect(const std::shared_ptr<db::Server>& server, const std::string& user,
                                        const std::string& path) {
    db::ConnectionOptions options;
    options.user = user;
    options.server = server;
    return path.empty() ? db::Connection::openMemory(options) : db::Connection::open(path, options);
}

void hostConnectSteps(db::Connection& connection, int empresa) {
    connection.execute("BEGIN NOVRA.SET_NLS_PARAMETERS; END;");
    db::Params params{{"empresa", db::Value(static_cast<double>(empresa))}};
    connection.execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;", params);
}

DemoDatabase::DemoDatabase(const std::string& user, const std::string& path)
    : server(demoServer()), connection(connect(server, user, path)) {
    createSchema(*connection);
    loadDemo(*connection);
    hostConnectSteps(*connection);
}

TempDatabaseFile::TempDatabaseFile() : folder_("refdb-"), path_(folder_.file("refdb.db")) {}

TempDatabaseFile::~TempDatabaseFile() = default;

} // namespace refdb::testing
