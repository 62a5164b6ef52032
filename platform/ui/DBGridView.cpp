// The grid's behaviour: columns, cells, keys, clicks and the text of the grid.
#include "platform/ui/DBGridView.h"

#include "platform/data/Field.h"
#include "platform/ui/Describe.h"

#include <algorithm>

namespace ui {

namespace {

// The grid writes a cell itself: its own field change must not reload the editor.
class WritingScope {
public:
    explicit WritingScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag even when the write raises. It sets false instead of restoring the earlier
    // value, so these scopes must not be nested.
    ~WritingScope() { flag_ = false; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    bool& flag_;
};

} // namespace

GridView::GridView(GridViewHost& host) : host_(host), data_(*this) {}

GridView::~GridView() {
    // Done while the view's members are still whole, so leaving the source cannot call back into a
    // half-destroyed view.
    data_.detach();
}

void GridView::setBehaviour(const GridBehaviour& behaviour) {
    behaviour_ = behaviour;
    if (!behaviour_.multiSelect) data_.selectedRows().clear();
    // Text typed but not committed is dropped here, not written to the field.
    if (behaviour_.rowSelect || !behaviour_.editing) closeEditor();
    host_.gridChanged("Options");
}

// Reuses the fields found last time when the field list's stamp, the column pointers and their
// names are all the same; a stamp of 0 counts as nothing remembered. Names and fields run parallel
// to the columns by index. All names are compared before the first bind, so a false result leaves
// every column as it was.
bool GridView::bindFromLast(data::TDataSet& ds, const std::vector<GridColumn*>& all) {
    if (bound_.stamp == 0 || bound_.stamp != ds.Fields().stamp() || bound_.columns != all) return false;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->fieldName() != bound_.names[i]) return false;
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->bindField(bound_.fields[i]);
    return true;
}

void GridView::bindColumns() {
    data::TDataSet* ds = data_.dataSet();
    const std::vector<GridColumn*>& all = columns();
    // Without a dataset all columns are unbound, so none keeps a field pointer. The remembered
    // bindings are left alone and can serve again if the same stamp comes back.
    if (ds == nullptr || ds->Fields().Count() == 0) {
        for (GridColumn* column : all)
            column->bindField(ds != nullptr ? ds->FindField(column->fieldName()) : nullptr);
    } else if (!bindFromLast(*ds, all)) {
        bound_.stamp = ds->Fields().stamp();
        bound_.columns = all;
        bound_.names.clear();
        bound_.fields.clear();
        for (GridColumn* column : all) {
            column->bindField(ds->FindField(column->fieldName()));
            bound_.names.push_back(column->fieldName());
            bound_.fields.push_back(column->field());
        }
    }
    const int count = static_cast<int>(all.size());
    // Keeps the index in range after columns were removed, then steps off a hidden column, looking
    // right first and then left. With column 1 hidden and columns 0 and 2 visible, index 1 becomes
    // 2. The index is set directly here, without the host's column exit and enter calls.
    selectedIndex_ = std::clamp(selectedIndex_, 0, std::max(count - 1, 0));
    if (count > 0 && !all[static_cast<std::size_t>(selectedIndex_)]->visible()) {
        int visible = visibleColumn(selectedIndex_, 1);
        if (visible < 0) visible = visibleColumn(selectedIndex_, -1);
        if (visible >= 0) selectedIndex_ = visible;
    }
    host_.gridChanged("Columns");
}

// The search includes `from` itself, so callers looking for a neighbour pass index + 1 or index -
// 1. A start outside the range gives -1 at once; step must not be 0.
int GridView::visibleColumn(int from, int step) const {
    const std::vector<GridColumn*>& all = columns();
    for (int i = from; i >= 0 && i < static_cast<int>(all.size()); i += step)
        if (all[static_cast<std::size_t>(i)]->visible()) return i;
    return -1;
}

GridColumn* GridView::selectedColumn() const {
    const std::vector<GridColumn*>& all = columns();
    // The column list can have shrunk since the index was set, so callers must expect null.
    return selectedIndex_ < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(selectedIndex_)]
                                                         : nullptr;
}

void GridView::setSelectedIndex(int index) {
    const int count = static_cast<int>(columns().size());
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    // A hidden target gives way to the nearest visible column on its right, else on its left. This
    // lets callers pass 0 or count - 1 for the first or last visible column.
    int target = visibleColumn(index, 1);
    if (target < 0) target = visibleColumn(index, -1);
    if (target < 0 || target == selectedIndex_) return;
    // Must run before the index changes, because commitEditor writes to the column selected now.
    // If the field refuses the text, the exception leaves the selection and the open editor where
    // they are.
    commitEditor();
    host_.gridColumnExit();
    selectedIndex_ = target;
    host_.gridColumnEnter();
    host_.gridChanged("SelectedIndex");
}

void GridView::selectNextColumn() {
    int next = visibleColumn(selectedIndex_ + 1, 1);
    // Past the last visible column it wraps to the first one in the same row, unlike nextCell,
    // which goes on to the next row.
    if (next < 0) next = visibleColumn(0, 1);
    if (next >= 0) setSelectedIndex(next);
}

std::string GridView::cellText(int row, int column) const {
    const std::vector<GridColumn*> all = columns();
    if (column < 0 || column >= static_cast<int>(all.size())) return {};
    // Typed text reaches the field only on commit, so the open cell has to be read from the
    // editor.
    if (editorOpen_ && row == currentRow() && column == selectedIndex_) return editor_.text();
    std::string text;
    data_.readRow(row, [&] { text = all[static_cast<std::size_t>(column)]->displayText(); });
    return text;
}

bool GridView::canChangeRows() const {
    return data_.canModify();
}

bool GridView::canEditCell() const {
    GridColumn* column = selectedColumn();
    return behaviour_.editing && !behaviour_.rowSelect && data_.canModify() && column != nullptr &&
           column->canModify();
}

void GridView::openEditor() {
    GridColumn* column = selectedColumn();
    // Loads the field's Text, not the column's formatted displayText. All of it is selected, so
    // typing 5 into a cell holding 12 gives 5, not 125. The modified flag starts false, so an
    // editor opened but not typed in writes nothing on commit.
    editor_.setText(column != nullptr && column->field() != nullptr ? column->field()->Text()
                                                                    : std::string());
    editor_.selectAll();
    editorOpen_ = true;
    editorModified_ = false;
    host_.gridChanged("Editor");
}

// Discards whatever was typed; commitEditor is the way to keep it.
void GridView::closeEditor() {
    if (!editorOpen_) return;
    editorOpen_ = false;
    editorModified_ = false;
    host_.gridChanged("Editor");
}

void GridView::commitEditor() {
    if (!editorOpen_) return;
    if (editorModified_) {
        GridColumn* column = selectedColumn();
        if (data::TField* field = column != nullptr ? column->field() : nullptr) {
            const std::string typed = editor_.text();
            // While the flag is up, dataRecordChanged ignores the change this write causes instead
            // of reloading the editor. If writeText raises, closeEditor below is not reached and
            // the typed text stays open for correction.
            WritingScope writing(writing_);
            column->writeText(*field, typed);
        }
    }
    closeEditor();
}

bool GridView::setEditorText(const std::string& text) {
    if (!editorOpen_) {
        // Edit mode comes before the editor, which then loads its text from the record being
        // edited. Opening also resets the modified flag, so the flag is set only after the new
        // text is in.
        if (!canEditCell() || !data_.edit()) return false;
        openEditor();
    }
    editor_.setText(text);
    editorModified_ = true;
    host_.gridChanged("Editor");
    return true;
}

bool GridView::beginCellChange() {
    return canEditCell() && data_.edit();
}

void GridView::typeChar(char32_t ch) {
    if (!editorOpen_) {
        if (!canEditCell() || !data_.edit()) return;
        openEditor();
    }
    // Character 8 is Backspace and erases backwards. keyPress lets it through only with an editor
    // open, so it does not start an edit.
    if (ch == 8)
        editor_.erase(true);
    else
        editor_.type(ch);
    editorModified_ = true;
    host_.gridChanged("Editor");
}

void GridView::toggleCheck() {
    GridColumn* column = selectedColumn();
    // The order matters: the column is checked first, so a click or Space on a cell that is no
    // check column does not put the dataset in edit.
    if (column == nullptr || !column->isCheckBox() || !beginCellChange()) return;
    data::TField* field = column->field();
    if (field == nullptr) return;
    // The value goes straight to the field without WritingScope, so the record change it causes
    // still reaches the host as a data change.
    field->setValue(column->toggledValue());
    editorChanged(*column);
}

void GridView::editorChanged(GridColumn& column) {
    // If the post raises, editValueChanged is not run.
    if (column.postsAtOnce()) data_.post();
    column.editValueChanged();
}

void GridView::moveRows(int distance, bool extend) {
    TBookmarkList& selected = data_.selectedRows();
    // Extending marks the row being left and, after the move, the row reached: Shift+Down twice
    // from row 2 selects rows 2, 3 and 4. A plain move clears the selection first.
    if (behaviour_.multiSelect) {
        if (extend)
            selected.setCurrentRowSelected(true);
        else
            selected.clear();
    }
    data_.moveBy(distance);
    if (behaviour_.multiSelect && extend) selected.setCurrentRowSelected(true);
}

void GridView::nextRow(bool extend) {
    data::TDataSet* ds = data_.dataSet();
    if (ds == nullptr) return;
    // editorModified_ is asked as well, because text still in the editor has not reached the
    // dataset and Modified() may be false despite it.
    if (data_.inserting() && !ds->Modified() && !editorModified_) {
        // An untouched new row: Down leaves it only towards a row below it, dropping it.
        if (currentRow() < rowCount() - 1) data_.cancel();
        return;
    }
    moveRows(1, extend);
    // On the last of 5 rows MoveBy(1) finds no further record and the dataset reports its end,
    // which turns Down into a new row.
    if (data_.eof() && behaviour_.appending && behaviour_.editing && canChangeRows()) data_.append();
}

void GridView::priorRow(bool extend) {
    data::TDataSet* ds = data_.dataSet();
    if (ds == nullptr) return;
    if (data_.inserting() && !ds->Modified() && !editorModified_) {
        // The cancel takes the place of the move: the dataset decides which row is current after
        // it.
        data_.cancel();
        return;
    }
    moveRows(-1, extend);
}

void GridView::nextCell() {
    const int next = visibleColumn(selectedIndex_ + 1, 1);
    if (next >= 0) {
        setSelectedIndex(next);
        return;
    }
    // Committing first puts typed text into the row, so nextRow sees a new row as modified and
    // posts it instead of treating it as untouched. A refusal raises here, before any move.
    commitEditor();
    nextRow(false);
    setSelectedIndex(0);
}

void GridView::priorCell() {
    const int prior = visibleColumn(selectedIndex_ - 1, -1);
    if (prior >= 0) {
        setSelectedIndex(prior);
        return;
    }
    commitEditor();
    priorRow(false);
    // The last index is passed even if that column is hidden, as setSelectedIndex then finds the
    // visible one to its left.
    setSelectedIndex(static_cast<int>(columns().size()) - 1);
}

void GridView::deleteRows() {
    data::TDataSet* ds = data_.dataSet();
    if (!behaviour_.deleting || !canChangeRows() || ds == nullptr || ds->IsEmpty()) return;
    TBookmarkList& selected = data_.selectedRows();
    // Without selected rows, even a multi-select grid deletes just the current row.
    const bool many = behaviour_.multiSelect && selected.count() > 0;
    if (behaviour_.confirmDelete &&
        !host_.gridConfirm(many ? "Delete all selected records?" : "Delete record?"))
        return;
    // Closed only after the question, so answering no keeps the text being typed. It is dropped,
    // not committed, since its row is about to go.
    closeEditor();
    if (many)
        selected.deleteRows();
    else
        data_.deleteCurrent();
}

void GridView::escape() {
    // Escape works in two steps: the first drops typed text and leaves the row in edit, the next
    // cancels the row's other changes.
    if (editorOpen_ && editorModified_) {
        closeEditor();
        return;
    }
    closeEditor();
    data_.cancel();
}

// A case that breaks sets key to 0, which marks it as used, even when nothing could be done, as
// with Insert in a grid that may not insert. A case that returns leaves the key for others to
// handle.
void GridView::keyDown(Key& key, ShiftState shift) {
    if (!data_.active()) return;
    // Ctrl with Alt is left out because AltGr, which types characters on many keyboards, arrives
    // as that pair.
    const bool ctrl = shift.ctrl && !shift.alt;
    switch (key) {
    case VK_UP:
        priorRow(shift.shift);
        break;
    case VK_DOWN:
        nextRow(shift.shift);
        break;
    case VK_PRIOR:
        moveRows(-pageRows_, shift.shift);
        break;
    case VK_NEXT:
        moveRows(pageRows_, shift.shift);
        break;
    case VK_HOME:
    case VK_END:
        // With whole rows selected there is no cell to move between, so Home and End go to the
        // first and last row without Ctrl.
        if (ctrl || behaviour_.rowSelect) {
            key == VK_HOME ? data_.first() : data_.last();
        } else if (editorOpen_) {
            editor_.move(key);
        } else {
            const int count = static_cast<int>(columns().size());
            key == VK_HOME ? setSelectedIndex(0) : setSelectedIndex(count - 1);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (editorOpen_) {
            editor_.move(key);
        } else if (!behaviour_.rowSelect) {
            const int step = key == VK_LEFT ? -1 : 1;
            const int to = visibleColumn(selectedIndex_ + step, step);
            if (to >= 0) setSelectedIndex(to);
        }
        break;
    case VK_TAB:
        // Returning leaves the key set, so Tab can still move the focus between controls.
        if (!behaviour_.tabs || ctrl || shift.alt) return;
        shift.shift ? priorCell() : nextCell();
        break;
    case VK_INSERT:
        if (shift.none() && behaviour_.inserting && behaviour_.editing && canChangeRows()) data_.insert();
        break;
    case VK_DELETE:
        if (ctrl) {
            deleteRows();
        } else if (shift.none() && editorOpen_) {
            // Only a real erasure marks the text as modified; Delete at the end of the text must
            // not cause a write on commit.
            if (editor_.erase(false)) editorModified_ = true;
            host_.gridChanged("Editor");
        }
        break;
    case VK_ESCAPE:
        escape();
        break;
    case 'A': // Ctrl+A selects the text being typed, a refused one too: what is typed next replaces it
        if (!ctrl || shift.shift || !editorOpen_) return;
        editor_.selectAll();
        host_.gridChanged("Editor");
        break;
    default:
        return;
    }
    key = 0;
}

void GridView::keyPress(char32_t& ch) {
    if (!data_.active()) return;
    if (ch == 13) {
        // If the field refuses the text, the exception keeps the selection on this cell, as
        // nextCell is not reached.
        commitEditor();
        if (behaviour_.enter == GridEnter::NextCell) nextCell();
        ch = 0;
        return;
    }
    if (ch == 8 && !editorOpen_) return;
    // Columns that take no typing swallow Backspace and printable characters, so no editor opens;
    // Space alone acts, and toggleCheck ignores it unless this is a check column.
    if (GridColumn* column = selectedColumn(); column != nullptr && !column->typesText()) {
        if (ch == ' ') toggleCheck();
        if (ch == 8 || ch >= 32) ch = 0;
        return;
    }
    // Other control characters pass on unused: Ctrl+A arrives here as 1, after keyDown has dealt
    // with it.
    if (ch == 8 || ch >= 32) {
        typeChar(ch);
        ch = 0;
    }
}

bool GridView::claimsKey(Key key, ShiftState shift) const {
    return key == VK_ESCAPE && wantsKey(key, shift);
}

bool GridView::wantsKey(Key key, ShiftState shift) const {
    switch (key) {
    case VK_TAB:
        return behaviour_.tabs && !shift.ctrl && !shift.alt;
    case VK_RETURN:
        // Enter is wanted only if it would do something: commit an open editor or move to the next
        // cell.
        return shift.none() && (editorOpen_ || behaviour_.enter == GridEnter::NextCell);
    case VK_ESCAPE:
        // With no editor open and no row in edit there is nothing to undo, so Escape is not asked
        // for and may serve the surrounding window.
        return shift.none() && (editorOpen_ || data_.editing());
    default:
        return false;
    }
}

void GridView::clickCell(int row, int column, ShiftState shift) {
    if (!data_.active() || row < 0 || row >= rowCount()) return;
    if (row != currentRow()) {
        // The text belongs to the row being left, so it is written before the move; a refusal
        // stops the click there.
        commitEditor();
        data_.moveTo(row);
    }
    if (column >= 0 && !behaviour_.rowSelect) setSelectedIndex(column);
    if (behaviour_.multiSelect) {
        TBookmarkList& selected = data_.selectedRows();
        // Ctrl adds or removes the row and keeps the others; a plain click leaves it as the only
        // one. Both work on the current row, so they must follow the move.
        if (shift.ctrl) {
            selected.setCurrentRowSelected(!selected.currentRowSelected());
        } else {
            selected.clear();
            selected.setCurrentRowSelected(true);
        }
    }
    GridColumn* clicked = selectedColumn();
    // The clicked column must be the selected one: a hidden column gives way to a neighbour, row
    // selection leaves the index alone, and a click outside the columns may pass a negative
    // number. None of these may toggle a cell that was not clicked.
    if (clicked != nullptr && column == selectedIndex_ && clicked->isCheckBox()) toggleCheck();
    if (clicked != nullptr) host_.gridCellClick(*clicked);
}

void GridView::clickTitle(int column) {
    const std::vector<GridColumn*> all = columns();
    if (!behaviour_.titleClicks || column < 0 || column >= static_cast<int>(all.size())) return;
    host_.gridTitleClick(*all[static_cast<std::size_t>(column)]);
}

void GridView::doubleClick() {
    host_.gridDblClick();
}

void GridView::exit() {
    data::TDataSet* ds = data_.dataSet();
    // An insert counts as untouched only if neither the dataset nor the editor holds anything new;
    // then it is dropped instead of posted as an empty row.
    if (ds != nullptr && behaviour_.cancelOnExit && data_.inserting() && !ds->Modified() &&
        !editorModified_) {
        closeEditor();
        data_.cancel();
        return;
    }
    // The commit precedes the post so that the typed text is part of the posted row.
    commitEditor();
    if (behaviour_.postOnExit) data_.post();
}

void GridView::rowMaybeChanged() {
    const int row = currentRow();
    // Several dataset events can report the same move; comparing with the last row told lets the
    // host hear of it once.
    if (row == lastRow_) return;
    lastRow_ = row;
    host_.gridRowChanged();
}

void GridView::dataActiveChanged() {
    // The editor goes before columns bind to other fields. The host hears of the layout before the
    // binding, so columns it changes in that call are bound too.
    closeEditor();
    host_.gridLayoutChanged();
    bindColumns();
    // currentRow() never gives -2, so the host is told of the row after each opening or closing,
    // even if the number is the same or there is no row.
    lastRow_ = -2;
    rowMaybeChanged();
}

void GridView::dataChanged() {
    closeEditor();
    host_.gridChanged("Data");
    rowMaybeChanged();
}

void GridView::dataRecordChanged(data::TField* field) {
    if (writing_) return;
    GridColumn* column = selectedColumn();
    // The editor is reloaded when its own field or the whole record changed, replacing what was
    // typed. A change to another field leaves the typing alone.
    if (editorOpen_ && (field == nullptr || (column != nullptr && field == column->field()))) openEditor();
    host_.gridChanged("Data");
}

void GridView::dataEditingChanged() {
    if (!data_.editing()) closeEditor();
    host_.gridChanged("State");
    rowMaybeChanged();
}

void GridView::dataUpdate() {
    // A refusal raised by the column passes on to the caller, with the editor still open.
    commitEditor();
}

void GridView::dataFocusField(data::TField& field) {
    const std::vector<GridColumn*> all = columns();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->field() == &field) {
            // The first column bound to the field wins. The grid takes the focus below even when
            // no column shows the field.
            setSelectedIndex(static_cast<int>(i));
            break;
        }
    host_.gridFocus();
}

std::string joinGridText(const std::vector<GridTextLine>& lines) {
    std::string out;
    for (const GridTextLine& line : lines)
        out += line.text + "\n";
    return out;
}

std::vector<GridTextLine> GridView::describeLines() const {
    const std::vector<GridColumn*> all = columns();
    // Starts with one line for the titles. The reference to its text is used only before the rows
    // are added, as growing the vector may move it.
    std::vector<GridTextLine> out(1);
    std::string& titles = out.front().text;
    titles = "  ";
    bool first = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->visible()) continue;
        titles += first ? " " : " | ";
        first = false;
        const bool selected = static_cast<int>(i) == selectedIndex_ && !behaviour_.rowSelect;
        titles += selected ? "[" + all[i]->caption() + "]" : all[i]->caption();
    }
    const int rows = rowCount();
    const int current = currentRow();
    const TBookmarkList& selectedRows = data_.selectedRows();
    for (int row = 0; row < rows; ++row) {
        std::string line;
        // Two marks lead each row, current and selected, then the cells: a current, selected row
        // reads ">* Ann | 5". The titles start with two spaces to line up with them.
        line += row == current ? '>' : ' ';
        // The row being inserted has an empty bookmark, which the list never holds, so it shows no
        // star.
        line += selectedRows.contains(data_.bookmarkOf(row)) ? '*' : ' ';
        first = true;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!all[i]->visible()) continue;
            line += first ? " " : " | ";
            first = false;
            line += cellText(row, static_cast<int>(i));
        }
        out.push_back({row, std::move(line)});
    }
    return out;
}

std::string GridView::summary() const {
    if (!data_.active()) return "no data";
    // Rows are counted from 1 here, so an empty dataset reads "row 0 of 0".
    std::string out = "row " + std::to_string(currentRow() + 1) + " of " + std::to_string(rowCount());
    if (GridColumn* column = selectedColumn(); column != nullptr && !behaviour_.rowSelect)
        out += " column " + quoteText(column->caption());
    if (editorOpen_) out += " editing " + quoteText(editor_.text());
    if (data_.selectedRows().count() > 0) out += " selected " + std::to_string(data_.selectedRows().count());
    return out;
}

} // namespace ui
