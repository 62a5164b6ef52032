// Views of containers (panels, group boxes, tool bars, tab sheets) and of page controls.
#include "desk/FormWindow.h"
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/Containers.h"
#include "platform/ui/PageControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace desk {

namespace {

QWidget* containerViewWidget(ui::TControl& control, QWidget* parent) {
    if (control.inheritsFrom("TCustomGroupBox")) return new QGroupBox(parent);
    auto* frame = new QFrame(parent);
    if (control.inheritsFrom("TBevel")) frame->setFrameShape(QFrame::HLine);
    if (control.inheritsFrom("TCustomPanel")) frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

} // namespace

ContainerView::ContainerView(ui::TControl& control, QWidget* parent)
    : ControlView(control, containerViewWidget(control, parent)), box_(qobject_cast<QGroupBox*>(widget_)) {}

void ContainerView::refresh() {
    ControlView::refresh();
    ui::TControl* control = control_.get();
    if (box_ != nullptr && control != nullptr) {
        const QString title = qText(plainCaption(control->caption()));
        if (box_->title() != title) box_->setTitle(title);
    }
}

PageView::PageView(ui::TControl& control, QWidget* parent)
    : ControlView(control, new QTabWidget(parent)), tabs_(static_cast<QTabWidget*>(widget_)) {
    tabs_->setFocusPolicy(Qt::ClickFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
}

QWidget* PageView::focusTarget() const {
    return tabs_->tabBar(); // the tab widget hands its focus to its tab bar
}

bool PageView::adopt(ControlView& child) {
    if (dynamic_cast<ui::TTabSheet*>(child.control()) == nullptr) return false;
    tabs_->addTab(child.widget(), qText(plainCaption(child.control()->caption())));
    sheets_.push_back(&child);
    return true;
}

void PageView::refresh() {
    ControlView::refresh();
    const auto* pages = dynamic_cast<const ui::TPageControl*>(control_.get());
    if (pages == nullptr) return;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        const auto* sheet = dynamic_cast<const ui::TTabSheet*>(sheets_[i]->control());
        if (sheet == nullptr) continue;
        const int index = static_cast<int>(i);
        const QString caption = qText(plainCaption(sheet->caption()));
        if (tabs_->tabText(index) != caption) tabs_->setTabText(index, caption);
        const bool shows = sheet->tabVisible();
        if (tabs_->isTabVisible(index) != shows) tabs_->setTabVisible(index, shows);
        if (pages->activePage() == sheet && tabs_->currentIndex() != index) tabs_->setCurrentIndex(index);
    }
}

bool PageView::press(QObject* target, QMouseEvent& event, FormWindow& window) {
    auto* pages = dynamic_cast<ui::TPageControl*>(control_.get());
    if (pages == nullptr) return true;
    if (target != tabs_->tabBar()) return false;
    const int index = tabs_->tabBar()->tabAt(event.position().toPoint());
    if (index < 0 || index >= static_cast<int>(sheets_.size())) return true;
    auto* sheet = dynamic_cast<ui::TTabSheet*>(sheets_[static_cast<std::size_t>(index)]->control());
    if (sheet == nullptr) return true;
    // As a click on a tab: the page control's own events run and the sheet becomes the active one.
    window.input([pages, sheet] { pages->selectTab(*sheet); });
    return true;
}

} // namespace desk
