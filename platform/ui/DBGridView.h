// The behaviour of a data grid, shared by its faces (the framework's TDBGrid, the cx table view):
// the selected column and the current row, moving with keys and clicks, typing into a cell through
// the dataset (leaving the row posts), inserting and deleting rows, selecting rows by bookmark, and
// the grid as text. The face owns the columns and says what its options allow.
#pragma once

#include "platform/ui/DBGridColumn.h"
#include "platform/ui/DBGridData.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A line of a grid's text: `row` is the row it shows, counted as clicks count them, -1 for the
// titles, the new-item row and footers.
struct GridTextLine {
    int row = -1;
    std::string text;
};

// The lines as one text, each ended by a line break.
std::string joinGridText(const std::vector<GridTextLine>& lines);

// What Enter does in the grid itself (the windows' Enter rules may move the column before it).
enum class GridEnter {
    CommitCell, // writes the cell being typed and closes its editor
    NextCell,   // that, then the next cell; from the last column the first of the next row
};

// What the face's options allow.
struct GridBehaviour {
    bool editing = true;       // cells can be typed into
    bool inserting = true;     // Ins inserts a row
    bool deleting = true;      // Ctrl+Del deletes the row, or the selected rows
    bool appending = true;     // moving down from the last row appends one
    bool confirmDelete = true; // the framework's question comes first
    bool tabs = true;          // Tab moves between cells instead of leaving the grid
    bool rowSelect = false;    // whole rows: no cell is selected or edited
    bool multiSelect = false;  // rows are selected by bookmark
    bool cancelOnExit = true;  // leaving the grid drops an inserted row nothing was typed into
    bool postOnExit = false;   // leaving the grid posts the row being edited
    bool titleClicks = true;   // column titles can be clicked
    GridEnter enter = GridEnter::CommitCell;
};

// The face, as the view needs it.
class GridViewHost {
public:
    virtual ~GridViewHost() = default;
    // The columns in order.
    virtual const std::vector<GridColumn*>& gridColumns() const = 0;
    // The dataset opened, closed or changed its fields (a face without declared columns makes them
    // from the fields here, before they are bound).
    virtual void gridLayoutChanged() = 0;
    // Something a front end shows changed.
    virtual void gridChanged(std::string_view what) = 0;
    // The delete question; true goes on.
    virtual bool gridConfirm(const std::string& text) = 0;
    // The dataset asks for the grid: it takes the focus when it can.
    virtual void gridFocus() = 0;
    virtual void gridTitleClick(GridColumn&) {}
    virtual void gridCellClick(GridColumn&) {}
    virtual void gridDblClick() {}
    virtual void gridColumnExit() {}
    virtual void gridColumnEnter() {}
    // The current row changed (another row, or the rows were read again).
    virtual void gridRowChanged() {}
};

class GridView final : private GridDataEvents {
public:
    explicit GridView(GridViewHost& host);
    ~GridView() override;
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;

    GridDataController& data() { return data_; }
    const GridDataController& data() const { return data_; }
    const GridBehaviour& behaviour() const { return behaviour_; }
    void setBehaviour(const GridBehaviour& behaviour);
    // Binds the columns to the dataset's fields again (after columns were added or renamed).
    void bindColumns();

    // Index into the columns. Selecting a hidden column selects the next visible one (or the
    // previous when none follows); leaving a cell writes the text typed into it (a refusal raises
    // and the column stays).
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    GridColumn* selectedColumn() const;
    // The next visible column; from the last, the first (what Enter does under the windows' rules).
    void selectNextColumn();

    int rowCount() const { return data_.rowCount(); }
    int currentRow() const { return data_.currentRow(); }
    // The cell as shown (the text being typed for the edited cell); empty outside the rows.
    std::string cellText(int row, int column) const;
    bool editorMode() const { return editorOpen_; }
    // The editor's whole text is selected (Ctrl+A, or the editor just opened).
    bool editorTextSelected() const { return editorOpen_ && editor_.allSelected(); }
    // Whether the user can type into the selected cell now.
    bool canEditCell() const;

    // A person's input; errors raise to the caller (the face passes them to the application).
    void keyDown(Key& key, ShiftState shift);
    void keyPress(char32_t& ch);
    bool wantsKey(Key key, ShiftState shift) const;
    // Esc while a cell or a row is being edited: the grid cancels it before any window shortcut.
    bool claimsKey(Key key, ShiftState shift) const;
    // Rows of the page that PgUp and PgDn move over.
    void setPageRows(int rows) { pageRows_ = rows > 0 ? rows : 1; }
    // A click on a cell: the row and column become current; with multi-select the row is selected
    // alone, or toggled with Ctrl; a check column's cell toggles. A click outside the rows does nothing.
    void clickCell(int row, int column, ShiftState shift);
    void clickTitle(int column);
    void doubleClick();
    // The grid loses the focus: the typed cell is written (a refusal raises: the focus stays), and
    // an untouched inserted row is dropped.
    void exit();
    // Writes the text typed into the cell now.
    void commitEditor();
    // The selected cell's editor holds `text` as if typed over its content (a pop-up memo's text);
    // false when the cell cannot be edited now.
    bool setEditorText(const std::string& text);
    // Puts the row in edit for a change made through the selected cell's editor (a toggle, a
    // choice from a list); false when the cell cannot be edited now.
    bool beginCellChange();
    // After such a change is in the field: posts when the column posts at once, then tells it.
    void editorChanged(GridColumn& column);

    // The visible columns' titles (the selected one in brackets), then one line per row: '>' marks
    // the current row, '*' a selected one; cells are separated by " | ".
    std::string describe() const { return joinGridText(describeLines()); }
    std::vector<GridTextLine> describeLines() const;
    // One line: the current row, the row count and the selected column.
    std::string summary() const;

private:
    void dataActiveChanged() override;
    void dataChanged() override;
    void dataRecordChanged(data::TField* field) override;
    void dataEditingChanged() override;
    void dataUpdate() override;
    void dataFocusField(data::TField& field) override;

    const std::vector<GridColumn*>& columns() const { return host_.gridColumns(); }
    int visibleColumn(int from, int step) const;
    bool canChangeRows() const;
    void openEditor();
    void closeEditor();
    void typeChar(char32_t ch);
    // The selected check column's field takes its other text.
    void toggleCheck();
    void moveRows(int distance, bool extend);
    void nextRow(bool extend);
    void priorRow(bool extend);
    void nextCell();
    void priorCell();
    void deleteRows();
    void escape();
    void rowMaybeChanged();

    GridViewHost& host_;
    GridDataController data_;
    GridBehaviour behaviour_;
    int selectedIndex_ = 0;
    int pageRows_ = 10;
    bool editorOpen_ = false;
    bool editorModified_ = false;
    bool writing_ = false;
    TextBuffer editor_;
    int lastRow_ = -1;
    // The columns' fields as last bound to an open dataset's field list: a reopening that gives the
    // same fields back (the same list stamp) binds the same columns to them without looking them up.
    struct BoundFields {
        std::uint64_t stamp = 0; // 0: nothing bound yet
        std::vector<GridColumn*> columns;
        std::vector<std::string> names;
        std::vector<data::TField*> fields;
    };
    BoundFields bound_;
    bool bindFromLast(data::TDataSet& ds, const std::vector<GridColumn*>& all);
};

} // namespace ui
