// Command-line handling of orvalis-db.
#include "refdb/Tool.h"

#include "refdb/RefDb.h"
#include "refdb/ResultText.h"
#include "refdb/Script.h"
#include "refdb/ToolCatalog.h"

#include "platform/rtl/Error.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace refdb {
namespace {

const char* const toolUsage =
    "usage:\n"
    "  orvalis-db create PATH [--demo]\n"
    "  orvalis-db sql PATH [--user NAME] [-p NAME=VALUE]... [-e STATEMENT]...\n"
    "  orvalis-db tables PATH [SCHEMA]\n"
    "  orvalis-db columns PATH TABLE\n"
    "  orvalis-db --help\n"
    "create builds the schema (and with --demo the demo data) into a new file.\n"
    "sql runs statements; with no -e, they come from standard input, each ended by a line holding\n"
    "only /. -p binds a parameter: a value that reads as a number binds as a number, an empty one as\n"
    "null, any other as text.\n"
    "tables lists the tables and views (of one schema, such as NOVRA_VEN); columns lists a table's\n"
    "columns with their types (TABLE as SCHEMA.TABLE, or a name only one schema has).\n";

struct ToolUsageError {
    std::string message;
};

struct ToolOptions {
    std::string command;
    std::string path;
    std::string name; // tables: the schema (empty: all); columns: the table
    bool demo = false;
    std::string user = "NOVRA";
    db::Params params;
    std::vector<std::string> statements;
};

bool toolIsNumber(const std::string& s) {
    std::size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

db::Value toolParameterValue(const std::string& text) {
    if (text.empty()) return {};
    if (!toolIsNumber(text)) return db::Value(text);
    if (text.find('.') == std::string::npos && text.size() < 18)
        return db::Value(static_cast<std::int64_t>(std::stoll(text)));
    return db::Value(std::stod(text));
}

ToolOptions toolParse(const std::vector<std::string>& args) {
    if (args.size() < 2) throw ToolUsageError{"a command and a database path are needed"};
    ToolOptions o;
    o.command = args[0];
    o.path = args[1];
    if (o.command != "create" && o.command != "sql" && o.command != "tables" && o.command != "columns")
        throw ToolUsageError{"unknown command \"" + o.command + "\""};
    if (o.command == "tables" || o.command == "columns") {
        if (args.size() > 3 || (o.command == "columns" && args.size() != 3))
            throw ToolUsageError{o.command == "tables" ? "tables takes a path and at most one schema"
                                                       : "columns takes a path and one table"};
        if (args.size() == 3) o.name = args[2];
        return o;
    }
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw ToolUsageError{a + " needs a value"};
            return args[++i];
        };
        if (a == "--demo" && o.command == "create") {
            o.demo = true;
        } else if (a == "--user" && o.command == "sql") {
            o.user = value();
        } else if (a == "-e" && o.command == "sql") {
            o.statements.push_back(value());
        } else if (a == "-p" && o.command == "sql") {
            const auto& binding = value();
            const auto eq = binding.find('=');
            if (eq == std::string::npos || eq == 0) throw ToolUsageError{"-p takes NAME=VALUE"};
            o.params.push_back({binding.substr(0, eq), toolParameterValue(binding.substr(eq + 1))});
        } else {
            throw ToolUsageError{"unknown option \"" + a + "\""};
        }
    }
    return o;
}

bool toolIsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// The bound parameters a statement names as ":NAME" (any case), so that each statement of a script is
// given only its own.
db::Params toolParamsOf(const std::string& statement, const db::Params& all) {
    db::Params used;
    for (const auto& p : all) {
        std::string name;
        for (char c : p.name)
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::size_t at = statement.find(':'); at != std::string::npos;
             at = statement.find(':', at + 1)) {
            std::size_t k = 0;
            while (k < name.size() && at + 1 + k < statement.size() &&
                   std::toupper(static_cast<unsigned char>(statement[at + 1 + k])) == name[k])
                ++k;
            const auto after = at + 1 + k;
            if (k == name.size() && (after >= statement.size() || !toolIsNameChar(statement[after]))) {
                used.push_back(p);
                break;
            }
        }
    }
    return used;
}

int toolCreate(const ToolOptions& o, std::ostream& err) {
    return createDatabase(o.path, o.demo, err);
}

// A database the tool reads but does not create.
std::unique_ptr<db::Connection> toolOpenExisting(const ToolOptions& o, std::ostream& err) {
    if (!std::filesystem::exists(o.path)) {
        err << "orvalis-db: no database at " << o.path << "\n";
        return nullptr;
    }
    db::ConnectionOptions options;
    options.user = o.user;
    return db::Connection::open(o.path, options);
}

int toolSql(const ToolOptions& o, std::istream& in, std::ostream& out, std::ostream& err) {
    auto connection = toolOpenExisting(o, err);
    if (!connection) return 1;
    auto statements = o.statements;
    if (statements.empty())
        statements = splitStatements(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    for (const auto& statement : statements) {
        auto params = toolParamsOf(statement, o.params);
        out << resultText(connection->execute(statement, params));
        out.flush();
    }
    return 0;
}

} // namespace

int createDatabase(const std::string& path, bool demo, std::ostream& err,
                   const std::function<void()>& midway) {
    if (std::filesystem::exists(path)) {
        err << "orvalis-db: " << path << " already exists\n";
        return 1;
    }
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        err << "orvalis-db: cannot create a file in " << folder.string() << ": " << std::strerror(errno)
            << "\n";
        return 1;
    }
    // The mode a file made the ordinary way would have (mkstemp makes it private).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    const auto removeTemp = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(temp + suffix, ignored);
    };
    try {
        auto connection = db::Connection::open(temp);
        createSchema(*connection);
        if (midway) midway();
        if (demo) loadDemo(*connection);
    } catch (...) {
        removeTemp();
        throw;
    }
    // The connection is closed: its journal is folded into the file, which is complete.
    if (::link(temp.c_str(), path.c_str()) != 0) {
        const int why = errno;
        removeTemp();
        err << "orvalis-db: " << path
            << (why == EEXIST ? " already exists" : ": " + std::string(std::strerror(why))) << "\n";
        return 1;
    }
    removeTemp();
    return 0;
}

int runTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            out << toolUsage;
            return 0;
        }
        const auto options = toolParse(args);
        registerRoutines(*db::Server::shared());
        if (options.command == "create") return toolCreate(options, err);
        if (options.command == "sql") return toolSql(options, in, out, err);
        auto connection = toolOpenExisting(options, err);
        if (!connection) return 1;
        out << resultText(options.command == "tables" ? catalogTables(*connection, options.name)
                                                      : catalogColumns(*connection, options.name));
        return 0;
    } catch (const ToolUsageError& e) {
        err << "orvalis-db: " << e.message << "\n" << toolUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "orvalis-db: " << e.what() << "\n";
        return 1;
    }
}

} // namespace refdb
