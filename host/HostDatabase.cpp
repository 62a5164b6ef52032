// Opening the host's database and writing the hand-over rows.
#include "host/HostDatabase.h"

#include "host/Script.h"
#include "platform/os/Environment.h"
#include "platform/rtl/StrConv.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>

namespace host {

namespace {

// Opening a database moves from harmless checks to the real connection: the file's first bytes,
// then a read-only look at its schema, and only then db::Connection. The hand-over is prepared
// apart from the database: handOverRows turns the script's words into an ordered list of names and
// values, and writeHandOver later sets the session and inserts that list over the open connection.
// The order of the list matters, because each row is stored with its position.
bool hasDatabaseHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    // Both views are given the length 16 because the header ends in a NUL byte, which a plain C
    // string would drop. A file shorter than that leaves the stream failed, so an empty file is
    // refused too.
    return in && std::string_view(header, sizeof header) == std::string_view("SQLite format 3\0", 16);
}

// What the read-only look at the schema found.
enum class SchemaProbe { reference, other, busy, unreadable };

// Whether the file holds the reference schema, read without writing: a connection's opening turns the
// file to the WAL journal, which must not happen to a file the host then refuses. It waits for another
// process's lock as a connection does (`busyTimeoutMs`); a lock still held then is told as busy, not
// as a schema that is missing. `error`: the engine's text when busy or unreadable.
SchemaProbe hostProbeSchema(const std::string& path, int busyTimeoutMs, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    SchemaProbe probe = SchemaProbe::unreadable;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        sqlite3_stmt* stmt = nullptr;
        // One matching name is enough, so the statement is stepped once. The dot must follow NOVRA
        // directly: NOVRA.X matches, NOVRA_VEN.X does not.
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name LIKE 'NOVRA.%'", -1, &stmt,
                                nullptr);
        // Preparing already reads the schema and can meet a lock, so the result of either call
        // goes through the same tests below.
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        // The low byte of an extended result code is its primary code: SQLITE_BUSY_RECOVERY is
        // 261, and 261 & 0xFF is 5, SQLITE_BUSY. An error that fits no branch leaves the probe
        // unreadable.
        if (rc == SQLITE_ROW)
            probe = SchemaProbe::reference;
        else if (rc == SQLITE_DONE)
            probe = SchemaProbe::other;
        else if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
            probe = SchemaProbe::busy;
        // The statement has to go before the connection, which sqlite3_close would otherwise
        // refuse to close. After a failed prepare it is null, which is allowed here.
        sqlite3_finalize(stmt);
    }
    // The message belongs to the connection, so it is copied before the close. A failed open
    // normally still gives a handle to ask; without one, only the code can be put into words.
    if (probe == SchemaProbe::busy || probe == SchemaProbe::unreadable)
        error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return probe;
}

} // namespace

std::unique_ptr<db::Connection> openHostDatabase(const std::string& path, const std::string& user,
                                                 int busyTimeoutMs) {
    if (!std::filesystem::is_regular_file(path)) throw BadInput("the database " + path + " does not exist");
    if (!hasDatabaseHeader(path)) throw BadInput("the file " + path + " is not a database");
    std::string error;
    switch (hostProbeSchema(path, busyTimeoutMs, error)) {
    case SchemaProbe::reference:
        break;
    case SchemaProbe::other:
        throw BadInput("the database " + path + " is no reference database (orvalis-db create makes one)");
    case SchemaProbe::busy:
        throw BadInput("the database " + path + " is busy: another program holds it (" + error + ")");
    case SchemaProbe::unreadable:
        throw BadInput("the database " + path + " cannot be read: " + error);
    }
    std::unique_ptr<db::Connection> connection;
    try {
        db::ConnectionOptions options;
        options.user = user;
        options.busyTimeoutMs = busyTimeoutMs;
        connection = db::Connection::open(path, options);
        // A small query proves that the connection can read the session table before any step
        // relies on it; its failure is reported like a failed opening.
        connection->execute("select count(*) from novra.novra_session");
    } catch (const std::exception& error) {
        throw BadInput("the database " + path + " cannot be opened: " + error.what());
    }
    return connection;
}

// Words apply from left to right: "none" then "LANGUAGE=2" leaves one row, while the reverse order
// leaves no rows.
HandOver handOverRows(const std::vector<std::string>& words, const std::string& path,
                      const std::string& user) {
    HandOver rows = {{"SERVER NAME", path}, {"USER NAME", user}};
    if (auto password = os::getEnv("ORVALIS_DB_PASSWORD")) rows.emplace_back("PASSWORD", *password);
    rows.emplace_back("DEFAULT COMPANY", "1");
    rows.emplace_back("LANGUAGE", "1");
    // The search runs again for each word, since erasing or adding a row invalidates earlier
    // iterators.
    const auto find = [&](const std::string& name) {
        return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == name; });
    };
    for (const auto& word : words) {
        if (word == "none") {
            rows.clear();
        } else if (word.starts_with('-') && word.size() > 1) {
            // Leaving out a row that is not there is no error.
            if (auto it = find(word.substr(1)); it != rows.end()) rows.erase(it);
        } else if (const auto equals = word.find('='); equals != std::string::npos && equals > 0) {
            // The split is at the first equals sign, so "LANGUAGE=a=b" gives the value "a=b". A
            // known name keeps its place in the list and a new one goes to the end.
            const std::string name = word.substr(0, equals);
            if (auto it = find(name); it != rows.end())
                it->second = word.substr(equals + 1);
            else
                rows.emplace_back(name, word.substr(equals + 1));
        } else {
            throw BadInput("a bind value is written NAME=value, -NAME or none");
        }
    }
    return rows;
}

void writeHandOver(db::Connection& connection, const HandOver& rows) {
    double company = 1;
    for (const auto& [name, value] : rows)
        if (name == "DEFAULT COMPANY" &&
            !rtl::TryStrToFloat(value, company, rtl::FormatSettings::invariant()))
            company = 1;
    connection.execute("BEGIN NOVRA.SET_NLS_PARAMETERS; END;");
    db::Params session{{"empresa", db::Value(company)}};
    connection.execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;", session);
    int order = 0;
    for (const auto& [name, value] : rows) {
        db::Params params{{"NAME", db::Value("*BDE*" + name)},
                          {"C_VALUE", value.empty() ? db::Value() : db::Value(value)},
                          {"N_VALUE", db::Value(++order)}};
        connection.execute(
            "INSERT INTO NOVRA.NOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE)",
            params);
    }
}

} // namespace host
