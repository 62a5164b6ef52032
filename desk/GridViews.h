// The view of a data grid (the cx grid with its levels, groups and footer, and the plain data grid):
// a tree of its rows, a master row's details under it, drawn from the grid's views over the data sets.
#pragma once

#include "desk/ControlView.h"

#include <QStringList>

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace desk {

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
    QStringList titles;
    std::vector<Row> rows;
    int current = -1;
    bool decorated = true;
    QString footer;
    bool operator==(const GridShape&) const = default;
};

class GridTreeView final : public ControlView {
public:
    GridTreeView(ui::TControl& control, QWidget* parent);

    QWidget* focusTarget() const override;
    bool costly() const override { return true; }
    void refresh() override;
    bool press(QObject* target, QMouseEvent& event, FormWindow& window) override;

    QTreeWidget* tree() const { return tree_; }
    // The tree's item of a row as the grid's first level lists it (its view rows, or the plain
    // grid's rows); nothing when there is none.
    QTreeWidgetItem* itemOfRow(int row) const;

private:
    GridShape shapeCx();
    GridShape shapePlain();
    void expansion(QTreeWidgetItem* item, bool expanded);
    void pressed(QTreeWidgetItem* item, int column);

    QTreeWidget* tree_;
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
