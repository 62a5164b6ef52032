// The cx grid the windows use: the TcxGrid control shows levels, each with a view; the
// TcxGridDBTableView is the grid's behaviour (GridView) over its data controller, with
// TcxGridDBColumn components as its columns. Views linked by key fields as detail levels, banded
// views, footer sums, grouping and column editors grow on this split.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBGridView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TcxGrid;
class TcxGridDBTableView;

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

protected:
    void beforeDestruction() override;

private:
    friend class TcxGridDBTableView;

    ComponentRef<TcxGridDBTableView> view_;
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
    const std::string& masterKeyFieldNames() const { return masterKeyFieldNames_; }
    void setMasterKeyFieldNames(std::string names) { masterKeyFieldNames_ = std::move(names); }
    const std::string& detailKeyFieldNames() const { return detailKeyFieldNames_; }
    void setDetailKeyFieldNames(std::string names) { detailKeyFieldNames_ = std::move(names); }
    int recordCount() const { return data_.rowCount(); }

private:
    GridDataController& data_;
    std::string keyFieldNames_;
    std::string masterKeyFieldNames_;
    std::string detailKeyFieldNames_;
};

struct TcxGridOptionsView {
    bool columnAutoWidth = false; // the visible columns share the grid's width
    bool groupByBox = true;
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
    TcxGrid* site() const { return site_.get(); }
    GridView& core() { return *view_; }
    const GridView& core() const { return *view_; }
    std::string describe() const { return view_->describe(); }

    TNotifyEvent OnDblClick;
    TcxGridColumnEvent OnCellClick;
    TcxGridColumnEvent OnColumnHeaderClick;
    TcxGridFocusedRecordEvent OnFocusedRecordChanged;
    TKeyEvent OnKeyDown;
    TcxGridCustomDrawCellEvent OnCustomDrawCell;

protected:
    void beforeDestruction() override;

private:
    friend class TcxGridDBColumn;
    friend class TcxGridLevel;
    friend class TcxCustomDrawCell;

    void addColumn(TcxGridDBColumn& column);
    void removeColumn(TcxGridDBColumn& column);
    void applyOptions();

    std::vector<GridColumn*> gridColumns() const override;
    void gridLayoutChanged() override {}
    void gridChanged(std::string_view what) override { changed(what); }
    bool gridConfirm(const std::string& text) override;
    void gridFocus() override;
    void gridTitleClick(GridColumn& column) override;
    void gridCellClick(GridColumn& column) override;
    void gridDblClick() override;
    void gridRowChanged() override;

    std::unique_ptr<GridView> view_;
    TcxGridDBDataController controller_;
    std::vector<ComponentRef<TcxGridDBColumn>> columns_;
    TcxGridOptionsData optionsData_;
    TcxGridOptionsBehavior optionsBehavior_;
    TcxGridOptionsSelection optionsSelection_;
    TcxGridOptionsView optionsView_;
    ComponentRef<TcxGrid> site_;
    int focusedRow_ = -1;
};

// A level of the grid: the view it shows.
class TcxGridLevel : public Derive<"TcxGridLevel", TComponent> {
public:
    TcxGridDBTableView* gridView() const { return view_.get(); }
    void setGridView(TcxGridDBTableView* view);
    TcxGrid* grid() const { return grid_.get(); }

private:
    friend class TcxGrid;

    ComponentRef<TcxGridDBTableView> view_;
    ComponentRef<TcxGrid> grid_;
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
    void setFocusedView(TcxGridDBTableView* view) { focused_ = view; }

    // A person's clicks on the focused view (the grid takes the focus first); errors go to the
    // application's handler.
    void clickCell(int row, int column, ShiftState shift = NoShift);
    void clickColumnHeader(int column);
    void doubleClick();

    bool wantsKey(Key key, ShiftState shift) const override;
    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

protected:
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;
    void doExit() override;

private:
    void input(const std::function<void()>& action);

    std::vector<ComponentRef<TcxGridLevel>> levels_;
    ComponentRef<TcxGridDBTableView> focused_;
};

} // namespace ui
