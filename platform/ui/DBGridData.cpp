// The grid's data controller and its bookmark selection.
#include "platform/ui/DBGridData.h"

#include "platform/data/DataSource.h"

#include <algorithm>

namespace ui {

// Linear search with the bookmark's own equality; -1 for an absent one is what contains() tests
// for.
int TBookmarkList::indexOf(const data::TBookmark& bookmark) const {
    auto found = std::find(items_.begin(), items_.end(), bookmark);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TBookmarkList::select(const data::TBookmark& bookmark, bool selected) {
    // An empty bookmark is never stored, and a call that would change nothing returns before
    // OnChange. So each row is held at most once, and the erase below always gets a found index,
    // not -1.
    if (bookmark.empty() || contains(bookmark) == selected) return;
    if (selected)
        items_.push_back(bookmark);
    else
        items_.erase(items_.begin() + indexOf(bookmark));
    notify();
}

bool TBookmarkList::currentRowSelected() const {
    data::TDataSet* ds = data_.dataSet();
    return ds != nullptr && contains(ds->GetBookmark());
}

void TBookmarkList::setCurrentRowSelected(bool selected) {
    if (data::TDataSet* ds = data_.dataSet()) select(ds->GetBookmark(), selected);
}

void TBookmarkList::clear() {
    if (items_.empty()) return;
    items_.clear();
    notify();
}

bool TBookmarkList::refresh() {
    data::TDataSet* ds = data_.dataSet();
    const std::size_t before = items_.size();
    // With no open dataset every bookmark counts as gone and the list empties.
    std::erase_if(items_, [ds](const data::TBookmark& b) { return ds == nullptr || !ds->BookmarkValid(b); });
    if (items_.size() == before) return false;
    notify();
    return true;
}

void TBookmarkList::deleteRows() {
    data::TDataSet* ds = data_.dataSet();
    if (ds == nullptr) return;
    // The loop walks a copy, since refresh() erases from items_ whenever a dataset change reaches
    // the controller.
    const std::vector<data::TBookmark> doomed = items_;
    {
        data::DisabledControls quiet(*ds);
        for (const data::TBookmark& bookmark : doomed) {
            // Validity is asked just before each jump, because a row may have gone since it was
            // selected.
            if (!ds->BookmarkValid(bookmark)) continue;
            ds->GotoBookmark(bookmark);
            ds->Delete();
        }
    }
    // Runs after the block has let the controls go again. If refresh() has already emptied the
    // list by then, clear() returns without a second OnChange.
    clear();
}

GridDataController::GridDataController(GridDataEvents& events)
    : events_(events), link_(*this), selected_(*this) {}

GridDataController::~GridDataController() {
    detach();
}

void GridDataController::detach() {
    // The flag goes up before the source is dropped, so link handlers called by that return at
    // once and the view hears nothing. It is never lowered, so setDataSource has no effect
    // afterwards.
    detached_ = true;
    link_.setDataSource(nullptr);
}

void GridDataController::setDataSource(data::TDataSource* source) {
    if (!detached_) link_.setDataSource(source);
}

bool GridDataController::editing() const {
    data::TDataSet* ds = dataSet();
    return ds != nullptr && (ds->State() == data::dsEdit || ds->State() == data::dsInsert);
}

bool GridDataController::inserting() const {
    data::TDataSet* ds = dataSet();
    return ds != nullptr && ds->State() == data::dsInsert;
}

bool GridDataController::canModify() const {
    data::TDataSet* ds = dataSet();
    return ds != nullptr && !readOnly() && ds->CanModify();
}

// Fills the list on first use and keeps it until a handler clears rowsValid_. Scrolling and
// edit-state changes keep it; dataset, layout and active changes drop it. The reference points at
// the cache itself, so a later refill changes what the caller sees.
const std::vector<std::size_t>& GridDataController::rows() const {
    if (!rowsValid_) {
        data::TDataSet* ds = dataSet();
        rows_ = ds != nullptr ? ds->visibleRows() : std::vector<std::size_t>();
        rowsValid_ = true;
    }
    return rows_;
}

int GridDataController::rowCount() const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr) return 0;
    // The row being inserted is not in the stored count: 5 records show as 6 rows during an
    // insert.
    return ds->RecordCount() + (inserting() ? 1 : 0);
}

int GridDataController::currentRow() const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr) return -1;
    if (inserting()) return insertRow();
    // RecNo counts from 1, so record 1 is row 0; zero or less means no current record.
    return ds->RecNo() > 0 ? ds->RecNo() - 1 : -1;
}

void GridDataController::readRow(int row, const std::function<void()>& read) const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr || row < 0) return;
    // This branch must come first: it reads without a RecordScope, and the row being inserted has
    // no entry in rows() to look up.
    if (row == currentRow()) {
        read();
        return;
    }
    int stored = row;
    // Rows below the inserted one show one place lower than they are stored. With the insert at
    // row 2, shown row 4 is stored row 3, while shown row 1 is stored row 1.
    if (inserting() && row > insertRow()) --stored;
    if (stored >= static_cast<int>(rows().size())) return;
    data::TDataSet::RecordScope scope(*ds, rows()[static_cast<std::size_t>(stored)]);
    read();
}

data::TBookmark GridDataController::bookmarkOf(int row) const {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr || (inserting() && row == insertRow())) return {};
    data::TBookmark bookmark;
    // If the row does not exist the lambda never runs and the bookmark stays empty.
    readRow(row, [&] { bookmark = data::TBookmark{ds->readRecordId()}; });
    return bookmark;
}

bool GridDataController::mayFocus(int row) const {
    return !CanFocusRow || row == currentRow() || CanFocusRow(row);
}

void GridDataController::moveTo(int row) {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr || row == currentRow() || !mayFocus(row)) return;
    // An untouched insert vanishes when left, moving the rows below it up. With the insert at row
    // 2, a click on row 4 must then aim for row 3; if the insert was modified, the target stays 4.
    if (inserting()) {
        // The row being inserted is posted (it stays in its place) or, untouched, dropped.
        if (!ds->Modified() && row > insertRow()) --row;
        ds->CheckBrowseMode();
    }
    // The current row is read again, since ending the insert may have changed it and MoveBy needs
    // a distance from the present position.
    const int now = currentRow();
    if (now >= 0 && row >= 0) ds->MoveBy(row - now);
}

int GridDataController::moveBy(int distance) {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr) return 0;
    const int now = currentRow();
    // Only the row asked about is clamped: in 10 rows, 5 down from row 7 asks about row 9. MoveBy
    // still gets the full distance, so the dataset can run into its end, which GridView::nextRow
    // then reads through eof().
    const int target = std::clamp(now + distance, 0, std::max(ds->RecordCount() - 1, 0));
    if (!mayFocus(target)) return 0;
    return ds->MoveBy(distance);
}

void GridDataController::first() {
    if (data::TDataSet* ds = dataSet(); ds != nullptr && mayFocus(0)) ds->First();
}

void GridDataController::last() {
    if (data::TDataSet* ds = dataSet(); ds != nullptr && mayFocus(ds->RecordCount() - 1)) ds->Last();
}

bool GridDataController::eof() const {
    data::TDataSet* ds = dataSet();
    return ds == nullptr || ds->Eof();
}

bool GridDataController::edit() {
    if (!editing() && !readOnly()) link_.Edit();
    return editing();
}

void GridDataController::insert() {
    if (data::TDataSet* ds = dataSet()) ds->Insert();
}

void GridDataController::append() {
    data::TDataSet* ds = dataSet();
    if (ds == nullptr) return;
    // Must be up while Append runs, because a notification from inside it reaches track(), which
    // fixes the insert position. It is lowered on an exception too, or a later Insert would show
    // after the last row.
    appending_ = true;
    try {
        ds->Append();
    } catch (...) {
        appending_ = false;
        throw;
    }
    appending_ = false;
}

void GridDataController::deleteCurrent() {
    if (data::TDataSet* ds = dataSet()) ds->Delete();
}

void GridDataController::post() {
    if (editing()) dataSet()->Post();
}

void GridDataController::cancel() {
    if (editing()) dataSet()->Cancel();
}

int GridDataController::insertRow() const {
    if (!insertKnown_) {
        // With 5 stored rows and row 2 last browsed, Insert gives 2 and Append gives 5; with no
        // row browsed, the end is used. The answer is kept until track() sees the insert over.
        insertRow_ = appending_ || browseRow_ < 0 ? static_cast<int>(rows().size()) : browseRow_;
        insertKnown_ = true;
    }
    return insertRow_;
}

void GridDataController::track() {
    if (inserting()) {
        // Called for its side effect: it fixes the position while appending_ and browseRow_ still
        // describe how the insert began.
        insertRow();
        return;
    }
    insertKnown_ = false;
    browseRow_ = currentRow();
}

void GridDataController::rowsChanged() {
    // The cache is dropped first, as track() may read rows(). The selection is pruned before the
    // view hears, so it does not draw marks for rows that are gone.
    rowsValid_ = false;
    track();
    selected_.refresh();
    events_.dataChanged();
}

void GridDataController::Link::ActiveChanged() {
    if (owner_.detached_) return;
    owner_.rowsValid_ = false;
    owner_.track();
    // Closing forgets the selection, so bookmarks do not carry over to whatever opens next.
    if (!Active()) owner_.selected_.clear();
    owner_.events_.dataActiveChanged();
}

void GridDataController::Link::DataSetChanged() {
    if (owner_.detached_) return;
    owner_.rowsChanged();
}

void GridDataController::Link::DataSetScrolled() {
    if (owner_.detached_) return;
    // A scroll changes the position but not the set of rows, so neither the row cache nor the
    // selection is touched.
    owner_.track();
    owner_.events_.dataChanged();
}

void GridDataController::Link::EditingChanged() {
    if (owner_.detached_) return;
    owner_.track();
    owner_.events_.dataEditingChanged();
}

void GridDataController::Link::LayoutChanged() {
    if (owner_.detached_) return;
    owner_.rowsValid_ = false;
    owner_.events_.dataActiveChanged();
}

void GridDataController::Link::RecordChanged(data::TField* field) {
    if (owner_.detached_) return;
    owner_.events_.dataRecordChanged(field);
}

void GridDataController::Link::UpdateData() {
    if (owner_.detached_) return;
    owner_.events_.dataUpdate();
}

void GridDataController::Link::FocusControl(data::TField& field) {
    if (owner_.detached_) return;
    owner_.events_.dataFocusField(field);
}

} // namespace ui
