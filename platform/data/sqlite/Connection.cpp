// Opening connections and the public face of a connection over its core.
#include "platform/data/sqlite/Connection.h"

#include "platform/data/sqlite/ConnectionCore.h"
#include "platform/data/sqlite/SqliteUtil.h"

#include "platform/rtl/Error.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace db {

// Opens SQLite handles, sets them up and hands each to a core that does the real work, while the
// connection itself only observes, counts and optionally fails statements. A statement from the
// program first reaches the observer, then the counter and failure hook, and then the core. The
// depth counter is raised while the core runs, so statements that routines issue through the same
// connection skip the first two. Commits pass through the counter and hook as well, but not the
// observer.
struct Connection::Impl {
    std::unique_ptr<engine::ConnectionCore> core;
    StatementObserver observer;
    int depth = 0; // statements running on this connection, routines' statements inside them included
    int received = 0;
    struct Failure {
        int at = 0;           // the statement count that fails; 0: by text
        std::string matching; // upper-cased
        std::string message;
        int code = 0;
    };
    std::optional<Failure> failure;

    // Counts a statement from the program and raises when it is the one to fail.
    void received_(const std::string& text) {
        if (depth > 0) return;
        ++received;
        if (!failure) return;
        // A positive `at` selects by count alone. The text is searched only when `at` is 0.
        const bool fails = failure->at > 0
                               ? received == failure->at
                               : engine::upperAscii(text).find(failure->matching) != std::string::npos;
        if (!fails) return;
        // The failure is moved out and disarmed before the throw, because resetting the optional
        // destroys the message that the error needs.
        const Failure f = std::move(*failure);
        failure.reset();
        throw rtl::DatabaseError(f.message, f.code);
    }
};

namespace {

sqlite3* openHandle(const std::string& path, int busyTimeoutMs) {
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the handle, so a connection must not be used by
    // two threads at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. It carries the message, which is copied
        // before the close, and it has to be closed all the same.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw rtl::DatabaseError("cannot open the database " + path + ": " + message);
    }
    sqlite3_extended_result_codes(db, 1);
    // A double-quoted name is always a name: one that matches no column is an error, never text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return db;
}

} // namespace

Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Connection::~Connection() = default;

std::unique_ptr<Connection> Connection::open(const std::string& path, ConnectionOptions options) {
    sqlite3* db = openHandle(path, options.busyTimeoutMs);
    std::unique_ptr<Connection> connection(new Connection(std::make_unique<Impl>()));
    try {
        // WAL mode is stored in the file, but the other two settings last only as long as the
        // connection, so each open repeats them. No object owns the handle yet, so a failure
        // closes it here.
        engine::exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    // The core receives a reference to the connection, which is why the connection is created
    // before it.
    connection->impl_->core =
        std::make_unique<engine::ConnectionCore>(*connection, db, path, std::move(options));
    return connection;
}

std::unique_ptr<Connection> Connection::openMemory(ConnectionOptions options) {
    sqlite3* db = openHandle(":memory:", options.busyTimeoutMs);
    std::unique_ptr<Connection> connection(new Connection(std::make_unique<Impl>()));
    try {
        // An in-memory database cannot use WAL, so only foreign keys are switched on.
        engine::exec(db, "PRAGMA foreign_keys = ON;");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    connection->impl_->core =
        std::make_unique<engine::ConnectionCore>(*connection, db, "", std::move(options));
    return connection;
}

Result Connection::execute(const std::string& oracleText, Params& params) {
    return execute(oracleText, params, nullptr);
}

Result Connection::execute(Reuse& reuse, Params& params) {
    return execute(reuse.text(), params, &reuse);
}

void Reuse::setText(std::string_view text) {
    // Setting the same text again keeps the statement already found, which is what makes repeated
    // executions cheap.
    if (text == text_) return;
    text_.assign(text);
    statement_.reset();
}

Result Connection::execute(const std::string& oracleText, Params& params, Reuse* reuse) {
    if (impl_->observer && impl_->depth == 0) impl_->observer(oracleText, params);
    impl_->received_(oracleText);
    // Raised only after the hook has run, since the hook skips any statement it sees at a depth
    // above 0. The destructor lowers it again even when the core throws.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } running(impl_->depth);
    return impl_->core->execute(oracleText, params, reuse);
}

Result Connection::execute(const std::string& oracleText) {
    Params none;
    return execute(oracleText, none);
}

void Connection::setStatementObserver(StatementObserver observer) {
    impl_->observer = std::move(observer);
}

void Connection::startTransaction() {
    impl_->core->transactions().start();
}

void Connection::commit() {
    try {
        impl_->received_("COMMIT");
    } catch (...) {
        // Only a failure raised by the hook is handled here. The real commit stands outside the
        // try block, so its errors go straight to the caller.
        impl_->core->transactions().rollback();
        throw;
    }
    impl_->core->transactions().commit();
}

void Connection::failStatement(int nth, std::string message, int code) {
    if (nth < 1) throw rtl::DatabaseError("the statement to fail is counted from 1");
    // Turns the relative count into an absolute one: after 7 statements, `nth` 1 stores 8, which
    // the next statement reaches. Arming replaces any failure armed earlier.
    impl_->failure = Impl::Failure{impl_->received + nth, {}, std::move(message), code};
}

void Connection::failStatementContaining(std::string text, std::string message, int code) {
    // An empty text would be found in every statement, so it is refused.
    if (text.empty()) throw rtl::DatabaseError("the text of the statement to fail is empty");
    impl_->failure = Impl::Failure{0, engine::upperAscii(text), std::move(message), code};
}

void Connection::clearStatementFailure() {
    // Leaves the statement count alone, so it keeps running across armed and cleared failures.
    impl_->failure.reset();
}

int Connection::statementsReceived() const {
    return impl_->received;
}

void Connection::rollback() {
    impl_->core->transactions().rollback();
}

bool Connection::inTransaction() const {
    return impl_->core->transactions().explicitActive();
}

const std::string& Connection::user() const {
    return impl_->core->user();
}

Server& Connection::server() const {
    return impl_->core->server();
}

const std::string& Connection::path() const {
    return impl_->core->path();
}

const Translation& Connection::translation(const std::string& oracleText) {
    return impl_->core->translation(oracleText);
}

void Connection::clearTranslationCache() {
    impl_->core->clearTranslationCache();
}

sqlite3* Connection::nativeHandle() const {
    return impl_->core->db();
}

} // namespace db
