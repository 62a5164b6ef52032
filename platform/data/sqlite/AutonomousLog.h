// Writes that must outlive a rollback: the changes of autonomous routines and the sequence values
// drawn, kept while the transaction that holds them is open and put back after it rolls back.
#pragma once

#include "platform/data/sqlite/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_session;

namespace db::engine {

class Catalog;

class AutonomousLog {
public:
    AutonomousLog(sqlite3* db, Catalog& catalog) : db_(db), catalog_(catalog) {}

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void addChangeset(Bytes changeset);
    void addSequence(std::string name, std::int64_t value);

    // Applies again every entry from `mark` on (after a rollback took them away). Entries already in
    // place are left as they are, so applying twice does no harm. Raises on failure.
    void reapplyFrom(std::size_t mark);
    // As reapplyFrom, for failure paths where an error of its own must not hide the first one.
    void reapplyQuietly(std::size_t mark) noexcept;

    // The transaction that held the entries committed.
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Bytes changeset; // empty for a sequence value
        std::string sequence;
        std::int64_t value = 0;
    };
    sqlite3* db_;
    Catalog& catalog_;
    std::vector<Entry> entries_;
};

// Records the changes to the tables of the main database (those with a primary key) while it lives.
class ChangeRecorder {
public:
    explicit ChangeRecorder(sqlite3* db);
    ~ChangeRecorder();
    ChangeRecorder(const ChangeRecorder&) = delete;
    ChangeRecorder& operator=(const ChangeRecorder&) = delete;

    Bytes changeset() const;

private:
    sqlite3_session* session_ = nullptr;
};

} // namespace db::engine
