// The dataset's editing: insert, edit, post, cancel and delete with their events, the implicit post
// when the cursor moves, required fields, and writing each change at once unless updates are cached.
#include "platform/data/DataSet.h"

namespace data {

// Moves the dataset between browsing, editing and inserting, with a buffer holding the record
// until it is posted. Insert and Edit fill that buffer, Post hands it to the database or the cache
// and then to the store, and Cancel drops it. Posting and deleting run through one retry loop,
// where the error event chooses between failing, aborting and trying again. The events before a
// step run ahead of any change to the rows, and those after it once the cursor and controls are up
// to date.
void TDataSet::runOperation(const std::function<void()>& operation, const ErrorEvent& onError) {
    for (;;) {
        try {
            operation();
            return;
        } catch (const rtl::Abort&) {
            throw;
        } catch (const rtl::DatabaseError& e) {
            TDataAction action = daFail;
            if (onError) onError(*this, e, action);
            // Without a handler the action stays daFail and the original error goes on to the
            // caller. An action other than daFail and daAbort runs the operation again.
            if (action == daFail) throw;
            if (action == daAbort) rtl::abort();
        }
    }
}

void TDataSet::UpdateRecord() {
    if (state_ != dsEdit && state_ != dsInsert) databaseError("Dataset not in edit or insert mode");
    dataEvent(deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    checkActive();
    dataEvent(deCheckBrowseMode);
    if (state_ == dsEdit || state_ == dsInsert) {
        // Controls must hand over their pending texts before modified_ is tested, or typed text
        // could be cancelled instead of posted.
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void TDataSet::beginInsert(bool append) {
    checkActive();
    CheckBrowseMode();
    checkCanModify();
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    // With five rows and row 2 current, Insert takes position 2 and Append position 5; without a
    // current row both use the end.
    insertAt_ = append || !hasCurrent() ? store_.size() : current_;
    buffer_.assign(slotCount_, db::Value());
    insertId_ = store_.newId();
    setState(dsInsert);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        // A failing OnNewRecord abandons the insert. The cursor index was not changed here, so the
        // dataset returns to the row it was on.
        buffer_.clear();
        setState(dsBrowse);
        resync(hasCurrent() ? std::optional<std::size_t>(current_) : std::nullopt);
        dataEvent(deDataSetChange);
        throw;
    }
    // Cleared after OnNewRecord, so defaults set there do not count as changes: moving off an
    // otherwise untouched new record cancels it.
    modified_ = false;
    dataEvent(deDataSetChange);
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Insert() {
    beginInsert(false);
}

void TDataSet::Append() {
    beginInsert(true);
}

void TDataSet::Edit() {
    if (state_ == dsEdit || state_ == dsInsert) return;
    checkActive();
    // Editing without a current row starts an insert instead.
    if (!hasCurrent()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    checkCanModify();
    if (BeforeEdit) BeforeEdit(*this);
    // The edit works on a copy; the stored row keeps its values until the post succeeds.
    buffer_ = store_.cells(current_);
    calculate(buffer_, current_, store_[current_].id);
    setState(dsEdit);
    // The record shows as it was unless calculated fields were made anew.
    sendSameValues(deRecordChange, !hasCalcFields_);
    // Taken after the notice, which may renew the stamp. Cancel compares against it to tell
    // whether anything was written since.
    editStamp_ = valuesStamp_;
    if (AfterEdit) AfterEdit(*this);
}

void TDataSet::checkRequired() const {
    for (TField* field : fields_) {
        if (field->Required() && !field->ReadOnly() && field->Kind() == fkData && field->IsNull()) {
            field->FocusControl();
            throw rtl::DatabaseError("Field '" + field->DisplayName() + "' must have a value");
        }
    }
}

// Without cached updates the database is written first and the store only after that succeeded, so
// an error leaves the stored rows and the buffer as they were for another try.
void TDataSet::postRecord() {
    checkRequired();
    if (state_ == dsInsert) {
        if (cachedUpdates_) {
            current_ = store_.insertCached(insertAt_, buffer_, insertId_);
        } else {
            {
                ContextGuard guard(*this, ReadContext{&buffer_, nullptr, none, insertId_, dsInsert});
                internalApply(ukInsert);
            }
            current_ = store_.insert(insertAt_, buffer_, insertId_);
        }
        return;
    }
    if (cachedUpdates_) {
        store_.modifyCached(current_, buffer_);
        return;
    }
    {
        // Fields read new values from the buffer and old values from the stored row. The insert
        // above passes none as its row, having no old values.
        ContextGuard guard(*this, ReadContext{&buffer_, nullptr, current_, store_[current_].id, dsEdit});
        internalApply(ukModify);
    }
    store_.write(current_, buffer_);
}

void TDataSet::Post() {
    checkActive();
    UpdateRecord();
    dataEvent(deCheckBrowseMode);
    if (BeforePost) BeforePost(*this);
    // BeforePost may itself have ended the edit, for instance by calling Cancel; then there is
    // nothing left to post.
    if (state_ != dsEdit && state_ != dsInsert) return;
    runOperation([this] { postRecord(); }, OnPostError);
    // Reached only when the record was accepted. After a failure the dataset stays in its editing
    // state with the buffer intact.
    buffer_.clear();
    setState(dsBrowse);
    resync(current_);
    dataEvent(deDataSetChange);
    if (AfterPost) AfterPost(*this);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    dataEvent(deCheckBrowseMode);
    if (BeforeCancel) BeforeCancel(*this);
    // An edit left without a value written shows the record as it was.
    const bool unchanged = state_ == dsEdit && valuesStamp_ == editStamp_ && !hasCalcFields_;
    buffer_.clear();
    setState(dsBrowse);
    resync(hasCurrent() ? std::optional<std::size_t>(current_) : std::nullopt);
    sendSameValues(deDataSetChange, unchanged);
    if (AfterCancel) AfterCancel(*this);
}

void TDataSet::deleteRecord() {
    checkCanModify();
    if (cachedUpdates_) {
        store_.deleteCached(current_);
        return;
    }
    {
        ContextGuard guard(*this, ReadContext{nullptr, nullptr, current_, store_[current_].id, state_});
        internalApply(ukDelete);
    }
    store_.erase(current_);
}

void TDataSet::Delete() {
    checkActive();
    // A record still being inserted is not stored yet, so deleting it is just a cancel, without
    // the delete events.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (!hasCurrent()) databaseError("Cannot perform this operation on an empty dataset");
    dataEvent(deCheckBrowseMode);
    if (BeforeDelete) BeforeDelete(*this);
    if (BeforeScroll) BeforeScroll(*this);
    std::size_t at = current_;
    runOperation([this] { deleteRecord(); }, OnDeleteError);
    // Delete may be called during an edit, whose buffer goes with the row.
    buffer_.clear();
    setState(dsBrowse);
    resync(at);
    dataEvent(deDataSetChange);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Refresh() {
    checkActive();
    CheckBrowseMode();
    // Fetching again would drop the cached changes without a word.
    if (store_.pending()) databaseError("Cannot refresh a dataset with pending cached updates");
    if (BeforeRefresh) BeforeRefresh(*this);
    std::optional<std::size_t> at = hasCurrent() ? std::optional<std::size_t>(current_) : std::nullopt;
    OpenResult result;
    // The rows are fetched into a separate result, so a failure here leaves the present ones in
    // place. The existing fields and slot count are kept.
    internalOpen(result);
    store_.load(std::move(result.rows), slotCount_);
    resync(at);
    dataEvent(deDataSetChange);
    if (AfterRefresh) AfterRefresh(*this);
}

void TDataSet::ClearFields() {
    if (state_ != dsEdit && state_ != dsInsert) databaseError("Dataset not in edit or insert mode");
    dataEvent(deCheckBrowseMode);
    for (TField* field : fields_)
        if (field->Kind() == fkData) buffer_[static_cast<std::size_t>(field->slot())] = db::Value();
    // Calculated fields may depend on the values just cleared, so they are made anew before the
    // controls hear of it.
    calculate(buffer_, readRow(), readRecordId());
    dataEvent(deRecordChange);
}

void TDataSet::AppendRecord(const std::vector<rtl::Variant>& values) {
    Append();
    // Values go to the fields by position, and the shorter list ends the loop: three values for
    // five fields fill the first three. An empty value leaves its field as OnNewRecord set it.
    for (std::size_t i = 0; i < values.size() && static_cast<int>(i) < fields_.Count(); ++i) {
        TField& field = fields_[static_cast<int>(i)];
        if (!values[i].isEmpty() && field.Kind() != fkCalculated) field.setValue(values[i]);
    }
    Post();
}

} // namespace data
