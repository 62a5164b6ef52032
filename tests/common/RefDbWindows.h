// The test ground of the library's windows on the reference database: a private in-memory database
// with the schema (and the demo rows unless told otherwise), an application whose modal runs follow a
// script, and the library's database module on the connection; or, for tests of two stations, the
// same in a database file that a second connection opens. Header only; the test program links
// orv_refdb.
#pragma once

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

namespace refdbtest {

class RefDbWindows {
public:
    // While one lives, the next ground made keeps its database in a file of its own, which
    // otherStation() opens again: a fixture takes it as its first base, before the ground.
    struct OnFile {
        OnFile() { onFileNext() = true; }
    };

    // `user` is the database user the connection logs in as.
    explicit RefDbWindows(bool demo = true, const std::string& user = "NOVRA") {
        refdb::registerRoutines(*server);
        db::ConnectionOptions options;
        options.server = server;
        options.user = user;
        if (std::exchange(onFileNext(), false)) {
            static int grounds = 0;
            file_ = (std::filesystem::temp_directory_path() / ("orvalis-refdb-" + std::to_string(::getpid()) +
                                                               "-" + std::to_string(++grounds) + ".db"))
                        .string();
            removeFiles();
            connection = db::Connection::open(file_, options);
        } else {
            connection = db::Connection::openMemory(options);
        }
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
        if (file_.empty()) return;
        connection.reset();
        removeFiles();
    }

    // Another station: a connection of its own on the ground's database file (OnFile).
    std::unique_ptr<db::Connection> otherStation() const {
        if (file_.empty()) throw std::logic_error("the ground's database is not in a file");
        db::ConnectionOptions options;
        options.server = server;
        return db::Connection::open(file_, options);
    }
    RefDbWindows(const RefDbWindows&) = delete;
    RefDbWindows& operator=(const RefDbWindows&) = delete;

    std::shared_ptr<db::Server> server = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection;
    ui::TApplication app;
    ui::ScriptedDriver script;
    std::string errors; // the uncaught errors that reached the application

private:
    static bool& onFileNext() {
        static bool next = false;
        return next;
    }
    void removeFiles() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file_ + suffix);
    }
    std::string file_;
};

} // namespace refdbtest
