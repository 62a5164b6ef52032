// Splitting and running statement scripts.
#include "refdb/Script.h"

#include "platform/rtl/Error.h"

namespace refdb {
namespace {

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool isLeadingNoise(std::string_view line) {
    const auto t = trimmed(line);
    return t.empty() || t.starts_with("--");
}

void finish(std::string& statement, std::vector<std::string>& out) {
    while (!statement.empty() &&
           (statement.back() == '\n' || statement.back() == ' ' || statement.back() == '\t'))
        statement.pop_back();
    if (!statement.empty()) out.push_back(std::move(statement));
    statement.clear();
}

} // namespace

std::vector<std::string> splitStatements(std::string_view script) {
    std::vector<std::string> out;
    std::string statement;
    std::size_t start = 0;
    while (start <= script.size()) {
        auto end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        auto line = script.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        if (trimmed(line) == "/") {
            finish(statement, out);
        } else if (!statement.empty() || !isLeadingNoise(line)) {
            statement.append(line);
            statement.push_back('\n');
        }
    }
    finish(statement, out);
    return out;
}

void runScript(db::Connection& connection, std::string_view name, std::string_view script) {
    const auto statements = splitStatements(script);
    for (std::size_t i = 0; i < statements.size(); ++i) {
        try {
            connection.execute(statements[i]);
        } catch (const rtl::DatabaseError& e) {
            throw rtl::DatabaseError(
                std::string(name) + ", statement " + std::to_string(i + 1) + ": " + e.what(), e.code());
        }
    }
}

} // namespace refdb
