// Placing the children of a container: by their design, along the edges they align to, or in rows.
#include "desk/TreeLayout.h"

#include "desk/ControlView.h"
#include "platform/ui/Control.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace desk {

bool hasDesignedBounds(const ui::TControl& control) {
    return control.width() > 0 && control.height() > 0;
}

namespace {

// The view's widget, or the item of a view painted by its container.
void treeLayoutAdd(QBoxLayout& layout, ControlView& view, int stretch = 0) {
    if (QLayoutItem* item = view.takeLayoutItem())
        layout.addItem(item);
    else
        layout.addWidget(view.widget(), stretch);
}

bool treeLayoutStretches(const ui::TControl& control) {
    return control.inheritsFrom("TcxGrid") || control.inheritsFrom("TCustomGrid") ||
           control.inheritsFrom("TCustomMemo") || control.inheritsFrom("TcxCustomMemo");
}

// The controls no design places, in rows: a label starts a row and takes the control after it; a
// windowed control starts a row unless it follows its label; graphic controls (search buttons,
// database texts) stay beside what is before them. A grid or a memo has a row of its own that takes
// the room left.
QVBoxLayout* treeLayoutFlow(const std::vector<ControlView*>& children) {
    auto* flow = new QVBoxLayout();
    flow->setContentsMargins(4, 4, 4, 4);
    QHBoxLayout* row = nullptr;
    bool rowIsLabel = false;
    bool rowAlone = false;
    bool stretched = false;
    for (ControlView* view : children) {
        const ui::TControl& c = *view->control();
        const bool label = c.inheritsFrom("TLabel");
        const bool alone = treeLayoutStretches(c);
        const bool startsRow =
            row == nullptr || label || alone || rowAlone || (c.isWindowed() && !rowIsLabel);
        if (startsRow) {
            if (row != nullptr && !rowAlone) row->addStretch(1);
            row = new QHBoxLayout();
            flow->addLayout(row, alone ? 1 : 0);
            stretched = stretched || alone;
            rowIsLabel = label;
            rowAlone = alone;
        } else {
            rowIsLabel = false;
        }
        treeLayoutAdd(*row, *view, alone || (c.isWindowed() && !c.inheritsFrom("TButtonControl")) ? 1 : 0);
    }
    if (row != nullptr && !rowAlone) row->addStretch(1);
    if (!stretched) flow->addStretch(1);
    return flow;
}

// A container's children as the framework places them: along the edges they align to (the tops in
// order from the top, the bottoms from the bottom, then the lefts, the rights, and the client control
// in the room left), each control with a place of its own at it, and the others in rows below those.
class DesignLayout final : public QLayout {
public:
    DesignLayout(QWidget& area, const std::vector<ControlView*>& children) : QLayout(&area) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
        std::vector<ControlView*> flowing;
        for (ControlView* view : children) {
            const ui::TControl& c = *view->control();
            if (c.align() == ui::TAlign::alNone && !hasDesignedBounds(c)) {
                flowing.push_back(view);
                continue;
            }
            QLayoutItem* item = view->takeLayoutItem();
            if (item == nullptr) {
                addChildWidget(view->widget());
                item = new QWidgetItem(view->widget());
            }
            placed_.push_back({view, item});
        }
        if (!flowing.empty()) {
            flow_ = treeLayoutFlow(flowing);
            addChildLayout(flow_);
        }
    }
    ~DesignLayout() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { extra_.push_back(item); }
    int count() const override {
        return static_cast<int>(placed_.size() + extra_.size()) + (flow_ != nullptr ? 1 : 0);
    }
    QLayoutItem* itemAt(int index) const override {
        if (index < 0) return nullptr;
        auto at = static_cast<std::size_t>(index);
        if (at < placed_.size()) return placed_[at].item;
        at -= placed_.size();
        if (flow_ != nullptr && at-- == 0) return flow_;
        return at < extra_.size() ? extra_[at] : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0) return nullptr;
        auto at = static_cast<std::size_t>(index);
        if (at < placed_.size()) {
            QLayoutItem* item = placed_[at].item;
            placed_.erase(placed_.begin() + static_cast<std::ptrdiff_t>(at));
            return item;
        }
        at -= placed_.size();
        if (flow_ != nullptr && at == 0) return std::exchange(flow_, nullptr);
        if (flow_ != nullptr) --at;
        if (at >= extra_.size()) return nullptr;
        QLayoutItem* item = extra_[at];
        extra_.erase(extra_.begin() + static_cast<std::ptrdiff_t>(at));
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

    // Measured once until the layout is invalidated: a nested design asks its children again and
    // again while a window is laid out.
    QSize sizeHint() const override {
        if (!hint_) hint_ = measure(false);
        return *hint_;
    }
    QSize minimumSize() const override {
        if (!minimum_) minimum_ = measure(true);
        return *minimum_;
    }
    void invalidate() override {
        hint_.reset();
        minimum_.reset();
        QLayout::invalidate();
    }

    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        QRect room = rect;
        std::vector<const Placed*> clients;
        // The tops from the top down, the bottoms from the bottom up, then the lefts and the rights.
        for (const ui::TAlign edge :
             {ui::TAlign::alTop, ui::TAlign::alBottom, ui::TAlign::alLeft, ui::TAlign::alRight}) {
            for (const Placed& child : placed_) {
                const ui::TControl* c = child.view->control();
                if (c == nullptr || c->align() != edge || child.item->isEmpty()) continue;
                const QSize size = extent(child);
                QRect at = room;
                switch (edge) {
                case ui::TAlign::alTop:
                    at.setHeight(size.height());
                    room.setTop(room.top() + size.height());
                    break;
                case ui::TAlign::alBottom:
                    at.setTop(room.bottom() + 1 - size.height());
                    room.setBottom(room.bottom() - size.height());
                    break;
                case ui::TAlign::alLeft:
                    at.setWidth(size.width());
                    room.setLeft(room.left() + size.width());
                    break;
                default:
                    at.setLeft(room.right() + 1 - size.width());
                    room.setRight(room.right() - size.width());
                    break;
                }
                child.view->setBounds(at);
            }
        }
        int designedBottom = room.top();
        for (const Placed& child : placed_) {
            const ui::TControl* c = child.view->control();
            if (c == nullptr || child.item->isEmpty()) continue;
            if (c->align() == ui::TAlign::alClient) clients.push_back(&child);
            if (c->align() != ui::TAlign::alNone) continue;
            child.view->setBounds(QRect(c->left(), c->top(), c->width(), c->height()));
            designedBottom = std::max(designedBottom, c->top() + c->height());
        }
        // The rows of the controls without a design go below those with one, the client control
        // under the rows.
        if (flow_ != nullptr) {
            QRect rows = room;
            rows.setTop(std::min(room.bottom(), designedBottom));
            if (!clients.empty()) rows.setHeight(std::min(rows.height(), flow_->sizeHint().height()));
            flow_->setGeometry(rows);
            if (!clients.empty()) room.setTop(rows.bottom() + 1);
        }
        for (const Placed* child : clients)
            child->view->setBounds(room);
    }

private:
    struct Placed {
        ControlView* view;
        QLayoutItem* item;
    };

    // The size of an aligned control: its design's height (top, bottom) or width (left, right), else
    // what it needs.
    static QSize extent(const Placed& child) {
        const ui::TControl& c = *child.view->control();
        if (c.width() > 0 && c.height() > 0) return QSize(c.width(), c.height()); // no need to measure
        const QSize hint = child.item->sizeHint();
        return QSize(c.width() > 0 ? c.width() : hint.width(), c.height() > 0 ? c.height() : hint.height());
    }

    QSize measure(bool minimum) const {
        int top = 0, bottom = 0, left = 0, right = 0, across = 0, down = 0;
        int designedRight = 0, designedBottom = 0;
        QSize inner(0, 0);
        for (const Placed& child : placed_) {
            const ui::TControl* c = child.view->control();
            if (c == nullptr || child.item->isEmpty()) continue;
            const QSize size = extent(child);
            switch (c->align()) {
            case ui::TAlign::alTop:
                top += size.height();
                across = std::max(across, minimum ? 0 : size.width());
                break;
            case ui::TAlign::alBottom:
                bottom += size.height();
                across = std::max(across, minimum ? 0 : size.width());
                break;
            case ui::TAlign::alLeft:
                left += size.width();
                down = std::max(down, size.height());
                break;
            case ui::TAlign::alRight:
                right += size.width();
                down = std::max(down, size.height());
                break;
            case ui::TAlign::alClient:
                inner = inner.expandedTo(minimum ? child.item->minimumSize() : child.item->sizeHint());
                break;
            case ui::TAlign::alNone:
                designedRight = std::max(designedRight, c->left() + c->width());
                designedBottom = std::max(designedBottom, c->top() + c->height());
                break;
            }
        }
        if (flow_ != nullptr) {
            const QSize rows = minimum ? flow_->minimumSize() : flow_->sizeHint();
            inner = QSize(std::max(inner.width(), rows.width()),
                          inner.height() + rows.height() + std::max(0, designedBottom - top));
        }
        const int width = std::max({designedRight, across, left + right + inner.width()});
        const int height = std::max(designedBottom, top + bottom + std::max(down, inner.height()));
        return QSize(width, height);
    }

    std::vector<Placed> placed_;
    QVBoxLayout* flow_ = nullptr;
    std::vector<QLayoutItem*> extra_;
    mutable std::optional<QSize> hint_;
    mutable std::optional<QSize> minimum_;
};

// A tool bar's buttons in a row from the left, in the tree's order, each at its design's width or the
// width its caption needs; or at their places when each has one.
void layOutToolBar(QWidget& area, const std::vector<ControlView*>& children) {
    if (std::all_of(children.begin(), children.end(),
                    [](ControlView* v) { return hasDesignedBounds(*v->control()); })) {
        new DesignLayout(area, children);
        return;
    }
    auto* bar = new QHBoxLayout(&area);
    bar->setContentsMargins(2, 2, 2, 2);
    for (ControlView* view : children)
        treeLayoutAdd(*bar, *view);
    bar->addStretch(1);
}

} // namespace

void layOutChildren(QWidget& area, const ui::TControl& container, const std::vector<ControlView*>& children) {
    if (children.empty()) return;
    if (container.inheritsFrom("TToolWindow")) {
        layOutToolBar(area, children);
        return;
    }
    new DesignLayout(area, children);
}

} // namespace desk
