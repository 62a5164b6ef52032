// Transaction state of one connection over SQLite's BEGIN IMMEDIATE, savepoints, COMMIT and ROLLBACK.
#include "platform/data/sqlite/Transactions.h"

#include "platform/data/sqlite/AutonomousLog.h"
#include "platform/data/sqlite/SqliteUtil.h"

#include "platform/rtl/Error.h"

#include <sqlite3.h>

namespace db::engine {

bool Transactions::sqliteOpen() const {
    return sqlite3_get_autocommit(db_) == 0;
}

bool Transactions::idle() const {
    return !sqliteOpen() && !explicit_ && savepoints_.empty();
}

void Transactions::start() {
    if (explicit_) throw rtl::DatabaseError("transaction already active");
    if (!sqliteOpen()) exec(db_, "BEGIN IMMEDIATE");
    explicit_ = true;
}

void Transactions::commit() {
    if (!explicit_) return;
    explicit_ = false;
    try {
        commitWork();
    } catch (...) {
        explicit_ = true;
        throw;
    }
}

void Transactions::rollback() {
    if (!explicit_) return;
    explicit_ = false;
    rollbackWork();
}

// A new transaction for the explicit one and the open units, after the old one ended; the units'
// savepoints begin again empty.
void Transactions::reopen() {
    if (!explicit_ && savepoints_.empty()) return;
    exec(db_, "BEGIN IMMEDIATE");
    for (auto& savepoint : savepoints_) {
        exec(db_, "SAVEPOINT " + savepoint.name);
        savepoint.mark = 0;
    }
}

void Transactions::commitWork() {
    if (!sqliteOpen()) return;
    exec(db_, "COMMIT");
    log_.clear();
    reopen();
}

void Transactions::rollbackWork() {
    if (!sqliteOpen()) return;
    exec(db_, "ROLLBACK");
    reopen();
    log_.reapplyFrom(0);
    if (!sqliteOpen()) log_.clear(); // put back in autocommit: stored for good
}

void Transactions::recoverLostTransaction() noexcept {
    try {
        reopen();
    } catch (...) {
        savepoints_.clear();
        explicit_ = false;
    }
    log_.reapplyQuietly(0);
}

void Transactions::statementFailed(std::size_t mark) noexcept {
    if (!sqliteOpen() && (explicit_ || !savepoints_.empty())) {
        recoverLostTransaction();
        return;
    }
    log_.reapplyQuietly(mark);
}

void Transactions::finishIfIdle() {
    if (explicit_ || !savepoints_.empty() || !sqliteOpen()) return;
    exec(db_, "COMMIT");
    log_.clear();
}

Transactions::Unit::Unit(Transactions& transactions)
    : t_(transactions), index_(transactions.savepoints_.size()) {
    const bool began = !t_.sqliteOpen();
    if (began) exec(t_.db_, "BEGIN IMMEDIATE");
    std::string name = "orv_unit_" + std::to_string(index_);
    try {
        exec(t_.db_, "SAVEPOINT " + name);
    } catch (...) {
        if (began) sqlite3_exec(t_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    t_.savepoints_.push_back({std::move(name), t_.log_.size()});
}

Transactions::Unit::~Unit() {
    fail();
}

void Transactions::Unit::succeed() {
    const std::string name = t_.savepoints_.at(index_).name;
    exec(t_.db_, "RELEASE " + name);
    t_.savepoints_.resize(index_);
    released_ = true;
    t_.finishIfIdle();
    done_ = true;
}

void Transactions::Unit::fail() noexcept {
    if (done_) return;
    done_ = true;
    if (!t_.sqliteOpen())
        t_.recoverLostTransaction(); // SQLite gave up the whole transaction: begin the units again
    if (!released_ && index_ < t_.savepoints_.size()) {
        const Savepoint savepoint = t_.savepoints_[index_];
        sqlite3_exec(t_.db_, ("ROLLBACK TO " + savepoint.name).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(t_.db_, ("RELEASE " + savepoint.name).c_str(), nullptr, nullptr, nullptr);
        t_.savepoints_.resize(index_);
        t_.log_.reapplyQuietly(savepoint.mark);
    } else if (released_ && t_.sqliteOpen() && !t_.explicit_ && t_.savepoints_.empty()) {
        sqlite3_exec(t_.db_, "ROLLBACK", nullptr, nullptr, nullptr); // its own commit failed
        t_.log_.reapplyQuietly(0);
    }
    try {
        t_.finishIfIdle();
    } catch (...) {
        sqlite3_exec(t_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!t_.sqliteOpen()) t_.log_.clear();
}

} // namespace db::engine
