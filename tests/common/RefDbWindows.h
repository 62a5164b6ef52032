// The test ground of the library's windows on the reference database: a private in-memory database
// with the schema (and the demo rows unless told otherwise), an application whose modal runs follow a
// script, and the library's database module on the connection. Header only; the test program links
// orv_refdb.
#pragma once

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <memory>
#include <string>

namespace refdbtest {

class RefDbWindows {
public:
    // `user` is the database user the connection logs in as.
    explicit RefDbWindows(bool demo = true, const std::string& user = "NOVRA") {
        refdb::registerRoutines(*server);
        db::ConnectionOptions options;
        options.server = server;
        options.user = user;
        connection = db::Connection::openMemory(options);
        refdb::createSchema(*connection);
        if (demo) refdb::loadDemo(*connection);
        app.setModalDriver(&script);
        app.OnException = [this](ui::TComponent*, const std::exception& e) { errors += e.what(); };
        frame::SetApplication(&app);
        frame::CreateDataModule(app, frame::DataModule_Library, "/nonexistent/");
        frame::DataModule_Library->Database1().attach(*connection);
    }
    ~RefDbWindows() {
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }
    RefDbWindows(const RefDbWindows&) = delete;
    RefDbWindows& operator=(const RefDbWindows&) = delete;

    std::shared_ptr<db::Server> server = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection;
    ui::TApplication app;
    ui::ScriptedDriver script;
    std::string errors; // the uncaught errors that reached the application
};

} // namespace refdbtest
