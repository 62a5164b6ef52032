// Clicks in a grid.
#include "host/GridSteps.h"

#include "host/WindowSteps.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalDriver.h"

#include <string>
#include <vector>

namespace host {

namespace {

// Turns a script's click, expand or collapse step into input on one of two kinds of grid.
// runGridStep finds the control, tells the kinds apart and hands over to a click or expand helper.
// The helpers turn the step's row word and optional column word into indexes and raise
// ui::ScriptFailure for one past the end before they pass anything to app.input. The words go to
// std::stoi untested, so they must have been vetted as short runs of digits, as Host::check does.
std::string gridStepRange(const char* what, int count) {
    return count == 0 ? "it has no " + std::string(what) + "s"
                      : "its " + std::string(what) + "s are 0 to " + std::to_string(count - 1);
}

// The columns a row shows, in order, as indexes of its view's columns (hidden ones left out).
std::vector<int> gridStepShownColumns(const ui::TcxGridDBTableView& view) {
    // The position in the result is the script's column number and the value is the view's index:
    // of four columns with index 1 hidden the result is 0, 2, 3, so a script's column 1 means
    // index 2.
    std::vector<int> shown;
    for (int c = 0; c < view.columnCount(); ++c)
        if (view.column(c)->visible()) shown.push_back(c);
    return shown;
}

// The same numbering for the other grid type, whose columns come as a collection.
std::vector<int> gridStepShownColumns(const ui::TCustomDBGrid& grid) {
    std::vector<int> shown;
    for (int c = 0; c < grid.columns().count(); ++c)
        if (grid.columns()[c].visible()) shown.push_back(c);
    return shown;
}

// The column of the step's third word among `shown` (the first when not given).
int gridStepColumn(const Step& step, const ui::TControl& grid, int row, const std::vector<int>& shown) {
    // With nothing shown, even the default 0 fails the test below and ends in the message "it has
    // no columns".
    const int column = step.args.size() > 2 ? std::stoi(step.args[2]) : 0;
    if (column < static_cast<int>(shown.size())) return shown[static_cast<std::size_t>(column)];
    throw ui::ScriptFailure(step.where() + ": row " + std::to_string(row) + " of " + grid.displayName() +
                            " has no column " + std::to_string(column) + "; " +
                            gridStepRange("column", static_cast<int>(shown.size())));
}

// The upper bound is enough because a digits-only word cannot be negative. With a count of 3, row
// 3 is refused and the message says the rows are 0 to 2.
int gridStepRow(const Step& step, const ui::TControl& grid, int count) {
    const int row = std::stoi(step.args.at(1));
    if (row < count) return row;
    throw ui::ScriptFailure(step.where() + ": " + grid.displayName() + " has no row " + std::to_string(row) +
                            "; " + gridStepRange("row", count));
}

// A grid without a level, or whose first level has no view, counts as having no rows, so
// gridStepRow reports that instead of a null view being followed.
std::vector<ui::TcxGridViewRow> gridStepViewRows(const ui::TcxGrid& grid) {
    const ui::TcxGridLevel* top = grid.levelCount() > 0 ? grid.level(0) : nullptr;
    if (top == nullptr || top->gridView() == nullptr) return {};
    return top->gridView()->viewRows();
}

void gridStepClickDB(const Step& step, ui::TCustomForm& form, ui::TApplication& app,
                     ui::TCustomDBGrid& grid) {
    // Row and column are settled first, so a bad number fails before any input reaches the form.
    const int row = gridStepRow(step, grid, grid.rowCount());
    const int column = gridStepColumn(step, grid, row, gridStepShownColumns(grid));
    app.input(&form, [&grid, row, column] { grid.clickCell(row, column); });
}

// A click on a group row expands or collapses it, as on its expand button; on a data row it
// focuses the row's view and record in the column.
void gridStepClickCx(const Step& step, ui::TCustomForm& form, ui::TApplication& app, ui::TcxGrid& grid) {
    const std::vector<ui::TcxGridViewRow> rows = gridStepViewRows(grid);
    const int at = gridStepRow(step, grid, static_cast<int>(rows.size()));
    const ui::TcxGridViewRow& row = rows[static_cast<std::size_t>(at)];
    if (row.kind == ui::TcxGridRowKind::Group) {
        // A group row spans the grid, so a column word is refused rather than ignored.
        if (step.args.size() > 2)
            throw ui::ScriptFailure(step.where() + ": row " + std::to_string(at) + " of " +
                                    grid.displayName() + " is a group row, which has no columns");
        // The target state is the opposite of the one in the list read before the click: a
        // collapsed row gets true.
        const bool expand = !row.expanded;
        app.input(&form, [&grid, at, expand] {
            grid.clickViewRow(at, 0);
            grid.setViewRowExpanded(at, expand);
        });
        return;
    }
    // A row of kind Empty has no column to choose, so a column word is ignored and the click goes
    // to 0.
    if (row.kind == ui::TcxGridRowKind::Empty) {
        app.input(&form, [&grid, at] { grid.clickViewRow(at, 0); });
        return;
    }
    // The columns are those of the row's own view, as a detail row may belong to another view than
    // its master, with other columns hidden.
    const int column = gridStepColumn(step, grid, at, gridStepShownColumns(*row.view));
    app.input(&form, [&grid, at, column] { grid.clickViewRow(at, column); });
}

// Unlike a click on a group row, this sets the named state instead of toggling it, so expanding an
// expanded row asks for expanded again.
void gridStepExpand(const Step& step, ui::TCustomForm& form, ui::TApplication& app, ui::TcxGrid& grid) {
    const std::vector<ui::TcxGridViewRow> rows = gridStepViewRows(grid);
    const int at = gridStepRow(step, grid, static_cast<int>(rows.size()));
    const ui::TcxGridViewRow& row = rows[static_cast<std::size_t>(at)];
    if (row.kind == ui::TcxGridRowKind::Data && row.view->detailViews().empty())
        throw ui::ScriptFailure(step.where() + ": row " + std::to_string(at) + " of " + grid.displayName() +
                                " is neither a group row nor a master row");
    const bool expand = step.kind == StepKind::Expand;
    app.input(&form, [&grid, at, expand] { grid.setViewRowExpanded(at, expand); });
}

} // namespace

void runGridStep(const Step& step, ui::TCustomForm& form, ui::TApplication& app) {
    ui::TComponent& component = windowStepComponent(step, form);
    // A component that is no control gives null here, and casting null gives null again, so both
    // grid pointers stay null and the check below catches that case too.
    auto* control = dynamic_cast<ui::TControl*>(&component);
    auto* cx = dynamic_cast<ui::TcxGrid*>(control);
    auto* db = dynamic_cast<ui::TCustomDBGrid*>(control);
    if (cx == nullptr && db == nullptr)
        throw ui::ScriptFailure(step.where() + ": " + component.displayName() + " is no grid");
    windowStepRequireReachable(step, *control);
    if (step.kind == StepKind::Click) {
        if (cx != nullptr)
            gridStepClickCx(step, form, app, *cx);
        else
            gridStepClickDB(step, form, app, *db);
        return;
    }
    // A TCustomDBGrid takes clicks alone; expand and collapse need the view rows of a TcxGrid.
    if (cx == nullptr)
        throw ui::ScriptFailure(step.where() + ": " + control->displayName() +
                                " has no group or master rows");
    gridStepExpand(step, form, app, *cx);
}

} // namespace host
