// The working state of one connection: its SQLite handle, catalog, translation cache, transaction and
// the dispatch of each statement kind. Connection is its public face.
#pragma once

#include "platform/data/sqlite/AutonomousLog.h"
#include "platform/data/sqlite/Binder.h"
#include "platform/data/sqlite/Catalog.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/StatementCache.h"
#include "platform/data/sqlite/Transactions.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db::engine {

// Owns the SQLite handle; declared first in ConnectionCore so that it closes last.
struct DatabaseHandle {
    explicit DatabaseHandle(sqlite3* handle) : db(handle) {}
    ~DatabaseHandle();
    DatabaseHandle(const DatabaseHandle&) = delete;
    DatabaseHandle& operator=(const DatabaseHandle&) = delete;
    sqlite3* db;
};

class ConnectionCore {
public:
    ConnectionCore(Connection& owner, sqlite3* db, std::string path, ConnectionOptions options);
    ~ConnectionCore();
    ConnectionCore(const ConnectionCore&) = delete;
    ConnectionCore& operator=(const ConnectionCore&) = delete;

    // `reuse` (none when null) as Connection::execute takes it; with one, `text` is the text it keeps.
    Result execute(const std::string& text, Params& params, Reuse* reuse = nullptr);
    const Translation& translation(const std::string& text);
    void clearTranslationCache() { cache_.clear(); }
    // Tables or views came or went: translations may name them otherwise now.
    void schemaChanged();

    Transactions& transactions() { return transactions_; }
    sqlite3* db() const { return handle_.db; }
    const std::string& user() const { return options_.user; }
    Server& server() const { return *options_.server; }
    const std::string& path() const { return path_; }

    // Runs one prepared statement of an execution: binds, steps, and collects the rows of a query (or
    // the changes of DML) into `out`. A query's columns are left out when `out.columnsStamp` comes
    // in as the stamp they are described by (the caller holds them).
    void run(PreparedStatement& prepared, const Params& params, const LoopFrame* frame,
             std::string_view programComment, Result& out, bool query);

    // A block step failed and a handler of the block takes the error: SQLite undid the step (or, for
    // some failures, the whole transaction, which is begun again).
    void blockStepFailed() noexcept { transactions_.statementFailed(log_.size()); }

    // While it lives, the arguments of the next call of `routine` made by this execution level (not by
    // statements the routine runs) are kept, as the routine left them.
    class Capture {
    public:
        Capture(ConnectionCore& core, std::string_view routine);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        bool captured() const { return captured_; }
        const std::vector<Value>& args() const { return args_; }

    private:
        friend class ConnectionCore;
        ConnectionCore& core_;
        Capture* previous_;
        std::string routine_;
        unsigned depth_;
        bool captured_ = false;
        std::vector<Value> args_;
    };

    // Bodies of the SQL functions the engine registers; they never throw.
    void callRoutine(sqlite3_context* context, const std::string& name, int argc,
                     sqlite3_value** argv) noexcept;
    void nextValue(sqlite3_context* context, sqlite3_value* name) noexcept;
    void currentValue(sqlite3_context* context, sqlite3_value* name) noexcept;

private:
    // An error raised inside a SQL function, handed to the statement that called it.
    struct PendingError {
        std::exception_ptr routineError; // passes through unchanged
        std::string message;             // the engine's own, completed with the program comment
        int code = 0;
        bool set = false;
    };
    void failCall(sqlite3_context* context, std::string message, int code) noexcept;
    [[noreturn]] void raiseStepError(std::string_view sql, std::string_view programComment);

    std::shared_ptr<CachedStatement> lookup(const std::string& text);
    std::shared_ptr<CachedStatement> translate(const std::string& text);
    void refreshRoutines();
    StatementUse acquire(PreparedStatement& prepared, std::string_view programComment);
    sqlite3_stmt* prepareNative(const SqlStatement& statement, std::string_view programComment,
                                bool persistent);
    void describe(PreparedStatement& prepared);

    void runPlain(CachedStatement& entry, Params& params, Result& result);
    void runBlock(CachedStatement& entry, Params& params);
    void runDdl(const Translation& translation);
    void runCatalog(const Translation& translation);
    void setRole(Translation& translation);

    DatabaseHandle handle_;
    Connection& owner_;
    std::string path_;
    ConnectionOptions options_;
    std::unique_ptr<Catalog> catalog_;
    AutonomousLog log_;
    Transactions transactions_;
    StatementCache cache_;
    std::optional<unsigned> generation_;
    std::set<std::string> registered_; // routine functions known to SQLite
    std::map<std::string, std::int64_t, std::less<>> currentValues_;
    PendingError pending_;
    Capture* capture_ = nullptr;
    unsigned depth_ = 0;           // executions running, outermost 1
    unsigned autonomousDepth_ = 0; // autonomous routines running
};

} // namespace db::engine
