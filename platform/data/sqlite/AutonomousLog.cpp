// Changesets of autonomous routines (SQLite's session extension) and sequence values, put back after a
// rollback.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/data/sqlite/AutonomousLog.h"

#include "platform/data/sqlite/Catalog.h"
#include "platform/data/sqlite/SqliteErrors.h"

#include <sqlite3.h>

namespace db::engine {
namespace {

// A row already as the changeset leaves it wins over the rollback's version; a row already gone stays
// gone.
int onConflict(void*, int conflict, sqlite3_changeset_iter*) {
    switch (conflict) {
    case SQLITE_CHANGESET_DATA:
    case SQLITE_CHANGESET_CONFLICT:
        return SQLITE_CHANGESET_REPLACE;
    default:
        return SQLITE_CHANGESET_OMIT;
    }
}

} // namespace

void AutonomousLog::addChangeset(Bytes changeset) {
    if (!changeset.empty()) entries_.push_back({std::move(changeset), {}, 0});
}

void AutonomousLog::addSequence(std::string name, std::int64_t value) {
    entries_.push_back({{}, std::move(name), value});
}

void AutonomousLog::reapplyFrom(std::size_t mark) {
    for (std::size_t i = mark; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.changeset.empty()) {
            catalog_.restoreSequence(entry.sequence, entry.value);
            continue;
        }
        const int rc = sqlite3changeset_apply(db_, static_cast<int>(entry.changeset.size()),
                                              entry.changeset.data(), nullptr, onConflict, nullptr);
        if (rc != SQLITE_OK) throw lastError(db_, {}, {});
    }
}

void AutonomousLog::reapplyQuietly(std::size_t mark) noexcept {
    try {
        reapplyFrom(mark);
    } catch (...) {
        // The failure being reported matters more; what could be put back was.
    }
}

ChangeRecorder::ChangeRecorder(sqlite3* db) {
    if (sqlite3session_create(db, "main", &session_) != SQLITE_OK ||
        sqlite3session_attach(session_, nullptr) != SQLITE_OK) {
        if (session_) sqlite3session_delete(session_);
        throw rtl::DatabaseError("cannot record the changes of an autonomous routine");
    }
}

ChangeRecorder::~ChangeRecorder() {
    sqlite3session_delete(session_);
}

Bytes ChangeRecorder::changeset() const {
    int size = 0;
    void* data = nullptr;
    if (sqlite3session_changeset(session_, &size, &data) != SQLITE_OK)
        throw rtl::DatabaseError("cannot read the changes of an autonomous routine");
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Bytes out(bytes, bytes + size);
    sqlite3_free(data);
    return out;
}

} // namespace db::engine
