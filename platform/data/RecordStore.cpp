// The row store and its cache of changes.
#include "platform/data/RecordStore.h"

#include <algorithm>

namespace data {

void RecordStore::load(std::vector<Cells>&& rows, std::size_t slots) {
    clear();
    rows_.reserve(rows.size());
    for (auto& row : rows) {
        Record record;
        record.values = std::move(row);
        if (record.values.size() != slots) record.values.resize(slots);
        record.id = nextId_++;
        rows_.push_back(std::move(record));
    }
    rows.clear();
}

void RecordStore::clear() {
    rows_.clear();
    nextId_ = 1;
    changes_ = 0;
    deleted_ = 0;
}

std::optional<std::size_t> RecordStore::indexOf(std::uint32_t id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return i;
    return std::nullopt;
}

std::size_t RecordStore::insert(std::size_t index, Cells values, std::uint32_t id) {
    Record record;
    record.values = std::move(values);
    record.id = id != 0 ? id : nextId_++;
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
    return index;
}

void RecordStore::erase(std::size_t index) {
    Record& record = rows_[index];
    if (record.change) {
        --changes_;
        if (record.deleted()) --deleted_;
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t RecordStore::insertCached(std::size_t index, Cells values, std::uint32_t id) {
    index = insert(index, std::move(values), id);
    auto change = std::make_unique<RecordChange>();
    change->status = usInserted;
    change->order = nextOrder_++;
    rows_[index].change = std::move(change);
    ++changes_;
    return index;
}

void RecordStore::modifyCached(std::size_t index, Cells values) {
    Record& record = rows_[index];
    if (!record.change) {
        auto change = std::make_unique<RecordChange>();
        change->status = usModified;
        change->order = nextOrder_++;
        change->original = std::move(record.values);
        record.change = std::move(change);
        ++changes_;
    }
    record.values = std::move(values);
}

bool RecordStore::deleteCached(std::size_t index) {
    Record& record = rows_[index];
    if (record.status() == usInserted) {
        erase(index);
        return true;
    }
    if (!record.change) {
        record.change = std::make_unique<RecordChange>();
        record.change->original = record.values;
        ++changes_;
    }
    record.change->status = usDeleted;
    record.change->order = nextOrder_++;
    ++deleted_;
    return false;
}

std::vector<std::size_t> RecordStore::changesInOrder() const {
    std::vector<std::size_t> changed;
    changed.reserve(changes_);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].change) changed.push_back(i);
    std::sort(changed.begin(), changed.end(), [this](std::size_t a, std::size_t b) {
        return rows_[a].change->order < rows_[b].change->order;
    });
    return changed;
}

void RecordStore::commit() {
    if (changes_ == 0) return;
    std::erase_if(rows_, [](const Record& r) { return r.deleted(); });
    for (Record& record : rows_)
        record.change.reset();
    changes_ = 0;
    deleted_ = 0;
}

void RecordStore::cancel() {
    if (changes_ == 0) return;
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
    Record& record = rows_[index];
    if (!record.change) return false;
    if (record.status() == usInserted) {
        erase(index);
        return true;
    }
    if (record.deleted()) --deleted_;
    record.values = std::move(record.change->original);
    record.change.reset();
    --changes_;
    return false;
}

} // namespace data
