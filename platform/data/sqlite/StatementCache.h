// Translations kept by statement text, each with its prepared SQLite statements for reuse.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db::engine {

// A number no other call in the process returns: what tells apart column descriptions
// (Result::columnsStamp) and the states of translation caches.
inline std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> stamps{0};
    return ++stamps;
}

// One printed SQLite statement and its prepared form, kept between executions. While an execution
// steps it, `busy` is set and a nested execution of the same text prepares a private copy.
struct PreparedStatement {
    explicit PreparedStatement(const SqlStatement& statement) : sql(&statement) {}
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    const SqlStatement* sql;
    sqlite3_stmt* stmt = nullptr;
    std::vector<int> indexes; // SQLite's index of each of sql->params
    bool busy = false;

    // Result columns as the statement alone tells them; those marked in `typedByValues` take their
    // kind from the rows of each execution, or the kind beside them when no row has a value.
    bool described = false;
    std::vector<ColumnInfo> columns;
    std::vector<std::pair<std::size_t, ColumnType>> typedByValues;
    // Unique to this description and the kinds the rows gave the columns in `typedByValues` at the
    // last execution, `rowTypes` (see Result::columnsStamp).
    std::uint64_t columnsStamp = 0;
    std::vector<ColumnType> rowTypes;
    std::size_t lastRowCount = 0; // reserve hint for the next execution
};

struct CachedStatement {
    Translation translation;
    bool callsRoutines = false; // runs as a unit so that a routine's writes undo with it
    std::unique_ptr<PreparedStatement> main;

    // The prepared form of a block step's statement (made on first use).
    PreparedStatement& step(const SqlStatement& statement);

private:
    std::map<const SqlStatement*, std::unique_ptr<PreparedStatement>> steps_;
};

// The statement a single execution steps: the cached one, or a private copy when that one is busy.
// Resets it (and clears its bindings) when the execution is over.
class StatementUse {
public:
    StatementUse(PreparedStatement& prepared, sqlite3_stmt* stmt, bool owned);
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    PreparedStatement& prepared_;
    sqlite3_stmt* stmt_;
    bool owned_;
};

class StatementCache {
public:
    // The entry of the text; the one found last is checked first (a loop runs one statement).
    std::shared_ptr<CachedStatement> find(const std::string& text) const {
        if (lastKey_ && *lastKey_ == text) return last_;
        const auto it = entries_.find(text);
        if (it == entries_.end()) return nullptr;
        lastKey_ = &it->first;
        last_ = it->second;
        return last_;
    }
    void add(const std::string& text, std::shared_ptr<CachedStatement> entry) {
        if (!entries_.insert_or_assign(text, std::move(entry)).second) state_ = newStamp();
        lastKey_ = nullptr;
        last_.reset();
    }
    // Entries still running stay alive with their executions.
    void clear() {
        entries_.clear();
        lastKey_ = nullptr;
        last_.reset();
        state_ = newStamp();
    }
    // Unique to this cache between two clears: an entry found while it was so is the text's entry
    // as long as it stays so.
    std::uint64_t state() const { return state_; }

private:
    std::unordered_map<std::string, std::shared_ptr<CachedStatement>> entries_;
    mutable const std::string* lastKey_ = nullptr; // a key of entries_
    mutable std::shared_ptr<CachedStatement> last_;
    std::uint64_t state_ = newStamp();
};

} // namespace db::engine
