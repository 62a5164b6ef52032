// The connection's transaction: autocommit outside an explicit transaction, the units (savepoints) that
// make a block or a routine call undo as a whole, COMMIT and ROLLBACK from inside them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct sqlite3;

namespace db::engine {

class AutonomousLog;

class Transactions {
public:
    Transactions(sqlite3* db, AutonomousLog& log) : db_(db), log_(log) {}

    // The explicit transaction of Connection::startTransaction/commit/rollback. Commit and rollback do
    // nothing when none is active.
    void start();
    void commit();
    void rollback();
    bool explicitActive() const { return explicit_; }

    // COMMIT and ROLLBACK as statements or block steps: end whatever the connection has open; the
    // explicit transaction and the open units go on in a new transaction.
    void commitWork();
    void rollbackWork();

    // After a plain statement failed: SQLite undid the statement (or, for some failures, the whole
    // transaction); puts back the log's entries it took away.
    void statementFailed(std::size_t mark) noexcept;

    // True when no transaction is open and no unit runs: a statement that ended committed itself.
    bool idle() const;

    // One unit of work undone as a whole when it fails: a savepoint, inside a transaction begun for it
    // when none was open (committed when it ends unless an explicit transaction holds it).
    class Unit {
    public:
        explicit Unit(Transactions& transactions);
        ~Unit();
        Unit(const Unit&) = delete;
        Unit& operator=(const Unit&) = delete;
        void succeed();
        void fail() noexcept;

    private:
        Transactions& t_;
        std::size_t index_;
        bool released_ = false;
        bool done_ = false;
    };

private:
    struct Savepoint {
        std::string name;
        std::size_t mark; // log size when it began
    };
    bool sqliteOpen() const;
    void reopen();
    void finishIfIdle();
    void recoverLostTransaction() noexcept;

    sqlite3* db_;
    AutonomousLog& log_;
    bool explicit_ = false;
    std::vector<Savepoint> savepoints_;
};

} // namespace db::engine
