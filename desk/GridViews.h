// The view of a data grid (the cx grid with its levels, groups and footer, and the plain data grid):
// a tree of its rows, a master row's details under it, drawn from the grid's views over the data sets.
#pragma once

#include "desk/ControlView.h"

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace desk {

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
    void fillCx();
    void fillPlain();
    void expansion(QTreeWidgetItem* item, bool expanded);
    void pressed(QTreeWidgetItem* item, int column);

    QTreeWidget* tree_;
    QLabel* footer_;
    std::vector<QTreeWidgetItem*> items_; // by row
    std::vector<int> columns_;            // the model column of each tree column
    bool filling_ = false;
    // Inside one of the tree's own signals: its items must live until it returns, so a refresh then
    // waits for the event loop.
    bool inSignal_ = false;
    bool refreshPosted_ = false;
};

} // namespace desk
