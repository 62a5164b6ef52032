// The grid view: rows, groups, details, current row and footer from the model grid; clicks,
// expansions and double clicks back to it.
#include "desk/GridViews.h"

#include "desk/FormWindow.h"
#include "desk/QtModel.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace desk {

namespace {

constexpr int gridRowRole = Qt::UserRole + 1;

// Marks the time inside one of the tree's signals.
struct SignalGuard {
    explicit SignalGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~SignalGuard() { flag_ = was_; }
    bool& flag_;
    bool was_;
};

ui::TcxGridDBTableView* gridRootView(ui::TControl* control) {
    auto* grid = dynamic_cast<ui::TcxGrid*>(control);
    if (grid == nullptr || grid->levelCount() == 0) return nullptr;
    return grid->level(0)->gridView();
}

} // namespace

GridTreeView::GridTreeView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QWidget(parent)), tree_(new QTreeWidget(widget_)),
      footer_(new QLabel(widget_)) {
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_, 1);
    layout->addWidget(footer_);
    footer_->hide();
    tree_->setFocusPolicy(Qt::ClickFocus);
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setMinimumHeight(120);
    QObject::connect(tree_, &QTreeWidget::itemExpanded, tree_,
                     [this](QTreeWidgetItem* item) { expansion(item, true); });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, tree_,
                     [this](QTreeWidgetItem* item) { expansion(item, false); });
    QObject::connect(tree_, &QTreeWidget::itemPressed, tree_,
                     [this](QTreeWidgetItem* item, int column) { pressed(item, column); });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_, [this](QTreeWidgetItem*, int) {
        auto* window = dynamic_cast<FormWindow*>(tree_->window());
        ui::TControl* control = control_.get();
        if (window == nullptr || control == nullptr) return;
        SignalGuard guard(inSignal_);
        window->input([control] {
            if (auto* grid = dynamic_cast<ui::TcxGrid*>(control)) grid->doubleClick();
            if (auto* grid = dynamic_cast<ui::TCustomDBGrid*>(control)) grid->doubleClick();
        });
    });
}

QWidget* GridTreeView::focusTarget() const {
    return tree_;
}

QTreeWidgetItem* GridTreeView::itemOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void GridTreeView::refresh() {
    if (inSignal_) {
        if (!refreshPosted_) {
            refreshPosted_ = true;
            QTimer::singleShot(0, tree_, [this] {
                refreshPosted_ = false;
                refresh();
            });
        }
        return;
    }
    ControlView::refresh();
    GridShape shape = gridRootView(control_.get()) != nullptr ? shapeCx() : shapePlain();
    if (shape == shown_) return;
    filling_ = true;
    if (shape.titles != shown_.titles || shape.rows != shown_.rows) {
        tree_->clear();
        items_.clear();
        tree_->setHeaderLabels(shape.titles);
        tree_->setRootIsDecorated(shape.decorated);
        for (const GridShape::Row& row : shape.rows) {
            QTreeWidgetItem* parent =
                row.parent >= 0 ? items_[static_cast<std::size_t>(row.parent)] : nullptr;
            auto* item = parent != nullptr ? new QTreeWidgetItem(parent, row.texts)
                                           : new QTreeWidgetItem(tree_, row.texts);
            item->setData(0, gridRowRole, static_cast<int>(items_.size()));
            if (row.spanned) item->setFirstColumnSpanned(true);
            if (row.indicator) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            items_.push_back(item);
        }
        // Expansion after the children exist: Qt shows an item's children only once they are there.
        for (std::size_t r = 0; r < shape.rows.size(); ++r)
            if (shape.rows[r].expanded) items_[r]->setExpanded(true);
    }
    if (QTreeWidgetItem* current = itemOfRow(shape.current); current != tree_->currentItem())
        tree_->setCurrentItem(current);
    footer_->setText(shape.footer);
    footer_->setVisible(!shape.footer.isEmpty());
    filling_ = false;
    shown_ = std::move(shape);
}

GridShape GridTreeView::shapeCx() {
    ui::TcxGridDBTableView* root = gridRootView(control_.get());
    auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get());
    GridShape shape;
    columns_.clear();
    for (int c = 0; c < root->columnCount(); ++c)
        if (root->column(c)->visible()) {
            shape.titles << qText(root->column(c)->caption());
            columns_.push_back(c);
        }
    const bool hasDetails = !root->detailViews().empty();
    std::vector<int> parents; // the last row at each level
    ui::TcxGridDBTableView* focused = grid->focusedView();
    for (const ui::TcxGridViewRow& row : root->viewRows()) {
        const std::size_t level = static_cast<std::size_t>(std::max(row.level, 0));
        GridShape::Row made;
        made.parent = level > 0 && level <= parents.size() ? parents[level - 1] : -1;
        made.expanded = row.expanded;
        if (row.kind == ui::TcxGridRowKind::Group) {
            made.texts << qText(row.text);
            made.spanned = true;
        } else {
            // A detail row shows its own view's columns in the same places.
            for (int c = 0; c < row.view->columnCount(); ++c)
                if (row.view->column(c)->visible())
                    made.texts << qText(row.view->core().cellText(row.record, c));
            made.indicator = row.view == root && hasDetails;
            if (row.view == focused && row.record == focused->focusedRecordIndex())
                shape.current = static_cast<int>(shape.rows.size());
        }
        parents.resize(level + 1);
        parents[level] = static_cast<int>(shape.rows.size());
        shape.rows.push_back(std::move(made));
    }
    QStringList footer;
    if (root->optionsView().footer)
        for (std::size_t i = 0; i < root->footerSummaryItems().size(); ++i)
            footer << qText(root->footerSummaryText(static_cast<int>(i)));
    shape.footer = footer.join("   ");
    return shape;
}

GridShape GridTreeView::shapePlain() {
    GridShape shape;
    shape.decorated = false;
    columns_.clear();
    auto* grid = dynamic_cast<ui::TCustomDBGrid*>(control_.get());
    if (grid == nullptr) return shape;
    for (int c = 0; c < grid->columns().count(); ++c)
        if (grid->columns()[c].visible()) {
            shape.titles << qText(grid->columns()[c].caption());
            columns_.push_back(c);
        }
    for (int r = 0; r < grid->rowCount(); ++r) {
        GridShape::Row row;
        for (int column : columns_)
            row.texts << qText(grid->cellText(r, column));
        shape.rows.push_back(std::move(row));
    }
    shape.current = grid->row();
    return shape;
}

void GridTreeView::expansion(QTreeWidgetItem* item, bool expanded) {
    if (filling_) return;
    ui::TcxGridDBTableView* root = gridRootView(control_.get());
    auto* window = dynamic_cast<FormWindow*>(tree_->window());
    if (root == nullptr || window == nullptr) return;
    const int at = item->data(0, gridRowRole).toInt();
    const std::vector<ui::TcxGridViewRow> rows = root->viewRows();
    if (at < 0 || at >= static_cast<int>(rows.size())) return;
    const ui::TcxGridViewRow row = rows[static_cast<std::size_t>(at)];
    SignalGuard guard(inSignal_);
    window->input([root, row, at, expanded] {
        if (row.kind == ui::TcxGridRowKind::Group)
            root->setGroupExpanded(at, expanded);
        else if (expanded)
            row.view->expandRecord(row.record);
        else
            row.view->collapseRecord(row.record);
    });
}

void GridTreeView::pressed(QTreeWidgetItem* item, int column) {
    auto* window = dynamic_cast<FormWindow*>(tree_->window());
    ui::TControl* control = control_.get();
    if (window == nullptr || control == nullptr || column < 0 || column >= static_cast<int>(columns_.size()))
        return;
    const int row = item->data(0, gridRowRole).toInt();
    const int modelColumn = columns_[static_cast<std::size_t>(column)];
    // The grids run a click as a person's input themselves; the screen follows.
    SignalGuard guard(inSignal_);
    if (auto* grid = dynamic_cast<ui::TcxGrid*>(control)) grid->clickViewRow(row, modelColumn);
    if (auto* grid = dynamic_cast<ui::TCustomDBGrid*>(control)) grid->clickCell(row, modelColumn);
    window->input([] {});
}

bool GridTreeView::press(QObject*, QMouseEvent&, FormWindow&) {
    return false; // the tree finds the row and reports it as itemPressed
}

} // namespace desk
