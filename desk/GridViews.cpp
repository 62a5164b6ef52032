// The grid view: rows, groups, details, current row and footer from the model grid; clicks,
// expansions and double clicks back to it.
#include "desk/GridViews.h"

#include "desk/BandStrip.h"
#include "desk/CellEditor.h"
#include "desk/FormWindow.h"
#include "desk/QtModel.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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

// Whether the grid is the focused control of its form: only then does its focused cell show its
// editor.
bool gridHasFocus(const ui::TControl& grid) {
    for (const ui::TControl* at = &grid; at != nullptr; at = at->parent())
        if (const auto* form = dynamic_cast<const ui::TCustomForm*>(at))
            return form->focusedControl() == &grid;
    return false;
}

// The model columns of a view in the order the tree shows them: a banded view's by band (its
// visible bands only), each band's in the view's order, with the bands they make.
std::vector<int> gridShownColumns(const ui::TcxGridDBTableView& view, std::vector<GridShape::Band>& bands) {
    std::vector<int> shown;
    const auto* banded = dynamic_cast<const ui::TcxGridDBBandedTableView*>(&view);
    if (banded == nullptr || banded->bandCount() == 0) {
        for (int c = 0; c < view.columnCount(); ++c)
            if (view.column(c)->visible()) shown.push_back(c);
        return shown;
    }
    for (int b = 0; b < banded->bandCount(); ++b) {
        if (!banded->band(b).visible) continue;
        GridShape::Band band{qText(banded->band(b).caption), static_cast<int>(shown.size()), 0};
        for (int c = 0; c < view.columnCount(); ++c)
            if (view.column(c)->visible() && view.column(c)->bandIndex() == b) {
                shown.push_back(c);
                ++band.count;
            }
        bands.push_back(std::move(band));
    }
    return shown;
}

// The check box look of a check column's cell text.
std::optional<Qt::CheckState> gridCheckOf(const QString& text) {
    if (text == QLatin1String("[x]")) return Qt::Checked;
    if (text == QLatin1String("[ ]")) return Qt::Unchecked;
    return std::nullopt;
}

} // namespace

// A title's size in a header's font and style, measured once for each title, font and style: every
// new grid of a kind measures the same titles, each twice (its height and its column's width), and a
// header measures every title again at each change of its geometry. Measured on one header kept for
// measuring (never shown), the grid's header takes it as the title's size hint.
class GridTitleStamp final : public QHeaderView {
public:
    GridTitleStamp() : QHeaderView(Qt::Horizontal), titles_(new QStandardItemModel(0, 1, this)) {
        setModel(titles_);
    }
    QSize measure(const QHeaderView& header, const QString& title) {
        if (style() != header.style()) setStyle(header.style());
        if (font() != header.font()) setFont(header.font());
        setSortIndicatorShown(header.isSortIndicatorShown());
        titles_->setHeaderData(0, Qt::Horizontal, title);
        return sectionSizeFromContents(0);
    }

private:
    QStandardItemModel* titles_;
};

QSize gridTitleSize(QHeaderView& header, const QString& title) {
    header.ensurePolished();
    return measuredOnce(
        TextMeasure{"header", title, header.font(), header.style(), header.isSortIndicatorShown()},
        [&] { return stampWidget<GridTitleStamp>().measure(header, title); });
}

// A cell's size, measured once for each text and look in the tree's style: the tree asks for the cells'
// sizes as it lays its rows out and fits its columns, in every new grid of a kind again.
class GridCellSizes final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(Qt::SizeHintRole).isValid()) return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // A wrapped text's size depends on the room it has, and an icon on its pixels.
        if (cell.features.testAnyFlags(QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration))
            return QStyledItemDelegate::sizeHint(option, index);
        const QWidget* widget = cell.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const qint64 options = qint64{cell.features.toInt()} << 8 | cell.decorationPosition;
        return measuredOnce(TextMeasure{"cell", cell.text, cell.font, style, options}, [&] {
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), widget);
        });
    }
};

// The spare trees of grids gone. Making a grid's tree costs several times all its other widgets (its
// model and selection models connect several dozen signals by name), and windows of grids come and go:
// a freed grid's tree, emptied and set back as a new tree is, serves the next grid made. The spares
// wait on a widget never shown, freed with the application.
class GridTreeShelf final : public QWidget {
public:
    // A tree as every grid's starts, in `parent`.
    QTreeWidget* take(QWidget* parent) {
        if (spares_.empty()) return made(parent);
        QTreeWidget* tree = spares_.back();
        spares_.pop_back();
        tree->setParent(parent);
        return tree;
    }
    // Takes back the tree of a grid gone from `window`, as a new tree is.
    void give(QTreeWidget& tree, QObject* window) {
        constexpr std::size_t kSpares = 4;
        if (spares_.size() >= kSpares) {
            delete &tree;
            return;
        }
        empty(tree);
        // The window that watched its events hears none of them any more.
        if (window != nullptr) {
            tree.removeEventFilter(window);
            for (QObject* part : tree.findChildren<QObject*>())
                part->removeEventFilter(window);
        }
        tree.setParent(this);
        spares_.push_back(&tree);
    }

    // Empties a tree as a new one is: one column titled as a new tree's, as wide as a new column is,
    // nothing scrolled.
    static void empty(QTreeWidget& tree) {
        tree.clear();
        auto* titles = new QTreeWidgetItem;
        titles->setText(0, QStringLiteral("1"));
        tree.setHeaderItem(titles);
        QHeaderView& header = *tree.header();
        header.resizeSection(0, header.defaultSectionSize());
        tree.setRootIsDecorated(true);
        tree.horizontalScrollBar()->setValue(0);
        tree.verticalScrollBar()->setValue(0);
    }

private:
    static QTreeWidget* made(QWidget* parent) {
        auto* tree = new QTreeWidget(parent);
        // The tree's own header, as the grids' headers show: titles centred, the columns in their
        // places, each as wide as it is set.
        panByTouchOnly(*tree);
        QHeaderView* header = tree->header();
        panByTouchOnly(*header);
        header->setSectionsMovable(false);
        header->setStretchLastSection(false);
        header->setDefaultAlignment(Qt::AlignCenter);
        tree->setItemDelegate(new GridCellSizes(tree));
        tree->setFocusPolicy(Qt::ClickFocus);
        tree->setRootIsDecorated(true);
        tree->setUniformRowHeights(true);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setMinimumHeight(120);
        return tree;
    }

    std::vector<QTreeWidget*> spares_;
};

GridTreeView::GridTreeView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QWidget(parent)), heard_(std::make_unique<QObject>()),
      tree_(stampWidget<GridTreeShelf>().take(widget_)), footer_(new QLabel(widget_)) {
    bands_ = new BandStrip(*tree_, widget_);
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bands_);
    layout->addWidget(tree_, 1);
    layout->addWidget(footer_);
    footer_->hide();
    QObject* heard = heard_.get();
    QObject::connect(tree_, &QTreeWidget::itemExpanded, heard,
                     [this](QTreeWidgetItem* item) { expansion(item, true); });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, heard,
                     [this](QTreeWidgetItem* item) { expansion(item, false); });
    QObject::connect(tree_, &QTreeWidget::itemPressed, heard,
                     [this](QTreeWidgetItem* item, int column) { pressed(item, column); });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, heard, [this](QTreeWidgetItem*, int) {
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

GridTreeView::~GridTreeView() {
    heard_.reset();
    if (tree_ == nullptr) return; // freed with its window already, with the strip and the editor
    // The band strip and the cell editor follow the tree's header and scroll bars: they go first.
    delete bands_;
    bands_ = nullptr;
    delete editor_;
    editor_ = nullptr;
    stampWidget<GridTreeShelf>().give(*tree_, tree_->window());
}

CellEditor& GridTreeView::editor() {
    if (editor_ != nullptr) return *editor_;
    // Made as a cell first shows one: most grids are only looked at.
    editor_ = new CellEditor(tree_->viewport());
    if (auto* window = dynamic_cast<FormWindow*>(tree_->window())) window->watch(editor_);
    // The editor follows its cell as the columns change width and the tree scrolls.
    const auto follow = [this] {
        if (editor_->isVisible()) placeEditor(shown_);
    };
    QObject::connect(tree_->header(), &QHeaderView::sectionResized, editor_, follow);
    QObject::connect(tree_->horizontalScrollBar(), &QScrollBar::valueChanged, editor_, follow);
    QObject::connect(tree_->verticalScrollBar(), &QScrollBar::valueChanged, editor_, follow);
    editor_->onDropDown = [this] {
        std::vector<std::string> texts;
        auto* window = dynamic_cast<FormWindow*>(tree_->window());
        ui::TcxGridDBTableView* view = nullptr;
        if (auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get())) view = grid->focusedView();
        if (window != nullptr && view != nullptr) window->input([&] { texts = view->dropDown(); });
        return texts;
    };
    editor_->onChoose = [this](int index) {
        auto* window = dynamic_cast<FormWindow*>(tree_->window());
        auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get());
        if (window == nullptr || grid == nullptr || grid->focusedView() == nullptr) return;
        ui::TcxGridDBTableView* view = grid->focusedView();
        window->input([view, index] { view->chooseItem(index); });
    };
    editor_->onButton = [this](int index) {
        auto* window = dynamic_cast<FormWindow*>(tree_->window());
        auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get());
        if (window == nullptr || grid == nullptr || grid->focusedView() == nullptr) return;
        ui::TcxGridDBTableView* view = grid->focusedView();
        window->input([view, index] { view->clickEditButton(index); });
    };
    return *editor_;
}

QWidget* GridTreeView::focusTarget() const {
    return shown_.editor.row >= 0 ? editor_->focusTarget() : tree_;
}

CellEditor* GridTreeView::cellEditor() const {
    return shown_.editor.row >= 0 ? editor_ : nullptr;
}

QTreeWidgetItem* GridTreeView::itemOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void GridTreeView::refresh() {
    if (inSignal_) {
        if (!refreshPosted_) {
            refreshPosted_ = true;
            QTimer::singleShot(0, heard_.get(), [this] {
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
    if (shape.titles != shown_.titles || shape.rows != shown_.rows || shape.checks != shown_.checks ||
        shape.links != shown_.links)
        fill(shape);
    bands_->setBands(shape.bands);
    if (QTreeWidgetItem* current = itemOfRow(shape.current); current != tree_->currentItem())
        tree_->setCurrentItem(current);
    footer_->setText(shape.footer);
    footer_->setVisible(!shape.footer.isEmpty());
    placeEditor(shape);
    filling_ = false;
    shown_ = std::move(shape);
}

void GridTreeView::rebind(ui::TControl& control) {
    ControlView::rebind(control);
    // As a new grid's view begins: an empty tree, no bands, footer or cell editor.
    delete editor_;
    editor_ = nullptr;
    GridTreeShelf::empty(*tree_);
    items_.clear();
    bands_->setBands({});
    footer_->clear();
    footer_->hide();
    shown_ = GridShape();
}

void GridTreeView::fill(const GridShape& shape) {
    // Rows that keep their places (a typed character, a changed value) only change their texts.
    bool samePlaces = shape.titles == shown_.titles && shape.rows.size() == shown_.rows.size() &&
                      items_.size() == shape.rows.size();
    for (std::size_t r = 0; samePlaces && r < shape.rows.size(); ++r) {
        const GridShape::Row& now = shape.rows[r];
        const GridShape::Row& was = shown_.rows[r];
        samePlaces = now.parent == was.parent && now.spanned == was.spanned &&
                     now.indicator == was.indicator && now.expanded == was.expanded &&
                     now.texts.size() == was.texts.size();
    }
    if (samePlaces) {
        for (std::size_t r = 0; r < shape.rows.size(); ++r)
            if (shape.rows[r] != shown_.rows[r] || shape.checks != shown_.checks ||
                shape.links != shown_.links)
                setCells(*items_[r], shape.rows[r], shape);
        return;
    }
    tree_->clear();
    items_.clear();
    // The titles written on a copy of the header's item, set as the header in one change: each title
    // and size written on the header itself lays the header out again. Columns beyond the titles keep
    // what they had.
    auto* titles = tree_->headerItem()->clone();
    for (int c = 0; c < shape.titles.size(); ++c) {
        titles->setText(c, shape.titles[c]);
        titles->setData(c, Qt::SizeHintRole, gridTitleSize(*tree_->header(), shape.titles[c]));
    }
    tree_->setHeaderItem(titles);
    tree_->setRootIsDecorated(shape.decorated);
    for (const GridShape::Row& row : shape.rows) {
        QTreeWidgetItem* parent = row.parent >= 0 ? items_[static_cast<std::size_t>(row.parent)] : nullptr;
        auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        // The model toggles check cells; the tree only draws them.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        setCells(*item, row, shape);
        item->setData(0, gridRowRole, static_cast<int>(items_.size()));
        if (row.spanned) item->setFirstColumnSpanned(true);
        if (row.indicator) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        items_.push_back(item);
    }
    // Expansion after the children exist: Qt shows an item's children only once they are there.
    for (std::size_t r = 0; r < shape.rows.size(); ++r)
        if (shape.rows[r].expanded) items_[r]->setExpanded(true);
    // Each column as wide as its title and its values, the last one too.
    const QString rows = columnsKey(shape);
    for (int c = 0; c < tree_->columnCount(); ++c)
        fitColumn(c, shape, rows);
}

// A column as wide as its title and its values, as the tree fits a column to its contents, measured
// once for each column of the same titles, values and rows in the tree's font and style: the tree lays
// all its rows out and measures every cell of the column to fit it, in every new grid of a kind again.
// `rows` names what all the columns share (the fonts, the style, where each row is in the tree). The
// tree itself measures a column of more rows than a short list has (the key holds every value, and
// the widths kept would take too much memory).
void GridTreeView::fitColumn(int column, const GridShape& shape, const QString& rows) {
    constexpr int kShortList = 32;
    QHeaderView& header = *tree_->header();
    if (static_cast<int>(shape.rows.size()) >= std::min(header.resizeContentsPrecision(), kShortList) ||
        header.isSectionHidden(column)) {
        tree_->resizeColumnToContents(column);
        return;
    }
    const auto c = static_cast<std::size_t>(column);
    QString key = rows;
    key += QChar(0);
    key += QString::number(column);
    key += QChar(c < shape.checks.size() && shape.checks[c] ? u'c' : u'-');
    key += QChar(c < shape.links.size() && shape.links[c] ? u'l' : u'-');
    if (column < shape.titles.size()) key += shape.titles[column];
    for (const GridShape::Row& row : shape.rows) {
        key += QChar(1);
        if (column < row.texts.size()) key += row.texts[column];
    }
    // The header does not stretch its last section: the size the tree gives a column is its own.
    header.resizeSection(column, measuredOnce(key, [&] {
                                     tree_->resizeColumnToContents(column);
                                     return QSize(header.sectionSize(column), 0);
                                 }).width());
}

// What the widths of all a grid's columns depend on besides their titles and values: the fonts and
// the style, and where each row is in the tree (the first column is indented by its depth; a row under
// one not expanded is not measured; a row across the columns is not measured).
QString GridTreeView::columnsKey(const GridShape& shape) const {
    tree_->ensurePolished();
    const QHeaderView& header = *tree_->header();
    QString key = QStringLiteral("grid column") + QChar(0) + fontKey(tree_->font()) + QChar(0) +
                  fontKey(header.font()) + QChar(0) +
                  QString::number(reinterpret_cast<quintptr>(tree_->style())) + QChar(0) +
                  QString::number(tree_->indentation()) + QChar(shape.decorated ? u'd' : u'-') +
                  QChar(header.isHidden() ? u'h' : u'-') + QChar(header.isSortIndicatorShown() ? u's' : u'-');
    for (const GridShape::Row& row : shape.rows) {
        key += QChar(1);
        key += QString::number(row.parent);
        key += QChar(row.expanded ? u'e' : u'-');
        key += QChar(row.spanned ? u's' : u'-');
    }
    return key;
}

void GridTreeView::setCells(QTreeWidgetItem& item, const GridShape::Row& row, const GridShape& shape) {
    const std::vector<bool>& checks = shape.checks;
    for (int c = 0; c < row.texts.size(); ++c) {
        const QString& text = row.texts[c];
        const std::optional<Qt::CheckState> check =
            !row.spanned && static_cast<std::size_t>(c) < checks.size() && checks[static_cast<std::size_t>(c)]
                ? gridCheckOf(text)
                : std::nullopt;
        if (check) {
            if (!item.text(c).isEmpty()) item.setText(c, QString());
            if (item.data(c, Qt::CheckStateRole) != QVariant(*check)) item.setCheckState(c, *check);
        } else {
            if (item.text(c) != text) item.setText(c, text);
            if (item.data(c, Qt::CheckStateRole).isValid()) item.setData(c, Qt::CheckStateRole, QVariant());
        }
        // A link's cell reads as one: the link colour, underlined.
        const bool link = !row.spanned && static_cast<std::size_t>(c) < shape.links.size() &&
                          shape.links[static_cast<std::size_t>(c)];
        if (link != item.font(c).underline()) {
            QFont font = item.font(c);
            font.setUnderline(link);
            item.setFont(c, font);
            item.setForeground(c, link ? tree_->palette().brush(QPalette::Link) : QBrush());
        }
    }
}

void GridTreeView::placeEditor(const GridShape& shape) {
    // A focused cell's editor exists from its first showing on, even where the cell is out of sight.
    if (shape.editor.row >= 0) editor();
    QTreeWidgetItem* item = itemOfRow(shape.editor.row);
    if (item == nullptr || shape.editor.column < 0 || shape.editor.column >= tree_->columnCount()) {
        if (editor_ != nullptr) editor_->hide();
        return;
    }
    const QHeaderView* header = tree_->header();
    const QRect row = tree_->visualItemRect(item);
    const QRect cell(header->sectionViewportPosition(shape.editor.column), row.top(),
                     header->sectionSize(shape.editor.column), row.height());
    editor_->showAt(shape.editor, cell);
}

GridShape GridTreeView::shapeCx() {
    ui::TcxGridDBTableView* root = gridRootView(control_.get());
    auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get());
    GridShape shape;
    columns_ = gridShownColumns(*root, shape.bands);
    for (int c : columns_) {
        shape.titles << qText(root->column(c)->caption());
        shape.checks.push_back(root->column(c)->isCheckBox());
        shape.links.push_back(root->column(c)->properties().kind() == ui::TcxEditorKind::HyperLink);
    }
    const bool hasDetails = !root->detailViews().empty();
    std::vector<int> parents; // the last row at each level
    ui::TcxGridDBTableView* focused = grid->focusedView();
    for (const ui::TcxGridViewRow& row : root->viewRows()) {
        const std::size_t level = static_cast<std::size_t>(std::max(row.level, 0));
        GridShape::Row made;
        made.parent = level > 0 && level <= parents.size() ? parents[level - 1] : -1;
        made.expanded = row.expanded;
        if (row.kind != ui::TcxGridRowKind::Data) {
            made.texts << qText(row.text);
            made.spanned = true;
        } else {
            // A detail row shows its own view's columns in the same places.
            if (row.view == root) {
                for (int c : columns_)
                    made.texts << qText(root->core().cellText(row.record, c));
            } else {
                for (int c = 0; c < row.view->columnCount(); ++c)
                    if (row.view->column(c)->visible())
                        made.texts << qText(row.view->core().cellText(row.record, c));
            }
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
    if (focused != nullptr && shape.current >= 0 && gridHasFocus(*grid)) {
        ui::TcxGridDBColumn* column = focused->focusedColumn();
        int treeColumn = -1;
        for (int c = 0, shown = 0; column != nullptr && c < focused->columnCount(); ++c) {
            if (!focused->column(c)->visible()) continue;
            if (focused->column(c) == column) {
                treeColumn =
                    focused == root
                        ? static_cast<int>(std::find(columns_.begin(), columns_.end(), c) - columns_.begin())
                        : shown;
                if (focused == root && treeColumn >= static_cast<int>(columns_.size())) treeColumn = -1;
                GridShape::Editor& editor = shape.editor;
                editor.typing = focused->core().editorMode();
                editor.selected = focused->core().editorTextSelected();
                const ui::TcxEditorKind kind = column->properties().kind();
                editor.list =
                    kind == ui::TcxEditorKind::ComboBox || kind == ui::TcxEditorKind::LookupComboBox;
                editor.buttons =
                    kind == ui::TcxEditorKind::ButtonEdit ? column->properties().buttonCount() : 0;
                if (treeColumn >= 0 && (editor.typing || ((editor.list || editor.buttons > 0) &&
                                                          focused->core().canEditCell()))) {
                    editor.row = shape.current;
                    editor.column = treeColumn;
                    editor.text = qText(focused->core().cellText(focused->focusedRecordIndex(), c));
                } else {
                    editor = {};
                }
                break;
            }
            ++shown;
        }
    }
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
    for (int column : columns_)
        shape.checks.push_back(grid->columns()[column].isCheckBox());
    // Only typing shows an editor in a plain grid's cell.
    const auto at = std::find(columns_.begin(), columns_.end(), grid->selectedIndex());
    if (grid->editorMode() && shape.current >= 0 && at != columns_.end() && gridHasFocus(*grid)) {
        shape.editor.row = shape.current;
        shape.editor.column = static_cast<int>(at - columns_.begin());
        shape.editor.typing = true;
        shape.editor.selected = grid->editorTextSelected();
        shape.editor.text = qText(grid->cellText(shape.current, grid->selectedIndex()));
    }
    return shape;
}

void GridTreeView::expansion(QTreeWidgetItem* item, bool expanded) {
    if (filling_) return;
    auto* grid = dynamic_cast<ui::TcxGrid*>(control_.get());
    auto* window = dynamic_cast<FormWindow*>(tree_->window());
    if (grid == nullptr || window == nullptr) return;
    const int at = item->data(0, gridRowRole).toInt();
    SignalGuard guard(inSignal_);
    window->input([grid, at, expanded] { grid->setViewRowExpanded(at, expanded); });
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
