// A connection to the database file (or an in-memory database) that runs Oracle-dialect statements.
#pragma once

#include "platform/data/sqlite/Server.h"
#include "platform/data/sqlite/Value.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db {

namespace engine {
class ConnectionCore;
struct CachedStatement;
} // namespace engine

// The kind of a column, from the declared Oracle type of a table column, or for an expression from the
// statement or its values.
enum class ColumnType { Integer, Number, Date, Text, Clob, Blob };

struct ColumnInfo {
    std::string name;         // as Oracle names it: unquoted aliases and columns upper-cased
    std::string declaredType; // "NUMBER(15,2)", "VARCHAR2(60)", "DATE"...; empty for an expression
    ColumnType type = ColumnType::Text;
    int precision = 0; // NUMBER(p,s): p (0 when not given)
    int scale = 0;     // NUMBER(p,s): s
    int size = 0;      // VARCHAR2(n)/CHAR(n): n
    // The table column a result column reads straight from ("NOVRA_VEN.T", "NOME"); both empty for an
    // expression.
    std::string originTable;
    std::string originColumn;
};

// A bound parameter, by name without the colon and in any case. Output parameters (blocks only)
// receive the value the block gives them.
struct Param {
    std::string name;
    Value value;
    bool output = false;
};
using Params = std::vector<Param>;

struct Result {
    bool isQuery = false;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows; // every row, fetched when the statement runs
    std::int64_t rowsAffected = 0;
    // The same number for results whose columns are described alike (one prepared statement, the
    // kinds of its columns as the last execution's); 0 when not known.
    std::uint64_t columnsStamp = 0;
    // Set when `columns` was left out: they are described as the caller said it holds them.
    bool columnsAsHeld = false;
};

// What a caller that runs one query text again and again keeps between its executions: the text,
// and the statement found for it, which the next execution takes without looking the text up while
// the connection's translations stand; and the result columns the caller holds, which it leaves out.
class Reuse {
public:
    // The stamp of the result columns the caller holds (0: none). When a result's columns are
    // described alike, its `columns` stay empty and `columnsAsHeld` is set.
    std::uint64_t heldColumns = 0;

    // The text executions with this run; another text forgets the statement found for the last.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

private:
    friend class engine::ConnectionCore;
    std::string text_;
    std::shared_ptr<engine::CachedStatement> statement_;
    std::uint64_t translations_ = 0; // the state of the translation cache it was found in
};

struct ConnectionOptions {
    std::string user = "NOVRA"; // the database user (USER), upper-cased
    int busyTimeoutMs = 5000;
    std::shared_ptr<Server> server; // Server::shared() when empty
};

class Connection {
public:
    // Opens (creating when missing) a database file in WAL mode, or a private in-memory database.
    static std::unique_ptr<Connection> open(const std::string& path, ConnectionOptions options = {});
    static std::unique_ptr<Connection> openMemory(ConnectionOptions options = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement text in the Oracle dialect. Outside an explicit transaction each statement
    // commits by itself. Errors raise rtl::DatabaseError.
    Result execute(const std::string& oracleText, Params& params);
    Result execute(const std::string& oracleText);
    // As execute, of the text `reuse` keeps, with what it keeps between executions of the text.
    Result execute(Reuse& reuse, Params& params);

    // Explicit transactions.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    const std::string& user() const;
    Server& server() const;
    const std::string& path() const; // empty for memory

    // Translation of a statement text, from the cache when it was seen before (for tools and
    // benchmarks).
    const Translation& translation(const std::string& oracleText);
    void clearTranslationCache();
    // Called with each statement text and its parameters as this connection receives it, before it
    // runs (for tools and benchmarks that replay what a program sent); statements that routines run
    // inside the server are not reported. Empty: none.
    using StatementObserver = std::function<void(const std::string& oracleText, const Params& params)>;
    void setStatementObserver(StatementObserver observer);

    // Test hook: one statement this connection receives from its program (not those that routines run
    // inside the server) fails as the database would fail it, with `message` and `code`, before it
    // changes anything; the hook then disarms itself, so that a retry runs. The statement is the
    // `nth` one received from now on (1: the next), or with failStatementContaining the first whose
    // text holds `text` (any case). commit() counts as the statement "COMMIT"; when it fails the
    // transaction is rolled back, as Oracle rolls back a transaction whose commit fails.
    void failStatement(int nth, std::string message = kInjectedFailure, int code = kInjectedFailureCode);
    void failStatementContaining(std::string text, std::string message = kInjectedFailure,
                                 int code = kInjectedFailureCode);
    void clearStatementFailure();
    // Statements received from the program since the connection opened (commit() included).
    int statementsReceived() const;
    static constexpr const char* kInjectedFailure = "ORA-03113: end-of-file on communication channel";
    static constexpr int kInjectedFailureCode = 3113;

    sqlite3* nativeHandle() const; // the platform layers only

private:
    struct Impl;
    explicit Connection(std::unique_ptr<Impl> impl);
    // With `reuse`, `oracleText` is the text it keeps.
    Result execute(const std::string& oracleText, Params& params, Reuse* reuse);
    std::unique_ptr<Impl> impl_;
};

} // namespace db
