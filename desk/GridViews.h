// The view of a data grid (the cx grid with its levels, groups and footer, and the plain data grid):
// a tree of its rows, a master row's details under it, drawn from the grid's views over the data sets.
#pragma once

#include "desk/ControlView.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;

namespace desk {

class BandStrip;
class CellEditor;

// What the tree shows, compared with what it shows now so that an unchanged grid is left as it is.
struct GridShape {
    struct Row {
        int parent = -1; // the row it is under; -1 at the top
        QStringList texts;
        bool spanned = false;   // a group row: its text across the columns
        bool indicator = false; // a master row: it can open its details
        bool expanded = false;
        bool operator==(const Row&) const = default;
    };
    // A band of a banded view over tree columns [first, first + count).
    struct Band {
        QString caption;
        int first = 0;
        int count = 0;
        bool operator==(const Band&) const = default;
    };
    // The focused cell's editor: shown while the grid has the focus and the cell is being typed
    // into, or offers a list or buttons of its own.
    struct Editor {
        int row = -1;    // the tree row (an index into the rows); -1: no editor
        int column = -1; // the tree column
        QString text;
        bool typing = false;   // the text is being typed (else the cell's text shows as it is)
        bool selected = false; // the whole text is selected: what is typed next replaces it
        bool list = false;     // a drop-down list to choose from
        int buttons = 0;       // a button edit's buttons
        bool operator==(const Editor&) const = default;
    };
    QStringList titles;
    std::vector<Band> bands;
    Editor editor;
    std::vector<bool> checks; // by tree column: a check box column (its cells "[x]" or "[ ]")
    std::vector<bool> links;  // by tree column: a link column (a click on a cell opens it)
    std::vector<Row> rows;
    int current = -1;
    bool decorated = true;
    QString footer;
    bool operator==(const GridShape&) const = default;
};

class GridTreeView final : public ControlView {
public:
    GridTreeView(ui::TControl& control, QWidget* parent);
    // The tree goes back to the spare ones, emptied, for the next grid made.
    ~GridTreeView() override;

    QWidget* focusTarget() const override;
    // The in-cell editor while the focused cell shows one (typing into it, or a list or button
    // kind of editor); nothing otherwise.
    CellEditor* cellEditor() const;
    BandStrip* bandStrip() const { return bands_; }
    bool costly() const override { return true; }
    // The next refresh fills the tree anew, its columns fitted to the new grid's rows.
    void rebind(ui::TControl& control) override;
    void refresh() override;
    bool press(QObject* target, QMouseEvent& event, FormWindow& window) override;

    QTreeWidget* tree() const { return tree_; }
    // The tree's item of a row as the grid's first level lists it (its view rows, or the plain
    // grid's rows); nothing when there is none.
    QTreeWidgetItem* itemOfRow(int row) const;

private:
    GridShape shapeCx();
    GridShape shapePlain();
    // Rebuilds the tree, or only rewrites the cells' texts when its rows keep their places.
    void fill(const GridShape& shape);
    void fitColumn(int column, const GridShape& shape, const QString& rows);
    QString columnsKey(const GridShape& shape) const;
    void setCells(QTreeWidgetItem& item, const GridShape::Row& row, const GridShape& shape);
    // Where the focused cell's editor goes, and what it shows, as the model has it now.
    void placeEditor(const GridShape& shape);
    // The in-cell editor, made when a cell first needs it.
    CellEditor& editor();
    void expansion(QTreeWidgetItem* item, bool expanded);
    void pressed(QTreeWidgetItem* item, int column);

    // What the tree's signals and the refreshes it posts run against: gone with the view, so that
    // none reaches it once its tree serves another grid.
    std::unique_ptr<QObject> heard_;
    BandStrip* bands_;
    QPointer<QTreeWidget> tree_;
    CellEditor* editor_ = nullptr;
    QLabel* footer_;
    std::vector<QTreeWidgetItem*> items_; // by row
    std::vector<int> columns_;            // the model column of each tree column
    GridShape shown_;
    bool filling_ = false;
    // Inside one of the tree's own signals: its items must live until it returns, so a refresh then
    // waits for the event loop.
    bool inSignal_ = false;
    bool refreshPosted_ = false;
};

} // namespace desk
