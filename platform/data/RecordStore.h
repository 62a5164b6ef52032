// The rows of an open dataset, each packed into one run of bytes (the rows as fetched lie back to back
// in shared blocks; a row written since has bytes of its own), each with a stable identity for
// bookmarks and, under cached updates, its change: status, change order and the values as read.
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/DataTypes.h"
#include "platform/data/PackedRow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {

// A packed row's bytes: in one of the store's shared blocks, or bytes of its own.
class RowBytes {
public:
    RowBytes() = default;
    static RowBytes shared(const std::uint8_t* data);
    static RowBytes packed(const Cells& cells, std::size_t count);

    const std::uint8_t* data() const { return data_; }
    bool empty() const { return data_ == nullptr; }
    bool owned() const { return owned_ != nullptr; }
    // Shared bytes are shared again; bytes of its own are copied (the row packs `count` cells).
    RowBytes copy(std::size_t count) const;
    // Takes a copy of `size` packed bytes as its own; bytes of its own as long (`currentSize`) are
    // rewritten in place, as they are never shared.
    void assign(const std::uint8_t* bytes, std::size_t size, std::size_t currentSize);

private:
    const std::uint8_t* data_ = nullptr;
    std::unique_ptr<std::uint8_t[]> owned_;
};

struct RecordChange {
    TUpdateStatus status = usUnmodified;
    std::uint64_t order = 0; // when the change was made; changes apply in this order
    RowBytes original;       // the values as read (modified and deleted rows)
    std::string error;       // the last apply error of the row
};

struct Record {
    RowBytes values;
    std::unique_ptr<RecordChange> change;  // none while the row is as read
    const std::uint8_t* fetched = nullptr; // the row as the dataset fetched it; none for one inserted
                                           // since or read again (rebase)
    std::uint32_t id = 0;

    TUpdateStatus status() const { return change ? change->status : usUnmodified; }
    bool deleted() const { return change && change->status == usDeleted; }
};

class RecordStore {
public:
    // Takes the rows as fetched; each gets `slots` cells (the columns, then calculated ones).
    void load(std::vector<Cells>&& rows, std::size_t slots);
    // Drops every row and releases their memory.
    void clear();
    // Every row as fetched: none written, inserted or deleted since.
    bool asFetched() const;
    // Whether loading `rows` into `slots` cells each would make these rows as they are.
    bool holds(const std::vector<Cells>& rows, std::size_t slots) const;

    std::size_t size() const { return rows_.size(); }
    std::size_t slots() const { return slots_; }
    Record& operator[](std::size_t index) {
        forget();
        return rows_[index];
    }
    const Record& operator[](std::size_t index) const { return rows_[index]; }
    std::optional<std::size_t> indexOf(std::uint32_t id) const;

    // A cell of a row as it is now, and as read (null for an inserted row); null past the slots.
    CellView cell(std::size_t index, std::size_t slot) const {
        if (slot >= slots_) return {};
        const std::uint8_t* row = rows_[index].values.data();
        if (row == table_.row) return packed::cellAt(table_.at[slot]);
        // A row read again from before the last cell read (a record's fields read in any order, again
        // and again): its cells are found once for all.
        if (row == last_.row && slot < last_.slot) return tabledCell(row, slot);
        const bool onward = row == last_.row && slot >= last_.slot;
        const std::uint8_t* at = onward ? last_.at : row;
        for (std::size_t i = onward ? last_.slot : 0; i < slot; ++i)
            at = packed::skip(at);
        last_ = {row, slot, at};
        return packed::cellAt(at);
    }
    // Cells `slots` of a row as it is now, as cell() reads each, into `out`: slots in ascending order
    // walk the row once.
    void readCells(std::size_t index, const std::size_t* slots, std::size_t count, CellView* out) const {
        const std::uint8_t* const row = rows_[index].values.data();
        const std::size_t cells = slots_;
        const std::uint8_t* at = row;
        std::size_t atSlot = 0; // the slot of the cell at `at`
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t slot = slots[i];
            if (slot >= cells) {
                out[i] = CellView();
                continue;
            }
            if (slot < atSlot) {
                at = row;
                atSlot = 0;
            }
            for (; atSlot < slot; ++atSlot)
                at = packed::skip(at);
            out[i] = packed::takeCell(at);
            ++atSlot;
        }
    }
    CellView originalCell(std::size_t index, std::size_t slot) const {
        const std::uint8_t* original = originalOf(rows_[index]);
        return original && slot < slots_ ? packed::read(original, slot) : CellView();
    }
    // A cell of a row as it was fetched when the dataset opened; nothing for a row inserted or read
    // again since.
    std::optional<CellView> fetchedCell(std::size_t index, std::size_t slot) const {
        const std::uint8_t* fetched = rows_[index].fetched;
        if (fetched == nullptr) return std::nullopt;
        return slot < slots_ ? packed::read(fetched, slot) : CellView();
    }
    // Every cell of a row as it is now.
    Cells cells(std::size_t index) const;
    // New values for a row, its change (if any) kept: a plain write, or calculated values.
    void write(std::size_t index, const Cells& values);

    // Takes `fresh` (slot, value) as the row's values as read; a slot the row has not changed since
    // it was read takes the value as it is now too. An inserted row is left as it is.
    void rebase(std::size_t index, const std::vector<std::pair<std::size_t, db::Value>>& fresh);

    // A fresh identity for a row about to be inserted.
    std::uint32_t newId() { return nextId_++; }

    // Plain changes (no cache): a new row at `index` (with `id`, or a fresh one), or the row removed.
    std::size_t insert(std::size_t index, const Cells& values, std::uint32_t id = 0);
    void erase(std::size_t index);

    // Cached changes.
    std::size_t insertCached(std::size_t index, const Cells& values, std::uint32_t id = 0);
    void modifyCached(std::size_t index, const Cells& values);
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
    // Where the last cell read was, so that reading a row's cells in order skips each cell once. Every
    // change to the store forgets it: the bytes it points into may change or go.
    struct LastRead {
        const std::uint8_t* row = nullptr;
        std::size_t slot = 0;
        const std::uint8_t* at = nullptr;
    };
    // Where each cell of one row starts.
    struct RowTable {
        const std::uint8_t* row = nullptr;
        std::vector<const std::uint8_t*> at;
    };
    void forget() {
        last_ = {};
        table_.row = nullptr;
    }
    CellView tabledCell(const std::uint8_t* row, std::size_t slot) const;

    // The values a row had as read: its own while unchanged, the kept ones once changed, none for an
    // inserted row.
    static const std::uint8_t* originalOf(const Record& record) {
        if (!record.change) return record.values.data();
        return record.status() == usInserted ? nullptr : record.change->original.data();
    }

    std::vector<Record> rows_;
    std::vector<std::unique_ptr<std::uint8_t[]>> fetched_; // blocks of packed rows as fetched
    std::vector<std::uint8_t> scratch_;                    // a row being packed by write
    mutable LastRead last_; // the store is read from one thread, as its dataset is
    mutable RowTable table_;
    std::size_t slots_ = 0;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::size_t changes_ = 0;
    std::size_t deleted_ = 0;
};

} // namespace data
