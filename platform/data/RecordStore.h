// The rows of an open dataset, stored compactly (one vector of engine values per row), each with a
// stable identity for bookmarks and, under cached updates, its change: status, change order and the
// values as read.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

using Cells = std::vector<db::Value>;

struct RecordChange {
    TUpdateStatus status = usUnmodified;
    std::uint64_t order = 0; // when the change was made; changes apply in this order
    Cells original;          // the values as read (modified and deleted rows)
    std::string error;       // the last apply error of the row
};

struct Record {
    Cells values;
    std::unique_ptr<RecordChange> change; // none while the row is as read
    std::uint32_t id = 0;

    TUpdateStatus status() const { return change ? change->status : usUnmodified; }
    bool deleted() const { return change && change->status == usDeleted; }
};

// The values a row had as read: its own values while unchanged, the kept ones once changed, none for
// an inserted row.
inline const Cells* originalOf(const Record& record) {
    if (!record.change) return &record.values;
    return record.status() == usInserted ? nullptr : &record.change->original;
}

class RecordStore {
public:
    // Takes the rows as fetched; each gets `slots` cells (the columns, then calculated ones).
    void load(std::vector<Cells>&& rows, std::size_t slots);
    void clear();

    std::size_t size() const { return rows_.size(); }
    Record& operator[](std::size_t index) { return rows_[index]; }
    const Record& operator[](std::size_t index) const { return rows_[index]; }
    std::optional<std::size_t> indexOf(std::uint32_t id) const;

    // A fresh identity for a row about to be inserted.
    std::uint32_t newId() { return nextId_++; }

    // Plain changes (no cache): a new row at `index` (with `id`, or a fresh one), or the row removed.
    std::size_t insert(std::size_t index, Cells values, std::uint32_t id = 0);
    void erase(std::size_t index);

    // Cached changes.
    std::size_t insertCached(std::size_t index, Cells values, std::uint32_t id = 0);
    void modifyCached(std::size_t index, Cells values);
    // A deleted row stays in place, hidden; an inserted row deleted before apply goes away. Returns
    // true when the row is gone from the store.
    bool deleteCached(std::size_t index);

    bool pending() const { return changes_ > 0; }
    std::size_t hiddenCount() const { return deleted_; }
    // Indexes of the changed rows in change order.
    std::vector<std::size_t> changesInOrder() const;
    // Forgets every change: deleted rows go, the others become rows as read.
    void commit();
    // Undoes every change: inserted rows go, modified rows take their read values, deleted rows come
    // back in place.
    void cancel();
    // Undoes the change of one row; returns true when the row is gone (it was inserted).
    bool revert(std::size_t index);

private:
    std::vector<Record> rows_;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::size_t changes_ = 0;
    std::size_t deleted_ = 0;
};

} // namespace data
