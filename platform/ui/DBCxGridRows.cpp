// A table view's rows beyond the plain grid: footer and group summaries, grouping, detail levels
// under their master rows, the rows in view order and the view's text.
#include "platform/ui/DBCxGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Turns a table view's records into the flat list of rows it shows: group rows, data rows, and the
// detail rows under open records. viewRows() collects them through appendRows(), appendGroup() and
// appendDataRow(), the last of which calls itself on the detail views. Grouping with its summaries
// and the detail key index are built on first use and kept until invalidateRows() drops them. Open
// records are remembered by record id, open groups inside grouping_. describeLines() writes the
// same list as text, adding titles and footers that have no row number.
std::string cxGridIndent(int level) {
    return std::string(static_cast<std::size_t>(level) * 2, ' ');
}

// What the detail level of a master record without detail rows shows.
const char* const emptyDetailText = "<Sem dados para exibir>";

} // namespace

// Only marks both caches as out of date; grouping() and detailIndex() rebuild them when next
// asked. The master view is told because its row list contains this view's rows.
void TcxGridDBTableView::invalidateRows() {
    groupingValid_ = false;
    detailIndex_.invalidate();
    if (TcxGridDBTableView* master = masterView()) master->notify("Details");
}

// Const for callers, yet it may rebuild the cached groups. References and group pointers taken
// earlier should not be kept across a rebuild.
const GridGrouping& TcxGridDBTableView::grouping() const {
    if (!groupingValid_) {
        std::vector<GridColumn*> levels;
        for (TcxGridDBColumn* column : groupColumns())
            levels.push_back(column);
        grouping_.build(view_->data(), levels, groupItems_, footerItems_);
        groupingValid_ = true;
        // The exchange clears the request as it is read, so one fullExpand() opens the groups of
        // one build and not of later ones.
        if (std::exchange(expandAllPending_, false)) grouping_.expandAll();
    }
    return grouping_;
}

int TcxGridDBTableView::addFooterSummary(TcxGridDBColumn& column, TcxSummaryKind kind, std::string format) {
    footerItems_.push_back({&column, kind, std::move(format), TcxSummaryPosition::spFooter});
    // Summary values are computed while the groups are built, so a new item needs a rebuild before
    // its value can be read.
    invalidateRows();
    notify("Summary");
    return static_cast<int>(footerItems_.size()) - 1;
}

// The position decides where the value appears: spGroup items go into the group row's text,
// spFooter items into the footer line under the group. The returned index counts group items
// separately from footer items.
int TcxGridDBTableView::addGroupSummary(TcxGridDBColumn& column, TcxSummaryKind kind, std::string format,
                                        TcxSummaryPosition position) {
    groupItems_.push_back({&column, kind, std::move(format), position});
    invalidateRows();
    notify("Summary");
    return static_cast<int>(groupItems_.size()) - 1;
}

// Values stand in the order of footerItems_, so the index returned by addFooterSummary() fits both
// lists.
rtl::Variant TcxGridDBTableView::footerSummaryValue(int index) const {
    const std::vector<rtl::Variant>& values = grouping().footer();
    if (index < 0 || index >= static_cast<int>(values.size()))
        throw std::out_of_range("footerSummaryValue: no item " + std::to_string(index));
    return values[static_cast<std::size_t>(index)];
}

std::string TcxGridDBTableView::footerSummaryText(int index) const {
    return gridSummaryText(footerItems_.at(static_cast<std::size_t>(index)), footerSummaryValue(index));
}

std::vector<TcxGridDBColumn*> TcxGridDBTableView::groupColumns() const {
    std::vector<TcxGridDBColumn*> out;
    for (const auto& column : columns_)
        if (column && column->groupIndex() >= 0) out.push_back(column.get());
    // Columns with the same group index keep their order in the view. With indexes 1, -1, 0 and 1
    // for columns A, B, C and D, the result is C, A, D.
    std::stable_sort(out.begin(), out.end(), [](const TcxGridDBColumn* a, const TcxGridDBColumn* b) {
        return a->groupIndex() < b->groupIndex();
    });
    return out;
}

const std::vector<GridGroup>& TcxGridDBTableView::groups() const {
    return grouping().groups();
}

// Groups not made yet are expanded as they are made, when the rows are next looked at.
void TcxGridDBTableView::fullExpand() {
    if (groupingValid_)
        grouping_.expandAll();
    else
        expandAllPending_ = true;
    notify("Expanded");
}

void TcxGridDBTableView::fullCollapse() {
    // A waiting fullExpand() is cancelled, or the next build would open everything again.
    expandAllPending_ = false;
    grouping_.collapseAll();
    notify("Expanded");
}

void TcxGridDBTableView::setGroupExpanded(int viewRow, bool expanded) {
    // Asking for the rows also brings the grouping up to date, so the group pointer in the row
    // belongs to the current grouping_.
    const std::vector<TcxGridViewRow> rows = viewRows();
    if (viewRow < 0 || viewRow >= static_cast<int>(rows.size())) return;
    const TcxGridViewRow& row = rows[static_cast<std::size_t>(viewRow)];
    if (row.kind != TcxGridRowKind::Group || row.view != this) return;
    grouping_.setExpanded(*row.group, expanded);
    notify("Expanded");
}

const GridDetailIndex& TcxGridDBTableView::detailIndex() const {
    if (!detailIndex_.valid())
        detailIndex_.build(view_->data(), GridDetailIndex::splitKeyNames(controller_.detailKeyFieldNames()));
    return detailIndex_;
}

// Reads the master key fields from the given master row and looks those values up in this view's
// index. The master and detail key names must therefore correspond in number and order.
std::vector<int> TcxGridDBTableView::detailRowsOf(int masterRow) const {
    TcxGridDBTableView* master = masterView();
    data::TDataSet* masterData = master != nullptr ? master->view_->data().dataSet() : nullptr;
    if (masterData == nullptr || !view_->data().active()) return {};
    std::vector<rtl::Variant> key;
    bool found = false;
    master->view_->data().readRow(masterRow, [&] {
        found = true;
        for (const std::string& name : GridDetailIndex::splitKeyNames(controller_.masterKeyFieldNames()))
            key.push_back(masterData->FieldByName(name).Value());
    });
    // The callback does not run for a row that cannot be read, which leaves found false. Without
    // key fields the answer is no rows rather than all of them.
    if (!found || key.empty()) return {};
    return detailIndex().rowsOf(key);
}

// Returns 0 when there is no data set or the row cannot be read; the callers take 0 to mean that
// there is no record.
std::uint32_t TcxGridDBTableView::recordId(int row) const {
    std::uint32_t id = 0;
    if (data::TDataSet* ds = view_->data().dataSet())
        view_->data().readRow(row, [&] { id = ds->readRecordId(); });
    return id;
}

bool TcxGridDBTableView::recordExpanded(int row) const {
    const std::uint32_t id = recordId(row);
    return id != 0 && expanded_.contains(id);
}

// Does not notify, so that a recursive call over many records ends in a single notification from
// expandRecord() or collapseRecord().
void TcxGridDBTableView::setRecordExpanded(int row, bool expanded, bool recursive) {
    const std::uint32_t id = recordId(row);
    if (id == 0) return;
    if (expanded)
        expanded_.insert(id);
    else
        expanded_.erase(id);
    // The walk goes down through all detail rows, whether or not they are open at the moment.
    if (recursive)
        for (TcxGridDBTableView* detail : detailViews())
            for (int detailRow : detail->detailRowsOf(row))
                detail->setRecordExpanded(detailRow, expanded, true);
}

void TcxGridDBTableView::expandRecord(int row, bool recursive) {
    setRecordExpanded(row, true, recursive);
    notify("Expanded");
}

void TcxGridDBTableView::collapseRecord(int row, bool recursive) {
    setRecordExpanded(row, false, recursive);
    notify("Expanded");
}

// Adds one record and, if it is open, the rows of each detail view below it. An open record at
// level 0 with two detail views, one with rows 5 and 7 and one without rows, gives its own row and
// then two data rows and one empty row at level 1. Detail rows are listed flat, without group rows
// for the detail view's own grouping.
void TcxGridDBTableView::appendDataRow(std::vector<TcxGridViewRow>& out, int row, int level) const {
    const std::vector<TcxGridDBTableView*> details = detailViews();
    const bool open = !details.empty() && recordExpanded(row);
    // The const_cast lets callers act on the view through the row, such as moving its record or
    // focusing it.
    out.push_back(
        {TcxGridRowKind::Data, const_cast<TcxGridDBTableView*>(this), level, row, nullptr, {}, open});
    if (!open) return;
    for (TcxGridDBTableView* detail : details) {
        const std::vector<int> rows = detail->detailRowsOf(row);
        if (rows.empty()) {
            // An empty row carries -1 as its record, so it must be told apart by its kind before
            // the record is used.
            out.push_back({TcxGridRowKind::Empty, detail, level + 1, -1, nullptr, emptyDetailText, false});
            continue;
        }
        out.reserve(out.size() + rows.size());
        for (int detailRow : rows)
            detail->appendDataRow(out, detailRow, level + 1);
    }
}

void TcxGridDBTableView::appendGroup(std::vector<TcxGridViewRow>& out, const GridGroup& group,
                                     int level) const {
    // Reads grouping_ directly, which is current because appendRows() obtained the groups through
    // groups().
    const bool open = grouping_.expanded(group);
    // The row points at the group inside grouping_ and is good only until the next build.
    out.push_back({TcxGridRowKind::Group, const_cast<TcxGridDBTableView*>(this), level, -1, &group,
                   groupRowText(group), open});
    if (!open) return;
    for (const GridGroup& child : group.children)
        appendGroup(out, child, level + 1);
    for (int row : group.rows)
        appendDataRow(out, row, level + 1);
}

// Without group columns the records come in the order of the data; otherwise each group brings its
// own records, one level deeper than the group row.
void TcxGridDBTableView::appendRows(std::vector<TcxGridViewRow>& out, int level) const {
    if (groupColumns().empty()) {
        const int rows = view_->rowCount();
        for (int row = 0; row < rows; ++row)
            appendDataRow(out, row, level);
        return;
    }
    for (const GridGroup& group : groups())
        appendGroup(out, group, level);
}

std::vector<TcxGridViewRow> TcxGridDBTableView::viewRows() const {
    std::vector<TcxGridViewRow> out;
    appendRows(out, 0);
    return out;
}

// Gives null for group and empty rows, for a column of another view, and for a column without a
// field.
rtl::Variant TcxGridDBTableView::rowValue(const TcxGridViewRow& row, const TcxGridDBColumn& column) const {
    rtl::Variant value = rtl::Variant::null();
    if (row.kind != TcxGridRowKind::Data || row.view == nullptr || column.gridView() != row.view)
        return value;
    row.view->view_->data().readRow(row.record, [&] {
        if (const data::TField* field = column.field()) value = field->Value();
    });
    return value;
}

std::string TcxGridDBTableView::groupRowText(const GridGroup& group) const {
    std::string text = group.column->caption() + " : " + group.text;
    for (std::size_t i = 0; i < groupItems_.size() && i < group.summaries.size(); ++i)
        if (groupItems_[i].position == TcxSummaryPosition::spGroup)
            text += " " + gridSummaryText(groupItems_[i], group.summaries[i]);
    return text;
}

// Each visible column gets a cell even if it has no summary, so the bars match those of the data
// rows. With three columns and one sum on the third, two blank cells come before the sum. Several
// summaries on one column share its cell, parted by a space.
std::string TcxGridDBTableView::footerLine(const std::vector<rtl::Variant>& values,
                                           const std::vector<TcxGridSummaryItem>& items, int level) const {
    std::string out = "= " + cxGridIndent(level);
    bool first = true;
    for (const auto& column : columns_) {
        if (!column || !column->visible()) continue;
        out += first ? " " : " | ";
        first = false;
        std::string cell;
        for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) {
            if (items[i].column != column.get() || items[i].position != TcxSummaryPosition::spFooter)
                continue;
            if (!cell.empty()) cell += " ";
            cell += gridSummaryText(items[i], values[i]);
        }
        out += cell;
    }
    return out;
}

std::string TcxGridDBTableView::describeRow(const TcxGridViewRow& row) const {
    const GridView& core = row.view->core();
    const GridDataController& data = core.data();
    TcxGrid* grid = site();
    // A view outside a grid counts as focused itself, so its current record is still marked.
    const TcxGridDBTableView* focused = grid != nullptr ? grid->focusedView() : this;
    std::string out;
    out += row.record == data.currentRow() && row.view == focused ? '>' : ' ';
    out += data.selectedRows().contains(data.bookmarkOf(row.record)) ? '*' : ' ';
    out += cxGridIndent(row.level);
    bool first = true;
    const std::vector<GridColumn*> all = row.view->gridColumns();
    // The index counts hidden columns too, because cellText() is given the position among all
    // columns; skipping happens only in the output.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->visible()) continue;
        out += first ? " " : " | ";
        first = false;
        out += core.cellText(row.record, static_cast<int>(i));
    }
    return out;
}

std::vector<GridTextLine> TcxGridDBTableView::describeLines() const {
    // With nothing beyond the plain grid to show, the core's own lines are returned unchanged.
    const bool plain = groupColumns().empty() && detailViews().empty() && !optionsView_.footer &&
                       !optionsView_.newItemRow && describeBands().empty();
    if (plain) return view_->describeLines();
    std::vector<GridTextLine> out;
    if (std::string bands = describeBands(); !bands.empty()) {
        if (bands.back() == '\n') bands.pop_back();
        // A line numbered -1 is not a view row; the others carry their position in viewRows().
        out.push_back({-1, std::move(bands)});
    }
    out.push_back(view_->describeLines().front()); // the titles
    if (optionsView_.newItemRow) out.push_back({-1, "+  " + optionsView_.newItemRowInfoText});

    // Group footers follow the last row of their group: a stack of the open groups.
    std::vector<const GridGroup*> open;
    // Closes every open group at the given level or deeper, innermost first. With groups open at
    // levels 0 and 1, a group row at level 1 closes only the inner one, a row at level 0 closes
    // both, and a data row at level 2 closes none. Groups leave the stack even when group footers
    // are switched off.
    const auto closeGroups = [&](int level) {
        while (!open.empty() && open.back()->level >= level) {
            if (optionsView_.groupFooters)
                out.push_back({-1, footerLine(open.back()->summaries, groupItems_, open.back()->level + 1)});
            open.pop_back();
        }
    };
    const std::vector<TcxGridViewRow> rows = viewRows();
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const TcxGridViewRow& row = rows[at];
        const int number = static_cast<int>(at);
        // Rows of detail views lie inside the current group, so they do not end it.
        if (row.view == this) closeGroups(row.level);
        if (row.kind == TcxGridRowKind::Data) {
            out.push_back({number, describeRow(row)});
            continue;
        }
        if (row.kind == TcxGridRowKind::Empty) {
            out.push_back({number, "  " + cxGridIndent(row.level) + "   " + row.text});
            continue;
        }
        out.push_back({number, "  " + cxGridIndent(row.level) + (row.expanded ? " - " : " + ") + row.text});
        // A collapsed group is never put on the stack and so gets no footer line.
        if (row.expanded) open.push_back(row.group);
    }
    // No row follows to end the last groups, so level 0 empties the stack before the footer of the
    // whole view is written.
    closeGroups(0);
    if (optionsView_.footer) out.push_back({-1, footerLine(grouping().footer(), footerItems_, 0)});
    return out;
}

} // namespace ui
