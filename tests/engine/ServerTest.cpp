// The server's clock and routine registry, and what connections see when tables or routines change.
#include "tests/engine/EngineTest.h"

#include "platform/rtl/DateTime.h"

#include <ctime>

namespace {

using enginetest::EngineTest;
using enginetest::errorOf;

double localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return rtl::encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
}

TEST(Server, ClockIsTheMachinesLocalTimeUnlessFixed) {
    db::Server server;
    EXPECT_NEAR(server.now(), localNow(), 2.0 / 86400);
    server.setFixedTime(45000.25);
    EXPECT_EQ(server.now(), 45000.25);
    server.setFixedTime(std::nullopt);
    EXPECT_NEAR(server.now(), localNow(), 2.0 / 86400);
}

TEST(Server, RoutinesAreFoundInAnyCaseAndOverridesPutTheOldOneBack) {
    db::Server server;
    const auto answer = [](int n) { return [n](db::RoutineCall&) { return db::Value(n); }; };
    const unsigned start = server.generation();
    server.addRoutine({"novra.pkg_a.f", answer(1), false, 0, 0});
    EXPECT_NE(server.generation(), start);
    ASSERT_NE(server.findRoutine("NOVRA.Pkg_A.F"), nullptr);
    EXPECT_EQ(server.routineNames(), std::vector<std::string>{"NOVRA.PKG_A.F"});
    auto connection = db::Connection::openMemory({"NOVRA", 100, nullptr});
    std::vector<db::Value> args;
    db::RoutineCall call{*connection, args};
    {
        db::RoutineOverride replaced(server, {"NOVRA.PKG_A.F", answer(2), false, 0, 0});
        db::RoutineOverride added(server, {"NOVRA.PKG_A.G", answer(3), false, 0, 0});
        EXPECT_EQ(server.findRoutine("NOVRA.PKG_A.F")->fn(call), db::Value(2));
        EXPECT_NE(server.findRoutine("NOVRA.PKG_A.G"), nullptr);
    }
    EXPECT_EQ(server.findRoutine("NOVRA.PKG_A.F")->fn(call), db::Value(1));
    EXPECT_EQ(server.findRoutine("NOVRA.PKG_A.G"), nullptr);
}

TEST_F(EngineTest, StatementsAreTranslatedAgainWhenTablesViewsOrRoutinesChange) {
    // An unqualified name reaches the one schema that has it, then the user's own once that has it.
    run({"CREATE TABLE NOVRA_VEN.ITEM (ID NUMBER(10))", "INSERT INTO NOVRA_VEN.ITEM (ID) VALUES (1)"});
    const std::string byName = "SELECT ID FROM ITEM";
    EXPECT_EQ(rows(byName), "1");
    run({"CREATE TABLE NOVRA.ITEM (ID NUMBER(10))", "INSERT INTO NOVRA.ITEM (ID) VALUES (2)"});
    EXPECT_EQ(rows(byName), "2");

    // Views made by CREATE OR REPLACE count as well.
    const std::string view = "SELECT ID FROM V_ITEM";
    run({"CREATE OR REPLACE VIEW NOVRA_VEN.V_ITEM AS SELECT ID * 10 AS ID FROM NOVRA_VEN.ITEM"});
    EXPECT_EQ(rows(view), "10");
    run({"CREATE OR REPLACE VIEW NOVRA.V_ITEM AS SELECT ID * 100 AS ID FROM NOVRA.ITEM"});
    EXPECT_EQ(rows(view), "200");

    const std::string call = "SELECT NOVRA.PKG_TESTE.F FROM DUAL";
    EXPECT_NE(errorOf(*conn, call), "no error");
    addRoutine("NOVRA.PKG_TESTE.F", [](db::RoutineCall&) { return db::Value(5); });
    EXPECT_EQ(rows(call), "5");
}

TEST_F(EngineTest, UserIsTheConnectionsUser) {
    EXPECT_EQ(rows("SELECT USER FROM DUAL"), "NOVRA");
    db::ConnectionOptions options;
    options.user = "novra_ven";
    options.server = server;
    auto other = db::Connection::open(path, options);
    EXPECT_EQ(other->user(), "NOVRA_VEN");
    EXPECT_EQ(rows(*other, "SELECT USER FROM DUAL"), "NOVRA_VEN");
}

// The observer sees each statement the connection receives, with its parameters, and not the statements
// a routine runs inside it.
TEST_F(EngineTest, StatementObserverSeesWhatTheClientSends) {
    addRoutine("NOVRA.PKG_TESTE.CONTA", [](db::RoutineCall& call) {
        return call.connection.execute("SELECT COUNT(*) FROM DUAL").rows[0][0];
    });
    std::vector<std::string> seen;
    conn->setStatementObserver([&](const std::string& text, const db::Params& params) {
        seen.push_back(text + (params.empty() ? "" : " :" + params[0].name + "=" + params[0].value.asText()));
    });
    EXPECT_EQ(rows("SELECT :N + 1 FROM DUAL", {{"N", db::Value(std::int64_t{2})}}), "3");
    EXPECT_EQ(rows("SELECT NOVRA.PKG_TESTE.CONTA FROM DUAL"), "1");
    conn->setStatementObserver({});
    rows("SELECT 2 FROM DUAL");
    EXPECT_EQ(seen, (std::vector<std::string>{"SELECT :N + 1 FROM DUAL :N=2",
                                              "SELECT NOVRA.PKG_TESTE.CONTA FROM DUAL"}));
}

} // namespace
