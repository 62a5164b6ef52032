// The engine tests' fixture and result rendering.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"

#include <cstdio>
#include <unistd.h>

namespace enginetest {

std::string render(const db::Result& result) {
    std::string out;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        if (r > 0) out += ';';
        for (std::size_t c = 0; c < result.rows[r].size(); ++c) {
            if (c > 0) out += '|';
            const db::Value& value = result.rows[r][c];
            out += value.isNull() ? std::string("~") : value.asText();
        }
    }
    return out;
}

std::string errorOf(db::Connection& connection, const std::string& statement, db::Params params) {
    try {
        connection.execute(statement, params);
    } catch (const rtl::DatabaseError& error) {
        return std::to_string(error.code()) + ": " + error.what();
    }
    return "no error";
}

void EngineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    path = ::testing::TempDir() + "engine_" + std::to_string(::getpid()) + "_" + name + ".db";
    TearDown();
    conn = open();
}

void EngineTest::TearDown() {
    conn.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}

std::unique_ptr<db::Connection> EngineTest::open() {
    db::ConnectionOptions options;
    options.server = server;
    options.busyTimeoutMs = 200;
    return db::Connection::open(path, options);
}

std::string EngineTest::rows(db::Connection& connection, const std::string& statement, db::Params params) {
    return render(connection.execute(statement, params));
}

void EngineTest::run(db::Connection& connection, const std::vector<std::string>& statements) {
    for (const auto& statement : statements)
        connection.execute(statement);
}

void EngineTest::addRoutine(const std::string& name, db::RoutineFn fn, int minArgs, int maxArgs,
                            bool autonomous) {
    server->addRoutine({name, std::move(fn), autonomous, minArgs, maxArgs});
}

} // namespace enginetest
