// Runs orvalis-host on a script over a fresh demo database in a folder of the test's own, and reads
// what it wrote.
#pragma once

#include "refdb/RefDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hosttest {

inline const std::string kBuild = ORVALIS_BUILD_DIR;
// The project's folder, which ctest names; the current folder when a test program runs by hand.
inline const std::string kSource =
    std::getenv("ORVALIS_SOURCE") != nullptr ? std::getenv("ORVALIS_SOURCE") : ".";

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

class HostRunFixture : public ::testing::Test {
protected:
    explicit HostRunFixture(const std::string& prefix)
        : folder((std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))).string()),
          database(folder + "/demo.db") {
        std::filesystem::create_directories(folder);
        refdb::registerRoutines(*db::Server::shared());
        auto connection = db::Connection::open(database);
        refdb::createSchema(*connection);
        refdb::loadDemo(*connection);
    }
    ~HostRunFixture() override { std::filesystem::remove_all(folder); }

    // Turns the database from the WAL journal a reference database is made with to the rollback one,
    // which a connection's opening converts back.
    void useRollbackJournal() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_EQ(readFile(database).at(18), 1); // the file format's write version: 1 rollback, 2 WAL
    }

    // Runs orvalis-host with these arguments in `cwd` (the test's folder by default).
    HostRun runProgram(const std::string& arguments, const std::string& cwd = {}) {
        const std::string command = "cd " + (cwd.empty() ? folder : cwd) + " && env -u ORVALIS_DB_PASSWORD " +
                                    kBuild + "/bin/orvalis-host " + arguments + " >" + folder +
                                    "/out.txt 2>" + folder + "/err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder + "/out.txt"),
                readFile(folder + "/err.txt")};
    }

    // What orvalis-db prints for the statement on the test's database (a header line and a line per
    // row); empty when it fails.
    std::string query(const std::string& statement) {
        const std::string command = kBuild + "/bin/orvalis-db sql " + database + " -e \"" + statement +
                                    "\" > " + folder + "/query.txt";
        return std::system(command.c_str()) == 0 ? readFile(folder + "/query.txt") : std::string();
    }

    // Runs the script ("$LIB" stands for the libraries' folder, "$OUT" for the test's folder) on `on`,
    // the demo database by default.
    HostRun runHost(const std::string& script, const std::string& on = {}) {
        std::ofstream(folder + "/script.txt")
            << replaced(replaced(script, "$LIB", kBuild + "/lib"), "$OUT", folder);
        // The host writes ORVALIS_DB_PASSWORD as a row when it is set; the transcripts are without it.
        return runProgram((on.empty() ? database : on) + " " + folder + "/script.txt");
    }

    std::string folder;
    std::string database;
};

} // namespace hosttest
