// Fixture of the engine tests: a database file and a server of their own for each test.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// Rows as text: values of a row joined by '|', rows by ';', null as "~".
std::string render(const db::Result& result);

// What a statement raises: "code: message", or "no error".
std::string errorOf(db::Connection& connection, const std::string& statement, db::Params params = {});

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A further connection on the test's file.
    std::unique_ptr<db::Connection> open();
    std::string rows(db::Connection& connection, const std::string& statement, db::Params params = {});
    std::string rows(const std::string& statement, db::Params params = {}) {
        return rows(*conn, statement, std::move(params));
    }
    void run(db::Connection& connection, const std::vector<std::string>& statements);
    void run(const std::vector<std::string>& statements) { run(*conn, statements); }

    // A routine of the test's server.
    void addRoutine(const std::string& name, db::RoutineFn fn, int minArgs = 0, int maxArgs = 0,
                    bool autonomous = false);

    std::shared_ptr<db::Server> server = std::make_shared<db::Server>();
    std::string path;
    std::unique_ptr<db::Connection> conn;
};

} // namespace enginetest
