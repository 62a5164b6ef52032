// Cached updates: the status of rows, applying the cached changes in their order through the
// dataset's writer (or OnUpdateRecord), and forgetting or undoing them.
#include "platform/data/DataSet.h"

namespace data {

// Keeps changes in the row store until the caller settles them. ApplyUpdates visits the changed
// rows in order and points the fields at each one, so that the dataset's writer or OnUpdateRecord
// reads that row's values, and a failure is noted on the row. Applying does not clear the changes:
// CommitUpdates forgets them afterwards, while CancelUpdates and RevertRecord undo them. Each
// method that alters the stored rows finishes by notifying the controls.
void TDataSet::checkCachedUpdates() const {
    if (!cachedUpdates_) databaseError("Not in cached update mode");
}

void TDataSet::setCachedUpdates(bool on) {
    if (cachedUpdates_ == on) return;
    // This has to run before the flag changes, because CancelUpdates raises once the mode is off.
    // Pending changes are dropped, not written.
    if (!on && Active() && store_.pending()) CancelUpdates();
    cachedUpdates_ = on;
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (!contexts_.empty()) {
        // A record being read takes precedence over the cursor. One without a stored row is a
        // record still being inserted.
        const std::size_t row = contexts_.back().row;
        return row != none ? store_[row].status() : usInserted;
    }
    if (state_ == dsInsert) return usInserted;
    return Active() && hasCurrent() ? store_[current_].status() : usUnmodified;
}

std::string TDataSet::RowError() const {
    if (!Active() || !hasCurrent()) return {};
    const Record& record = store_[current_];
    return record.change ? record.change->error : std::string();
}

void TDataSet::applyChange(std::size_t index, int maxErrors, int& errors) {
    Record& record = store_[index];
    TUpdateKind kind = record.status() == usInserted  ? ukInsert
                       : record.status() == usDeleted ? ukDelete
                                                      : ukModify;
    record.change->error.clear();
    ContextGuard guard(*this, ReadContext{nullptr, nullptr, index, record.id, state_});
    for (;;) {
        try {
            if (!OnUpdateRecord) {
                internalApply(kind);
                return;
            }
            TUpdateAction action = uaFail;
            OnUpdateRecord(*this, kind, action);
            if (action == uaAbort) rtl::abort();
            // The action starts as uaFail, so a handler that sets nothing fails the change.
            // Raising inside the try sends this error through OnUpdateError too.
            if (action == uaFail) databaseError("Update failed");
            if (action != uaRetry) return;
        } catch (const rtl::Abort&) {
            throw;
        } catch (const rtl::DatabaseError& e) {
            TUpdateAction action = uaFail;
            if (OnUpdateError) OnUpdateError(*this, e, kind, action);
            if (action == uaRetry) continue;
            if (action == uaAbort) rtl::abort();
            if (action != uaFail) return;
            record.change->error = e.what();
            ++errors;
            // With maxErrors 0 the first failure gives 1 > 0 and is raised; with 2 the third is;
            // with -1 none is, and the count goes back to the caller.
            if (maxErrors >= 0 && errors > maxErrors) throw;
            return;
        }
    }
}

int TDataSet::ApplyUpdates(int maxErrors) {
    checkActive();
    checkCachedUpdates();
    // An open edit is posted first so that it is among the changes applied.
    if (state_ == dsEdit || state_ == dsInsert) Post();
    if (BeforeApplyUpdates) BeforeApplyUpdates(*this);
    int errors = 0;
    for (std::size_t index : store_.changesInOrder())
        applyChange(index, maxErrors, errors);
    if (AfterApplyUpdates) AfterApplyUpdates(*this);
    return errors;
}

void TDataSet::CommitUpdates() {
    checkCachedUpdates();
    if (!Active() || !store_.pending()) return;
    // The row is remembered by identity because its index may differ after the commit; 0 stands
    // for no current row.
    std::uint32_t id = hasCurrent() ? store_[current_].id : 0;
    store_.commit();
    auto index = id ? store_.indexOf(id) : std::nullopt;
    resync(index ? index : std::optional<std::size_t>(0));
    dataEvent(deDataSetChange);
}

void TDataSet::CancelUpdates() {
    checkCachedUpdates();
    if (!Active()) return;
    Cancel();
    if (!store_.pending()) return;
    std::uint32_t id = hasCurrent() ? store_[current_].id : 0;
    std::size_t at = hasCurrent() ? current_ : 0;
    store_.cancel();
    auto index = id ? store_.indexOf(id) : std::nullopt;
    // If the row is gone, its old position serves, capped at the row count: position 7 with 5 rows
    // left becomes 5.
    resync(index ? *index : std::min(at, store_.size()));
    dataEvent(deDataSetChange);
}

void TDataSet::emptyRows() {
    checkActive();
    Cancel();
    store_.clear();
    resync(std::nullopt);
    dataEvent(deDataSetChange);
}

void TDataSet::RevertRecord() {
    checkCachedUpdates();
    checkActive();
    Cancel();
    if (!hasCurrent() || !store_[current_].change) return;
    std::size_t at = current_;
    store_.revert(at);
    resync(at);
    dataEvent(deDataSetChange);
}

void TDataSet::rebaseRows(const std::function<FreshValues()>& fresh) {
    checkActive();
    for (std::size_t i = 0; i < store_.size(); ++i) {
        if (store_[i].status() == usInserted) continue;
        FreshValues values;
        {
            ContextGuard guard(*this, ReadContext{nullptr, nullptr, i, store_[i].id, state_});
            values = fresh();
        }
        if (values.empty()) continue;
        std::vector<std::pair<std::size_t, db::Value>> slots;
        for (auto& [field, value] : values)
            slots.emplace_back(static_cast<std::size_t>(field->slot()), std::move(value));
        // The buffer must be compared before rebase replaces the values as read. If 'A' was read
        // and 'B' is fresh, a buffer still holding 'A' takes 'B', while a typed 'C' stays.
        if (state_ == dsEdit && i == current_)
            for (const auto& [slot, value] : slots)
                if (slot < buffer_.size() &&
                    sameStoredValue(CellView(buffer_[slot]), store_.originalCell(i, slot)))
                    buffer_[slot] = value;
        store_.rebase(i, slots);
    }
    dataEvent(state_ == dsEdit ? deRecordChange : deDataSetChange);
}

} // namespace data
