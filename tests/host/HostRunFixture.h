// Runs orvalis-host on a script over a fresh demo database in a folder of the test's own, and reads
// what it wrote.
#pragma once

#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hosttest {

inline const std::string kBuild = ORVALIS_BUILD_DIR;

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

    // Runs the script ("$LIB" stands for the libraries' folder, "$OUT" for the test's folder) on `on`,
    // the demo database by default.
    HostRun runHost(const std::string& script, const std::string& on = {}) {
        std::ofstream(folder + "/script.txt")
            << replaced(replaced(script, "$LIB", kBuild + "/lib"), "$OUT", folder);
        // The host writes ORVALIS_DB_PASSWORD as a row when it is set; the transcripts are without it.
        const std::string command = "env -u ORVALIS_DB_PASSWORD " + kBuild + "/bin/orvalis-host " +
                                    (on.empty() ? database : on) + " " + folder + "/script.txt >" + folder +
                                    "/out.txt 2>" + folder + "/err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder + "/out.txt"),
                readFile(folder + "/err.txt")};
    }

    std::string folder;
    std::string database;
};

} // namespace hosttest
