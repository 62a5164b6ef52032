// Placing the children of a container: by their bounds, or in rows and aligned bands.
#include "desk/TreeLayout.h"

#include "desk/ControlView.h"
#include "platform/ui/Control.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace desk {

namespace {

bool treeLayoutHasBounds(const ui::TControl& control) {
    return control.width() > 0 && control.height() > 0;
}

// The view's widget, or the item of a view painted by its container.
void treeLayoutAdd(QBoxLayout& layout, ControlView& view, int stretch = 0) {
    if (QLayoutItem* item = view.takeLayoutItem())
        layout.addItem(item);
    else
        layout.addWidget(view.widget(), stretch);
}

void treeLayoutPlaceByBounds(QWidget& area, const std::vector<ControlView*>& children) {
    int right = 0;
    int bottom = 0;
    for (ControlView* view : children) {
        const ui::TControl& c = *view->control();
        view->setBounds(QRect(c.left(), c.top(), c.width(), c.height()));
        right = std::max(right, c.left() + c.width());
        bottom = std::max(bottom, c.top() + c.height());
    }
    area.setMinimumSize(right, bottom);
}

// A label starts a row and takes the control after it; a windowed control starts a row unless it
// follows its label; graphic controls (search buttons, database texts) stay beside what is before.
void treeLayoutFlow(QVBoxLayout& flow, const std::vector<ControlView*>& children) {
    QHBoxLayout* row = nullptr;
    bool rowIsLabel = false;
    for (ControlView* view : children) {
        const ui::TControl& c = *view->control();
        const bool label = c.inheritsFrom("TLabel");
        const bool startsRow = row == nullptr || label || (c.isWindowed() && !rowIsLabel);
        if (startsRow) {
            if (row != nullptr) row->addStretch(1);
            row = new QHBoxLayout();
            flow.addLayout(row);
            rowIsLabel = label;
        } else {
            rowIsLabel = false;
        }
        treeLayoutAdd(*row, *view, c.isWindowed() && !c.inheritsFrom("TButtonControl") ? 1 : 0);
    }
    if (row != nullptr) row->addStretch(1);
}

} // namespace

void layOutChildren(QWidget& area, const ui::TControl& container, const std::vector<ControlView*>& children) {
    if (children.empty()) return;
    if (std::all_of(children.begin(), children.end(),
                    [](ControlView* v) { return treeLayoutHasBounds(*v->control()); }) &&
        !container.inheritsFrom("TCustomForm")) {
        treeLayoutPlaceByBounds(area, children);
        return;
    }
    if (container.inheritsFrom("TToolWindow")) {
        auto* bar = new QHBoxLayout(&area);
        bar->setContentsMargins(2, 2, 2, 2);
        for (ControlView* view : children)
            treeLayoutAdd(*bar, *view);
        bar->addStretch(1);
        return;
    }
    auto* bands = new QVBoxLayout(&area);
    bands->setContentsMargins(4, 4, 4, 4);
    std::vector<ControlView*> left, right, flow, bottom;
    ControlView* client = nullptr;
    for (ControlView* view : children) {
        switch (view->control()->align()) {
        case ui::TAlign::alTop:
            treeLayoutAdd(*bands, *view);
            break;
        case ui::TAlign::alBottom:
            bottom.push_back(view);
            break;
        case ui::TAlign::alLeft:
            left.push_back(view);
            break;
        case ui::TAlign::alRight:
            right.push_back(view);
            break;
        case ui::TAlign::alClient:
            if (client == nullptr) {
                client = view;
                break;
            }
            [[fallthrough]];
        default:
            flow.push_back(view);
            break;
        }
    }
    auto* middle = new QHBoxLayout();
    bands->addLayout(middle, 1);
    for (ControlView* view : left)
        treeLayoutAdd(*middle, *view);
    auto* center = new QVBoxLayout();
    middle->addLayout(center, 1);
    auto* rows = new QVBoxLayout();
    center->addLayout(rows);
    treeLayoutFlow(*rows, flow);
    if (client != nullptr)
        treeLayoutAdd(*center, *client, 1);
    else
        center->addStretch(1);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        treeLayoutAdd(*middle, **it);
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
        treeLayoutAdd(*bands, **it);
}

} // namespace desk
