// Scaffolding of the frame's and the base windows' tests: a database file holding the tables the
// frame reads, the server routines it calls (on the shared server, as the host's process has them),
// an application with a scripted driver, and the library's database module bound to the file.
#pragma once

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace frametest {

// The tables of the frame's statements, as the reference database declares them.
inline const std::vector<std::string>& schema() {
    static const std::vector<std::string> statements = {
        "CREATE GLOBAL TEMPORARY TABLE NOVRA.NOVRA_SESSION (NAME VARCHAR2(60) NOT NULL, C_VALUE "
        "VARCHAR2(2000), "
        "N_VALUE NUMBER(10), CONSTRAINT PK_NOVRA_SESSION PRIMARY KEY (NAME)) ON COMMIT PRESERVE ROWS",
        "CREATE GLOBAL TEMPORARY TABLE NOVRA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA "
        "DATE, "
        "CARACTER VARCHAR2(4000)) ON COMMIT PRESERVE ROWS",
        "CREATE TABLE NOVRA.CONFIG_NOVRA (ID_CONFIG NUMBER(4) NOT NULL, CALCULO_FATURAMENTO VARCHAR2(20), "
        "PERCENTUAL_TOLERANCIA NUMBER(5,2))",
        "CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60) NOT "
        "NULL, "
        "LOGOTIPO BLOB, CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA))",
        "CREATE TABLE NOVRA_FIS.FILIAL (CODIGO_EMPRESA NUMBER(4) NOT NULL, CODIGO_EMPRESA_FILIAL NUMBER(4) "
        "NOT NULL)",
        "CREATE TABLE NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA NUMBER(10) NOT NULL, "
        "CODIGO_EMPRESA NUMBER(4), DATA DATE, CHAVE NUMBER(10), ESPECIE VARCHAR2(10), DOCUMENTO "
        "VARCHAR2(20), "
        "DESCRICAO_ERRO VARCHAR2(4000))",
        "CREATE TABLE NOVRA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(6) NOT NULL, "
        "DESCRICAO VARCHAR2(40) NOT NULL, ATIVA NUMBER(1) NOT NULL)",
        "CREATE TABLE NOVRA_VEN.ENTIDADE (ID_ENTIDADE NUMBER(10) NOT NULL, NOME VARCHAR2(60) NOT NULL, "
        "ATIVA NUMBER(1))",
        "CREATE SEQUENCE NOVRA_VEN.SQ_ENTIDADE START WITH 1001 INCREMENT BY 1",
    };
    return statements;
}

// The current company of each connection (NOVRA.PKG_NOVRA's session state), and the role passwords the
// server was given, for the tests to read.
struct ServerState {
    std::map<const db::Connection*, db::Value> companies;
    std::vector<std::string> roles; // "ROLE/secret"
    std::string acceptedSecret = "ROLE0PASSWORD0OF0TWENTY9CHARS";
};

inline ServerState& serverState() {
    static ServerState state;
    return state;
}

// The routines the frame calls, on the shared server; registered once.
inline void registerRoutines() {
    static std::atomic<bool> done{false};
    if (done.exchange(true)) return;
    db::Server& server = *db::Server::shared();
    server.addRoutine({"NOVRA.PKG_NOVRA.GET_EMPRESA",
                       [](db::RoutineCall& call) { return serverState().companies[&call.connection]; }, false,
                       0, 0});
    server.addRoutine({"NOVRA.PKG_NOVRA.SET_EMPRESA",
                       [](db::RoutineCall& call) {
                           serverState().companies[&call.connection] = call.args.at(0);
                           return db::Value();
                       },
                       false, 1, 1});
    server.addRoutine(
        {"NOVRA.SET_NLS_PARAMETERS", [](db::RoutineCall&) { return db::Value(); }, false, 0, 0});
    server.setRoleCheck([](const std::string& role, const std::string& secret) {
        serverState().roles.push_back(role + "/" + secret);
        return secret == serverState().acceptedSecret;
    });
}

// A database file with the frame's tables, in a folder of its own that goes with it.
class TempDatabase {
public:
    TempDatabase() {
        registerRoutines();
        auto connection = db::Connection::open(path_);
        for (const auto& statement : schema())
            connection->execute(statement);
    }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;
    const std::string& path() const { return path_; }

private:
    testfiles::TempFolder folder_{"orvalis-frame-"};
    std::string path_ = folder_.file("frame.db");
};

// Rows as text: values joined by '|', rows by ';', null as "~".
inline std::string render(const db::Result& result) {
    std::string text;
    for (const auto& row : result.rows) {
        if (!text.empty()) text += ';';
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "|" : "") + (row[i].isNull() ? std::string("~") : row[i].asText());
    }
    return text;
}

// An application whose modal runs follow `script`, and the library's module on the host's connection
// to the test's database.
struct FrameFixture : ::testing::Test {
    TempDatabase file;
    std::unique_ptr<db::Connection> host = db::Connection::open(file.path());
    ui::TApplication app;
    ui::ScriptedDriver script;
    std::string errors; // the uncaught errors that reached the application, ';'-separated

    explicit FrameFixture(const std::string& programFolder = "/nonexistent/") {
        serverState().companies.clear();
        app.setTitle("Orvalis");
        app.setModalDriver(&script);
        app.OnException = [this](ui::TComponent*, const std::exception& e) {
            errors += (errors.empty() ? "" : ";") + std::string(e.what());
        };
        frame::SetApplication(&app);
        frame::CreateDataModule(app, frame::DataModule_Library, programFolder);
        frame::DataModule_Library->Database1().attach(*host);
    }
    ~FrameFixture() override {
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }

    void exec(const std::string& sql, db::Params params = {}) { host->execute(sql, params); }
    std::string rows(const std::string& sql, db::Params params = {}) {
        return render(host->execute(sql, params));
    }
};

} // namespace frametest
