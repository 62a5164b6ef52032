// The framework's data grid (TDBGrid): columns declared or made from the dataset's fields, the
// selected column and current row following the dataset, title and cell clicks, editing through the
// dataset, selected rows by bookmark, and its rows as text. The behaviour is the shared grid view.
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBGridView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect,
};
using TDBGridOptions = data::Set<TDBGridOption>;
using enum TDBGridOption;

// A column of the framework's grid (Title.Caption is the caption).
class TColumn final : public GridColumn {};

enum class TDBGridColumnsState { csDefault, csCustomized };

// The grid's columns: made from the dataset's visible fields (csDefault) until one is added in code
// (csCustomized), after which they stay as declared.
class TDBGridColumns {
public:
    explicit TDBGridColumns(std::function<void()> changed) : changed_(std::move(changed)) {}

    int count() const { return static_cast<int>(items_.size()); }
    TColumn& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    TColumn& add();
    void clear();
    TDBGridColumnsState state() const { return state_; }
    // Back to columns made from the fields.
    void restoreDefaults();
    // The first column showing the field (by name, without case); nothing when none does.
    TColumn* find(std::string_view fieldName) const;

    // The grid's side: columns made again from the fields when they are the default ones.
    void makeDefault(const data::TDataSet* dataSet);
    const std::vector<GridColumn*>& all() const;

private:
    TColumn& push(std::string fieldName);

    std::vector<std::unique_ptr<TColumn>> items_;
    mutable std::vector<GridColumn*> all_; // as all() last gave them
    TDBGridColumnsState state_ = TDBGridColumnsState::csDefault;
    std::function<void()> changed_;
};

class TCustomGrid : public Derive<"TCustomGrid", TCustomControl> {};

using TDBGridClickEvent = std::function<void(TColumn& column)>;

class TCustomDBGrid : public Derive<"TCustomDBGrid", TCustomGrid>, private GridViewHost {
public:
    TCustomDBGrid();
    ~TCustomDBGrid() override;

    data::TDataSource* dataSource() const { return view_->data().dataSource(); }
    void setDataSource(data::TDataSource* source);
    TDBGridColumns& columns() { return columns_; }
    const TDBGridColumns& columns() const { return columns_; }
    TDBGridOptions options() const { return options_; }
    void setOptions(TDBGridOptions options);
    bool readOnly() const { return view_->data().readOnly(); }
    void setReadOnly(bool readOnly);

    // The selected column's index (SelectedIndex) and field (SelectedField); see GridView.
    int selectedIndex() const { return view_->selectedIndex(); }
    void setSelectedIndex(int index) { view_->setSelectedIndex(index); }
    TColumn* selectedColumn() const;
    data::TField* selectedField() const;
    // The next visible column, from the last back to the first: the Enter rule of the windows.
    void selectNextColumn() { view_->selectNextColumn(); }
    // The dataset's current row, 0-based (-1: none), and the rows shown.
    int row() const { return view_->currentRow(); }
    int rowCount() const { return view_->rowCount(); }
    TBookmarkList& selectedRows() { return view_->data().selectedRows(); }
    bool editorMode() const { return view_->editorMode(); }
    std::string cellText(int row, int column) const { return view_->cellText(row, column); }
    // The grid's titles and rows, as GridView::describe writes them.
    std::string describe() const { return view_->describe(); }
    std::vector<GridTextLine> describeLines() const { return view_->describeLines(); }
    // The cell editor's whole text is selected (Ctrl+A, or the editor just opened).
    bool editorTextSelected() const { return view_->editorTextSelected(); }

    // A person's clicks: on a column title (with dgTitles), on a cell (the grid takes the focus
    // first), a double click on the current cell. Errors go to the application's handler.
    void clickTitle(int column);
    void clickCell(int row, int column, ShiftState shift = NoShift);
    void doubleClick();

    TDBGridClickEvent OnTitleClick;
    TDBGridClickEvent OnCellClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;

    bool wantsKey(Key key, ShiftState shift) const override;
    bool claimsKey(Key key, ShiftState shift) const override { return view_->claimsKey(key, shift); }
    bool focusOnClick() const override { return true; }
    bool hasReadOnly() const override { return true; }
    bool isReadOnly() const override { return readOnly(); }
    std::string describeValue() const override { return view_->summary(); }

protected:
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;
    void doExit() override;
    void beforeDestruction() override;

private:
    const std::vector<GridColumn*>& gridColumns() const override { return columns_.all(); }
    void gridLayoutChanged() override;
    void gridChanged(std::string_view what) override { changed(what); }
    bool gridConfirm(const std::string& text) override;
    void gridFocus() override;
    void gridTitleClick(GridColumn& column) override;
    void gridCellClick(GridColumn& column) override;
    void gridDblClick() override;
    void gridColumnExit() override;
    void gridColumnEnter() override;
    // Runs a person's input as the application runs it.
    void input(const std::function<void()>& action);
    void applyOptions();

    TDBGridColumns columns_;
    TDBGridOptions options_;
    std::unique_ptr<GridView> view_;
};

class TDBGrid : public Derive<"TDBGrid", TCustomDBGrid> {};

} // namespace ui
