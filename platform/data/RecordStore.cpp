// The row store and its cache of changes.
#include "platform/data/RecordStore.h"

#include <algorithm>
#include <cstring>

namespace data {

// Keeps a dataset's rows as packed bytes, together with the cached changes made to them. Loaded
// rows point into shared blocks, and a row gets bytes of its own only when it is written or
// replaced. The cached operations attach a change with the original bytes, a status and an order
// number; commit drops these changes, while cancel and revert put the originals back. changes_ and
// deleted_ must match the changes attached to rows, because commit and cancel return early when
// changes_ is zero.
RowBytes RowBytes::shared(const std::uint8_t* data) {
    RowBytes bytes;
    bytes.data_ = data;
    return bytes;
}

RowBytes RowBytes::packed(const Cells& cells, std::size_t count) {
    RowBytes bytes;
    bytes.owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(packed::packedSize(cells, count));
    packed::pack(cells, count, bytes.owned_.get());
    bytes.data_ = bytes.owned_.get();
    return bytes;
}

RowBytes RowBytes::copy(std::size_t count) const {
    // Shared bytes are copied as a bare pointer, valid only as long as the fetched block lives.
    if (!owned_) return shared(data_);
    RowBytes bytes;
    const std::size_t size = packed::sizeOf(data_, count);
    bytes.owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::memcpy(bytes.owned_.get(), data_, size);
    bytes.data_ = bytes.owned_.get();
    return bytes;
}

void RowBytes::assign(const std::uint8_t* bytes, std::size_t size, std::size_t currentSize) {
    // Shared bytes are never written in place, so the fetched block stays as loaded. The old
    // buffer may be released here, so the source must not lie inside it.
    if (!owned_ || currentSize != size) {
        owned_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        data_ = owned_.get();
    }
    if (size > 0) std::memcpy(owned_.get(), bytes, size);
}

CellView RecordStore::tabledCell(const std::uint8_t* row, std::size_t slot) const {
    table_.at.resize(slots_);
    const std::uint8_t* at = row;
    // Cells vary in length, so their starts are found by walking the row once. An integer, a null
    // and a text start at offsets 0, 9 and 10.
    for (std::size_t i = 0; i < slots_; ++i) {
        table_.at[i] = at;
        at = packed::skip(at);
    }
    table_.row = row;
    return packed::cellAt(table_.at[slot]);
}

void RecordStore::load(std::vector<Cells>&& rows, std::size_t slots) {
    // Blocks of up to this many bytes hold the rows as fetched; a block is no larger than the rows
    // left would need if they were as long as the one that opens it, so few rows take little room.
    constexpr std::size_t blockSize = 64 * 1024;
    clear();
    slots_ = slots;
    rows_.reserve(rows.size());
    std::uint8_t* at = nullptr;
    std::size_t room = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Cells& row = rows[i];
        const std::size_t size = packed::packedSize(row, slots);
        if (size > room) {
            // With 3 rows left and 100 bytes needed, the block takes 300. If the next row needs
            // 250, the 200 left are abandoned and a block of min(65536, 250 * 2) = 500 is opened.
            // A row above the block size gets a block of its own length.
            room = std::max(size, std::min(blockSize, size * (rows.size() - i)));
            fetched_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(room));
            at = fetched_.back().get();
        }
        packed::pack(row, slots, at);
        Cells().swap(row); // the fetched values go as they are packed
        Record record;
        record.values = RowBytes::shared(at);
        // Remembered so that asFetched can tell by address whether the row still uses its loaded
        // bytes.
        record.fetched = at;
        // clear has set the counter to 1, so row i gets id i + 1, which holds relies on.
        record.id = nextId_++;
        rows_.push_back(std::move(record));
        at += size;
        room -= size;
    }
    rows.clear();
}

void RecordStore::clear() {
    forget();
    // Nothing held (a store cleared already, or moved from).
    if (rows_.capacity() == 0 && fetched_.capacity() == 0 && scratch_.capacity() == 0 &&
        table_.at.capacity() == 0 && nextId_ == 1 && changes_ == 0 && deleted_ == 0)
        return;
    // Swapping with an empty vector gives the memory back, which clear() on the vector need not
    // do.
    std::vector<Record>().swap(rows_);
    std::vector<std::unique_ptr<std::uint8_t[]>>().swap(fetched_);
    std::vector<std::uint8_t>().swap(scratch_);
    std::vector<const std::uint8_t*>().swap(table_.at);
    nextId_ = 1;
    changes_ = 0;
    deleted_ = 0;
}

bool RecordStore::asFetched() const {
    if (changes_ != 0 || deleted_ != 0) return false;
    // The counters miss plain writes and inserts, so the rows are checked too. A plain erase
    // leaves no trace here; holds notices it by the row count and ids.
    for (const Record& record : rows_)
        if (record.change || record.values.owned() || record.values.data() != record.fetched) return false;
    return true;
}

bool RecordStore::holds(const std::vector<Cells>& rows, std::size_t slots) const {
    if (slots != slots_ || rows.size() != rows_.size() || !asFetched()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows_[i].id != i + 1 || !packed::samePacked(rows_[i].values.data(), rows[i], slots)) return false;
    return true;
}

std::optional<std::size_t> RecordStore::indexOf(std::uint32_t id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return i;
    return std::nullopt;
}

Cells RecordStore::cells(std::size_t index) const {
    return packed::unpack(rows_[index].values.data(), slots_);
}

void RecordStore::write(std::size_t index, const Cells& values) {
    forget();
    RowBytes& bytes = rows_[index].values;
    // Packed aside first, so that an unchanged row keeps its bytes and stays shared.
    scratch_.resize(packed::packedSize(values, slots_));
    packed::pack(values, slots_, scratch_.data());
    const std::size_t size = packed::sizeOf(bytes.data(), slots_);
    if (size == scratch_.size() && std::memcmp(bytes.data(), scratch_.data(), size) == 0) return;
    bytes.assign(scratch_.data(), scratch_.size(), size);
}

void RecordStore::rebase(std::size_t index, const std::vector<std::pair<std::size_t, db::Value>>& fresh) {
    forget();
    Record& record = rows_[index];
    // An inserted row has no values read from the database to rebase.
    if (record.status() == usInserted) return;
    Cells now = cells(index);
    Cells read = record.change ? packed::unpack(record.change->original.data(), slots_) : now;
    for (const auto& [slot, value] : fresh) {
        if (slot >= slots_) continue;
        // Compared before read is overwritten. Read 5, now 5, fresh 7 gives 7 in both; read 5, now
        // 6, fresh 7 keeps the typed 6 and makes 7 the original.
        if (sameStoredValue(CellView(now[slot]), CellView(read[slot]))) now[slot] = value;
        read[slot] = value;
    }
    if (record.change) record.change->original = RowBytes::packed(read, slots_);
    // The row no longer counts as fetched, even if write finds its bytes unchanged.
    record.fetched = nullptr;
    write(index, now);
}

std::size_t RecordStore::insert(std::size_t index, const Cells& values, std::uint32_t id) {
    forget();
    Record record;
    record.values = RowBytes::packed(values, slots_);
    record.id = id != 0 ? id : nextId_++;
    // An index past the end appends, so callers need the returned index: 10 in a store of 3 rows
    // becomes 3.
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
    return index;
}

void RecordStore::erase(std::size_t index) {
    forget();
    Record& record = rows_[index];
    // The counters are settled while the change can still be read.
    if (record.change) {
        --changes_;
        if (record.deleted()) --deleted_;
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t RecordStore::insertCached(std::size_t index, const Cells& values, std::uint32_t id) {
    index = insert(index, values, id);
    auto change = std::make_unique<RecordChange>();
    change->status = usInserted;
    change->order = nextOrder_++;
    rows_[index].change = std::move(change);
    ++changes_;
    return index;
}

void RecordStore::modifyCached(std::size_t index, const Cells& values) {
    forget();
    Record& record = rows_[index];
    // Only the first edit saves the original; later edits keep it and their place in the order. An
    // inserted row stays inserted.
    if (!record.change) {
        auto change = std::make_unique<RecordChange>();
        change->status = usModified;
        change->order = nextOrder_++;
        // Moving keeps a shared row's address, so undoing the edit makes it count as fetched
        // again.
        change->original = std::move(record.values);
        record.change = std::move(change);
        ++changes_;
    }
    record.values = RowBytes::packed(values, slots_);
}

bool RecordStore::deleteCached(std::size_t index) {
    forget();
    Record& record = rows_[index];
    // A row the database never had simply vanishes. True tells the caller that later rows moved
    // down by one.
    if (record.status() == usInserted) {
        erase(index);
        return true;
    }
    if (!record.change) {
        record.change = std::make_unique<RecordChange>();
        // Copied, not moved, because the deleted row stays in the list with its values.
        record.change->original = record.values.copy(slots_);
        ++changes_;
    }
    record.change->status = usDeleted;
    // A row edited earlier keeps its first original but takes a new place in the order, that of
    // the deletion.
    record.change->order = nextOrder_++;
    ++deleted_;
    return false;
}

std::vector<std::size_t> RecordStore::changesInOrder() const {
    std::vector<std::size_t> changed;
    changed.reserve(changes_);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].change) changed.push_back(i);
    // Sorted by when the change was made, not by position: if row 2 was changed before row 0, the
    // result is 2, 0. The indexes hold until a row is inserted or erased.
    std::sort(changed.begin(), changed.end(), [this](std::size_t a, std::size_t b) {
        return rows_[a].change->order < rows_[b].change->order;
    });
    return changed;
}

void RecordStore::commit() {
    forget();
    if (changes_ == 0) return;
    // Deleted rows must go before the changes are reset, since the change holds the status.
    std::erase_if(rows_, [](const Record& r) { return r.deleted(); });
    for (Record& record : rows_)
        record.change.reset();
    changes_ = 0;
    deleted_ = 0;
}

void RecordStore::cancel() {
    forget();
    if (changes_ == 0) return;
    // Inserted rows go first: they have no original, and the loop below would replace their values
    // with nothing.
    std::erase_if(rows_, [](const Record& r) { return r.status() == usInserted; });
    for (Record& record : rows_) {
        if (record.change) {
            record.values = std::move(record.change->original);
            record.change.reset();
        }
    }
    changes_ = 0;
    deleted_ = 0;
}

bool RecordStore::revert(std::size_t index) {
    forget();
    Record& record = rows_[index];
    if (!record.change) return false;
    if (record.status() == usInserted) {
        erase(index);
        return true;
    }
    // Read before the reset below, which discards the status.
    if (record.deleted()) --deleted_;
    record.values = std::move(record.change->original);
    record.change.reset();
    --changes_;
    return false;
}

} // namespace data
