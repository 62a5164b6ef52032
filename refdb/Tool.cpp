// Command-line handling of orvalis-db.
#include "refdb/Tool.h"

#include "refdb/RefDb.h"
#include "refdb/ResultText.h"
#include "refdb/Script.h"

#include "platform/rtl/Error.h"

#include <cctype>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

namespace refdb {
namespace {

const char* const usage =
    "usage:\n"
    "  orvalis-db create PATH [--demo]\n"
    "  orvalis-db sql PATH [--user NAME] [-p NAME=VALUE]... [-e STATEMENT]...\n"
    "With no -e, statements come from standard input, each ended by a line holding only /.\n"
    "-p binds a parameter: a value that reads as a number binds as a number, an empty one as\n"
    "null, any other as text.\n";

struct UsageError {
    std::string message;
};

struct Options {
    std::string command;
    std::string path;
    bool demo = false;
    std::string user = "NOVRA";
    db::Params params;
    std::vector<std::string> statements;
};

bool isNumber(const std::string& s) {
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

db::Value parameterValue(const std::string& text) {
    if (text.empty()) return {};
    if (!isNumber(text)) return db::Value(text);
    if (text.find('.') == std::string::npos && text.size() < 18)
        return db::Value(static_cast<std::int64_t>(std::stoll(text)));
    return db::Value(std::stod(text));
}

Options parse(const std::vector<std::string>& args) {
    if (args.size() < 2) throw UsageError{"a command and a database path are needed"};
    Options o;
    o.command = args[0];
    o.path = args[1];
    if (o.command != "create" && o.command != "sql")
        throw UsageError{"unknown command \"" + o.command + "\""};
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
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
            if (eq == std::string::npos || eq == 0) throw UsageError{"-p takes NAME=VALUE"};
            o.params.push_back({binding.substr(0, eq), parameterValue(binding.substr(eq + 1))});
        } else {
            throw UsageError{"unknown option \"" + a + "\""};
        }
    }
    return o;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

// The bound parameters a statement names as ":NAME" (any case), so that each statement of a script is
// given only its own.
db::Params paramsOf(const std::string& statement, const db::Params& all) {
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
            if (k == name.size() && (after >= statement.size() || !isNameChar(statement[after]))) {
                used.push_back(p);
                break;
            }
        }
    }
    return used;
}

int create(const Options& o, std::ostream& err) {
    if (std::filesystem::exists(o.path)) {
        err << "orvalis-db: " << o.path << " already exists\n";
        return 1;
    }
    try {
        auto connection = db::Connection::open(o.path);
        createSchema(*connection);
        if (o.demo) loadDemo(*connection);
    } catch (...) {
        // No half-made database is left behind.
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(o.path + suffix, ignored);
        throw;
    }
    return 0;
}

int sql(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!std::filesystem::exists(o.path)) {
        err << "orvalis-db: no database at " << o.path << "\n";
        return 1;
    }
    db::ConnectionOptions options;
    options.user = o.user;
    auto connection = db::Connection::open(o.path, options);
    auto statements = o.statements;
    if (statements.empty())
        statements = splitStatements(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    for (const auto& statement : statements) {
        auto params = paramsOf(statement, o.params);
        out << resultText(connection->execute(statement, params));
        out.flush();
    }
    return 0;
}

} // namespace

int runTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        const auto options = parse(args);
        registerRoutines(*db::Server::shared());
        return options.command == "create" ? create(options, err) : sql(options, in, out, err);
    } catch (const UsageError& e) {
        err << "orvalis-db: " << e.message << "\n" << usage;
        return 2;
    } catch (const std::exception& e) {
        err << e.what() << "\n";
        return 1;
    }
}

} // namespace refdb
