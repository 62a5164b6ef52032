// The data side of a grid (its data controller): the data source, the dataset's rows in order, the
// current row, reading any row's fields, changing rows through the dataset, and the rows selected by
// bookmark. Views hear of the dataset through GridDataEvents.
#pragma once

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class GridDataEvents {
public:
    virtual ~GridDataEvents() = default;
    // The dataset opened or closed, or its fields changed: columns bind to their fields again.
    virtual void dataActiveChanged() = 0;
    // The rows or the current row changed.
    virtual void dataChanged() = 0;
    // Values of the current record changed (field: the one, or nothing for the whole record).
    virtual void dataRecordChanged(data::TField* field) = 0;
    virtual void dataEditingChanged() = 0;
    // Before a post or a move: pending cell text goes into the field.
    virtual void dataUpdate() = 0;
    // The dataset asks for the control of a field.
    virtual void dataFocusField(data::TField& field) = 0;
};

class GridDataController;

// Rows selected by bookmark (the grid's SelectedRows), in the order they were selected.
class TBookmarkList {
public:
    explicit TBookmarkList(GridDataController& data) : data_(data) {}

    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<data::TBookmark>& items() const { return items_; }
    data::TBookmark operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int indexOf(const data::TBookmark& bookmark) const;
    bool contains(const data::TBookmark& bookmark) const { return indexOf(bookmark) >= 0; }
    void select(const data::TBookmark& bookmark, bool selected);
    // The dataset's current row (nothing while a row is inserted).
    bool currentRowSelected() const;
    void setCurrentRowSelected(bool selected);
    void clear();
    // Drops the bookmarks whose rows are gone; true when one was dropped.
    bool refresh();
    // Deletes every selected row from the dataset, then forgets them.
    void deleteRows();

    std::function<void()> OnChange;

private:
    void notify() {
        if (OnChange) OnChange();
    }

    GridDataController& data_;
    std::vector<data::TBookmark> items_;
};

class GridDataController {
public:
    explicit GridDataController(GridDataEvents& events);
    ~GridDataController();
    GridDataController(const GridDataController&) = delete;
    GridDataController& operator=(const GridDataController&) = delete;

    data::TDataSource* dataSource() const { return link_.DataSource(); }
    void setDataSource(data::TDataSource* source);
    // The dataset while it is open and the data source enabled; nothing otherwise.
    data::TDataSet* dataSet() const { return link_.Active() ? link_.DataSet() : nullptr; }
    bool active() const { return dataSet() != nullptr; }
    // A read-only grid never puts the dataset in edit.
    bool readOnly() const { return link_.ReadOnly(); }
    void setReadOnly(bool readOnly) { link_.setReadOnly(readOnly); }
    bool editing() const;
    bool inserting() const;
    // Whether the grid may change rows now: active, not read-only, the dataset can be modified.
    bool canModify() const;

    // Rows as shown: the dataset's visible rows, with the row being inserted in its place.
    int rowCount() const;
    // 0-based; -1 when there is no row.
    int currentRow() const;
    // Runs `read` with the dataset's fields reading `row` (the current row reads the record being
    // edited); nothing runs for a row that does not exist.
    void readRow(int row, const std::function<void()>& read) const;
    // Runs `visit(int row)` for every row in order with the fields reading it; cheaper than readRow
    // per row.
    template <class Visit> void forEachRow(Visit&& visit) const {
        data::TDataSet* ds = dataSet();
        if (ds == nullptr) return;
        const int count = rowCount();
        const bool inserted = inserting();
        const int current = editing() ? currentRow() : -1;
        const int insertedAt = inserted ? insertRow() : count;
        const std::vector<std::size_t>& stored = rows();
        for (int row = 0; row < count; ++row) {
            if (row == current) {
                visit(row); // the record being edited reads its edit buffer
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(row > insertedAt ? row - 1 : row);
            if (at >= stored.size()) break;
            data::TDataSet::RecordScope scope(*ds, stored[at]);
            visit(row);
        }
    }
    // The row's bookmark; empty for the row being inserted.
    data::TBookmark bookmarkOf(int row) const;

    // Asked before the grid moves to another row (the row about to be focused); false refuses the
    // move. Moves the dataset makes by itself are not asked about.
    std::function<bool(int row)> CanFocusRow;

    // Moves post a pending edit first, as the dataset does.
    void moveTo(int row);
    int moveBy(int distance);
    void first();
    void last();
    bool eof() const;
    // Puts the dataset in edit through the data source (its AutoEdit); true when editing now.
    bool edit();
    void insert();
    void append();
    void deleteCurrent();
    void post();
    void cancel();

    TBookmarkList& selectedRows() { return selected_; }
    const TBookmarkList& selectedRows() const { return selected_; }

    // Leaves the data source without telling the view (which is going away).
    void detach();

private:
    class Link : public data::TDataLink {
    public:
        explicit Link(GridDataController& owner) : owner_(owner) {}

    protected:
        void ActiveChanged() override;
        void DataSetChanged() override;
        void DataSetScrolled() override;
        void EditingChanged() override;
        void LayoutChanged() override;
        void ReopenedUnchanged() override {} // its rows and columns hold as they are
        void RecordChanged(data::TField* field) override;
        void UpdateData() override;
        void FocusControl(data::TField& field) override;

    private:
        GridDataController& owner_;
    };

    const std::vector<std::size_t>& rows() const;
    bool mayFocus(int row) const;
    // Where the row being inserted shows. The dataset does not say: Insert puts it before the row
    // that was current, Append (which this controller starts itself) after the last row.
    int insertRow() const;
    // Follows the dataset's state: the current row while it browses, the insert position once known.
    void track();
    void rowsChanged();

    GridDataEvents& events_;
    Link link_;
    TBookmarkList selected_;
    mutable std::vector<std::size_t> rows_;
    mutable bool rowsValid_ = false;
    int browseRow_ = -1; // the current row when the dataset last browsed
    mutable int insertRow_ = 0;
    mutable bool insertKnown_ = false;
    bool appending_ = false;
    bool detached_ = false;
};

} // namespace ui
