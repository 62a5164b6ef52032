// The cx grid the windows use: the TcxGrid control shows levels, each with a view, and a level's
// child levels show detail views linked to their master by key fields; the TcxGridDBTableView is the
// grid's behaviour (GridView) over its data controller, with TcxGridDBColumn components as its
// columns, their editors, grouping, footer and group summaries, the new-item row, and its rows in
// view order (groups, expanded details).
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/CxGridEditors.h"
#include "platform/ui/DBGridView.h"
#include "platform/ui/GridDetailIndex.h"
#include "platform/ui/GridGrouping.h"

#include <cstdint>
#include <set>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TcxGrid;
class TcxGridDBTableView;
class TcxGridLevel;

// A column of a table view, owned like the view by the form; DataBinding.FieldName is the field
// name and Options.Editing the inverse of read-only.
class TcxGridDBColumn : public Derive<"TcxGridDBColumn", TComponent>, public GridColumn {
public:
    TcxGridDBColumn();

    TcxGridDBTableView* gridView() const { return view_.get(); }
    // Moves the column to the end of `view`'s columns (nothing: no view).
    void setGridView(TcxGridDBTableView* view);
    bool optionsEditing() const { return !readOnly(); }
    void setOptionsEditing(bool editing) { setReadOnly(!editing); }

    // The editor and its settings (Properties; PropertiesClass is properties().setKind).
    TcxColumnProperties& properties() { return properties_; }
    const TcxColumnProperties& properties() const { return properties_; }

    // The column's place among the view's group columns (GroupIndex); -1: not grouped by. A hidden
    // column groups all the same.
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    // The band of a banded view the column sits in (Position.BandIndex).
    int bandIndex() const { return bandIndex_; }
    void setBandIndex(int index);

    std::string displayText() const override;
    void writeText(data::TField& field, const std::string& text) override;
    bool typesText() const override;
    bool postsAtOnce() const override { return properties_.immediatePost(); }
    bool canModify() const override { return GridColumn::canModify() && !properties_.readOnly(); }
    void editValueChanged() override;

protected:
    void beforeDestruction() override;

private:
    friend class TcxGridDBTableView;
    friend class TcxColumnProperties;

    void propertiesChanged();
    // The list row whose key field holds `key`, read through `read`; false when none does.
    bool readLookupRow(const rtl::Variant& key, const std::function<void(data::TDataSet& list)>& read) const;

    ComponentRef<TcxGridDBTableView> view_;
    TcxColumnProperties properties_{*this};
    int groupIndex_ = -1;
    int bandIndex_ = 0;
};

struct TcxGridOptionsData {
    bool editing = true;
    bool inserting = true;
    bool deleting = true;
    bool appending = false;
    bool deletingConfirmation = true;
};

struct TcxGridOptionsBehavior {
    bool goToNextCellOnEnter = false;
    bool focusCellOnTab = false;
};

struct TcxGridOptionsSelection {
    bool multiSelect = false;
    bool cellSelect = true;
};

// The view's DataController: its data source and the key fields that link detail levels.
class TcxGridDBDataController {
public:
    explicit TcxGridDBDataController(GridDataController& data) : data_(data) {}

    data::TDataSource* dataSource() const { return data_.dataSource(); }
    void setDataSource(data::TDataSource* source) { data_.setDataSource(source); }
    const std::string& keyFieldNames() const { return keyFieldNames_; }
    void setKeyFieldNames(std::string names) { keyFieldNames_ = std::move(names); }
    // Setting the link's key fields (even to the same names) finds each master's rows again.
    const std::string& masterKeyFieldNames() const { return masterKeyFieldNames_; }
    void setMasterKeyFieldNames(std::string names);
    const std::string& detailKeyFieldNames() const { return detailKeyFieldNames_; }
    void setDetailKeyFieldNames(std::string names);
    int recordCount() const { return data_.rowCount(); }

private:
    friend class TcxGridDBTableView;

    GridDataController& data_;
    std::function<void()> keysChanged_;
    std::string keyFieldNames_;
    std::string masterKeyFieldNames_;
    std::string detailKeyFieldNames_;
};

struct TcxGridOptionsView {
    bool columnAutoWidth = false; // the visible columns share the grid's width
    bool groupByBox = true;
    bool footer = false;       // the footer line shows (its values are read all the same)
    bool groupFooters = false; // each expanded group ends with its footer line
    bool newItemRow = false;   // the line that starts a new row when clicked
    std::string newItemRowInfoText = "Click here to add a new row";
};

// Empty: the detail level of an expanded master record that has no rows of it; a click on it makes
// that detail view the focused one (so a first row can be added there).
enum class TcxGridRowKind { Data, Group, Empty };

// A row of a view in view order: a group row, or a data row of this view or of a detail view
// (under its expanded master row). Valid until the data, the grouping or the expansion change.
struct TcxGridViewRow {
    TcxGridRowKind kind = TcxGridRowKind::Data;
    TcxGridDBTableView* view = nullptr; // the view the row belongs to
    int level = 0;                      // the depth: groups above it and master levels above it
    int record = -1;                    // the data row in its view's data controller; -1 for a group
    const GridGroup* group = nullptr;   // a group row's group
    std::string text;                   // a group row's text: "Caption : value" and its summaries
    bool expanded = false;              // a group, or a master record with its details shown
};

// The colours of a cell: the canvas brush (background) and font (text).
struct TcxCellStyle {
    TColor color = clWindow;
    TColor textColor = clWindowText;
    bool operator==(const TcxCellStyle&) const = default;
};

// A cell about to be drawn, as a custom draw handler sees it: its row and column, whether its row
// is selected, the colours it gets (the handler may change them), and the row's values.
class TcxCustomDrawCell {
public:
    TcxCustomDrawCell(const TcxGridDBTableView& view, int row, TcxGridDBColumn& column, bool selected,
                      TcxCellStyle style)
        : row(row), column(column), selected(selected), style(style), view_(view) {}

    const int row;
    TcxGridDBColumn& column;
    const bool selected;
    TcxCellStyle style;
    // The field value of `of` in the cell's row (GridRecord.Values); null when it shows no field.
    rtl::Variant value(const TcxGridDBColumn& of) const;

private:
    const TcxGridDBTableView& view_;
};

class TcxCustomGridView : public Derive<"TcxCustomGridView", TComponent> {};

using TcxGridColumnEvent = std::function<void(TcxGridDBTableView& view, TcxGridDBColumn& column)>;
using TcxGridCanFocusRecordEvent = std::function<void(TcxGridDBTableView& view, int row, bool& allow)>;
using TcxGridFocusedRecordEvent = std::function<void(TcxGridDBTableView& view, int previousRow, int row)>;
using TcxGridCustomDrawCellEvent = std::function<void(TcxGridDBTableView& view, TcxCustomDrawCell& cell)>;

class TcxGridDBTableView : public Derive<"TcxGridDBTableView", TcxCustomGridView>, private GridViewHost {
public:
    TcxGridDBTableView();
    ~TcxGridDBTableView() override;

    TcxGridDBDataController& dataController() { return controller_; }
    const TcxGridDBDataController& dataController() const { return controller_; }

    int columnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridDBColumn* column(int index) const { return columns_.at(static_cast<std::size_t>(index)).get(); }
    // A new column at the end, owned by the view's owner (the view itself when it has none).
    TcxGridDBColumn* createColumn(std::string name = {});
    // DataController.CreateAllItems: a column for every field of the open dataset.
    void createAllItems();
    TcxGridDBColumn* getColumnByFieldName(std::string_view fieldName) const;

    const TcxGridOptionsData& optionsData() const { return optionsData_; }
    void setOptionsData(const TcxGridOptionsData& options);
    const TcxGridOptionsBehavior& optionsBehavior() const { return optionsBehavior_; }
    void setOptionsBehavior(const TcxGridOptionsBehavior& options);
    const TcxGridOptionsSelection& optionsSelection() const { return optionsSelection_; }
    void setOptionsSelection(const TcxGridOptionsSelection& options);
    const TcxGridOptionsView& optionsView() const { return optionsView_; }
    void setOptionsView(const TcxGridOptionsView& options);

    // Each column's width fitted to its caption and its cells' texts (ApplyBestFit).
    void applyBestFit();
    // The widths the visible columns show with, in order: their own, or with columnAutoWidth the
    // grid's width shared in proportion to them.
    std::vector<int> shownWidths() const;
    // The colours of a cell: the selected rows' highlight or the window's colours, as
    // OnCustomDrawCell leaves them. Columns count visible or not.
    TcxCellStyle cellStyle(int row, int column) const;

    // The Controller: the focused record (the dataset's current row) and column, the selected rows.
    int focusedRecordIndex() const { return view_->currentRow(); }
    void setFocusedRecordIndex(int row) { view_->data().moveTo(row); }
    TcxGridDBColumn* focusedColumn() const;
    void setFocusedColumn(TcxGridDBColumn* column);
    int selectedRecordCount() const { return view_->data().selectedRows().count(); }
    TBookmarkList& selectedRows() { return view_->data().selectedRows(); }

    // The grid showing the view (through one of its levels); nothing when none does.
    TcxGrid* site() const;
    // The level showing the view; the master view is its parent level's, the detail views its child
    // levels'.
    TcxGridLevel* level() const { return level_.get(); }
    TcxGridDBTableView* masterView() const;
    std::vector<TcxGridDBTableView*> detailViews() const;
    GridView& core() { return *view_; }
    const GridView& core() const { return *view_; }

    // Footer summaries (DataController.Summary.FooterSummaryItems) and group summaries
    // (DefaultGroupSummaryItems); values and texts are read by index, in the order added.
    int addFooterSummary(TcxGridDBColumn& column, TcxSummaryKind kind, std::string format = {});
    int addGroupSummary(TcxGridDBColumn& column, TcxSummaryKind kind, std::string format = {},
                        TcxSummaryPosition position = TcxSummaryPosition::spFooter);
    const std::vector<TcxGridSummaryItem>& footerSummaryItems() const { return footerItems_; }
    const std::vector<TcxGridSummaryItem>& groupSummaryItems() const { return groupItems_; }
    rtl::Variant footerSummaryValue(int index) const;
    std::string footerSummaryText(int index) const;

    // Grouping by the columns with a group index, in its order.
    std::vector<TcxGridDBColumn*> groupColumns() const;
    const std::vector<GridGroup>& groups() const;
    void fullExpand();
    void fullCollapse();
    // The group row at `viewRow` (an index into viewRows()) expands or collapses.
    void setGroupExpanded(int viewRow, bool expanded);

    // A master record's details (every detail view's rows under it). Recursive also expands or
    // collapses the detail rows' own details.
    void expandRecord(int row, bool recursive = false);
    void collapseRecord(int row, bool recursive = false);
    bool recordExpanded(int row) const;
    // The rows of this (detail) view under `masterRow` of its master view, in data order.
    std::vector<int> detailRowsOf(int masterRow) const;

    // Every row in view order: groups with their expanded rows, each data row followed by its
    // expanded details.
    std::vector<TcxGridViewRow> viewRows() const;
    // The value of `column`'s field in a data row (null for a group row or another view's column).
    rtl::Variant rowValue(const TcxGridViewRow& row, const TcxGridDBColumn& column) const;

    // Redrawing suspended: change notifications wait for the last endUpdate, which sends one.
    void beginUpdate();
    void endUpdate();
    bool updating() const { return updateCount_ > 0; }

    // A person's use of the focused cell's editor; errors raise to the caller (the grid passes
    // them to the application). A disabled button does nothing; a list choice is written to the
    // row at once.
    void clickEditButton(int buttonIndex = 0);
    // Opens the focused column's list (OnInitPopup, then OnPopup) and gives its texts.
    std::vector<std::string> dropDown();
    void chooseItem(int index);
    // A pop-up memo's text accepted: written as typed text is.
    void acceptMemo(const std::string& text);

    // The columns' titles (bands first in a banded view), the new-item row, the rows in view order
    // ('-' an expanded group, '+' a collapsed one; details indented under their master) and the
    // footers. Without groups, details, footers or the new-item row: the plain grid's text. Each row's
    // line carries its index into viewRows().
    std::string describe() const { return joinGridText(describeLines()); }
    std::vector<GridTextLine> describeLines() const;

    TNotifyEvent OnDblClick;
    TcxGridColumnEvent OnCellClick;
    TcxGridColumnEvent OnColumnHeaderClick;
    TcxGridFocusedRecordEvent OnFocusedRecordChanged;
    // Before a person's move to another row: `row` is about to be focused; allow = false refuses.
    // Also, without a say, for the row the view holds when the keyboard reaches it: when its grid
    // takes the focus or makes it the focused view, and when its data set moves by itself meanwhile.
    TcxGridCanFocusRecordEvent OnCanFocusRecord;
    // Tells OnCanFocusRecord of the focused row (none: no row); the row stays focused whatever it says.
    void offerFocusedRecord();
    TKeyEvent OnKeyDown;
    TcxGridCustomDrawCellEvent OnCustomDrawCell;

protected:
    void beforeDestruction() override;
    // The bands line of a banded view; empty otherwise.
    virtual std::string describeBands() const { return {}; }
    // Notifies, or waits while updating.
    void notify(std::string_view what);

private:
    friend class TcxGridDBColumn;
    friend class TcxGridLevel;
    friend class TcxCustomDrawCell;

    void addColumn(TcxGridDBColumn& column);
    void removeColumn(TcxGridDBColumn& column);
    void applyOptions();
    // The data, grouping or columns changed: groups, summaries and the detail index are read again.
    void invalidateRows();
    const GridGrouping& grouping() const;
    const GridDetailIndex& detailIndex() const;
    std::uint32_t recordId(int row) const;
    void setRecordExpanded(int row, bool expanded, bool recursive);
    void appendRows(std::vector<TcxGridViewRow>& out, int level) const;
    void appendDataRow(std::vector<TcxGridViewRow>& out, int row, int level) const;
    void appendGroup(std::vector<TcxGridViewRow>& out, const GridGroup& group, int level) const;
    std::string groupRowText(const GridGroup& group) const;
    std::string describeRow(const TcxGridViewRow& row) const;
    std::string footerLine(const std::vector<rtl::Variant>& values,
                           const std::vector<TcxGridSummaryItem>& items, int level) const;
    // The focused column's properties while its cell can be changed through its editor.
    TcxGridDBColumn* editableColumn(TcxEditorKind kind);
    // The view gets the grid's keys now: its grid has the focus and it is the grid's focused view.
    bool hasKeyboard() const;

    const std::vector<GridColumn*>& gridColumns() const override;
    void gridLayoutChanged() override {}
    void gridChanged(std::string_view what) override;
    bool gridConfirm(const std::string& text) override;
    void gridFocus() override;
    void gridTitleClick(GridColumn& column) override;
    void gridCellClick(GridColumn& column) override;
    void gridDblClick() override;
    void gridRowChanged() override;

    std::unique_ptr<GridView> view_;
    TcxGridDBDataController controller_;
    std::vector<ComponentRef<TcxGridDBColumn>> columns_;
    mutable std::vector<GridColumn*> liveColumns_; // the columns alive, as gridColumns() last gave them
    TcxGridOptionsData optionsData_;
    TcxGridOptionsBehavior optionsBehavior_;
    TcxGridOptionsSelection optionsSelection_;
    TcxGridOptionsView optionsView_;
    ComponentRef<TcxGridLevel> level_;
    int focusedRow_ = -1;
    int askedRow_ = -1; // the row OnCanFocusRecord last let the view move to
    std::vector<TcxGridSummaryItem> footerItems_;
    std::vector<TcxGridSummaryItem> groupItems_;
    mutable GridGrouping grouping_;
    mutable bool groupingValid_ = false;
    mutable bool expandAllPending_ = false; // fullExpand came while the groups were not made
    mutable GridDetailIndex detailIndex_;
    std::set<std::uint32_t> expanded_; // master records with their details shown, by record id
    int updateCount_ = 0;
    bool updateMissed_ = false;
};

// Redrawing suspended for the guard's life (BeginUpdate / EndUpdate).
class TcxGridUpdateLock {
public:
    explicit TcxGridUpdateLock(TcxGridDBTableView& view) : view_(view) { view_.beginUpdate(); }
    ~TcxGridUpdateLock() { view_.endUpdate(); }
    TcxGridUpdateLock(const TcxGridUpdateLock&) = delete;
    TcxGridUpdateLock& operator=(const TcxGridUpdateLock&) = delete;

private:
    TcxGridDBTableView& view_;
};

// A level of the grid: the view it shows and its child levels, whose views are its details.
class TcxGridLevel : public Derive<"TcxGridLevel", TComponent> {
public:
    TcxGridDBTableView* gridView() const { return view_.get(); }
    void setGridView(TcxGridDBTableView* view);
    TcxGrid* grid() const { return grid_.get(); }
    TcxGridLevel* parentLevel() const { return parent_.get(); }
    // A child level (a detail of this level's view), owned like this one.
    TcxGridLevel* createLevel(std::string name = {});
    int levelCount() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* level(int index) const { return levels_.at(static_cast<std::size_t>(index)).get(); }

private:
    friend class TcxGrid;
    friend class TcxGridDBTableView;

    ComponentRef<TcxGridDBTableView> view_;
    ComponentRef<TcxGrid> grid_;
    ComponentRef<TcxGridLevel> parent_;
    std::vector<ComponentRef<TcxGridLevel>> levels_;
};

class TcxGrid : public Derive<"TcxGrid", TcxControl> {
public:
    TcxGrid();

    // Levels at the top of the grid, in order; the level is owned by the grid's owner.
    TcxGridLevel* createLevel(std::string name = {});
    int levelCount() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* level(int index) const { return levels_.at(static_cast<std::size_t>(index)).get(); }
    // The view keys and clicks go to: the one set, else the first level's.
    TcxGridDBTableView* focusedView() const;
    void setFocusedView(TcxGridDBTableView* view);

    // A person's clicks on the focused view (the grid takes the focus first); errors go to the
    // application's handler.
    void clickCell(int row, int column, ShiftState shift = NoShift);
    // A click on a row of the first level's viewRows(): a data row (of any level) becomes the focused
    // record of its view, which becomes the focused view, its master rows following; a group row is
    // focused as the view's group. A hyperlink cell opens.
    void clickViewRow(int viewRow, int column, ShiftState shift = NoShift);
    // A click on the expand button of a row of the first level's viewRows(): a group row, or a data
    // row whose view has detail levels (a master row), expands or collapses. False, and nothing
    // happens, for any other row.
    bool setViewRowExpanded(int viewRow, bool expanded);
    // A click on the new-item row of the focused view: a row is inserted where inserting is allowed.
    void clickNewItemRow();
    void clickColumnHeader(int column);
    void doubleClick();

    bool wantsKey(Key key, ShiftState shift) const override;
    bool claimsKey(Key key, ShiftState shift) const override;
    bool focusOnClick() const override { return true; }
    // The focused view's name and summary line, its group columns, its detail views and its footer
    // texts.
    std::string describeValue() const override;

protected:
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;
    void doEnter() override;
    void doExit() override;

private:
    void input(const std::function<void()>& action);

    std::vector<ComponentRef<TcxGridLevel>> levels_;
    ComponentRef<TcxGridDBTableView> focused_;
};

} // namespace ui
