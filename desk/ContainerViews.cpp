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

// A tab bar whose tabs can be added without laying out those already there: Qt lays out (and measures)
// every tab at each one added, the cost growing with the square of their number. Laid out once,
// at the next layout, once they are all there.
class PageTabBar final : public QTabBar {
public:
    explicit PageTabBar(QWidget* parent) : QTabBar(parent) {}
    void setMeasuring(bool measuring) {
        if (measuring_ == measuring) return;
        measuring_ = measuring;
        // The measures taken while not measuring stand for nothing: the tabs are laid out anew.
        QEvent change(QEvent::FontChange);
        if (measuring) QTabBar::changeEvent(&change);
    }

protected:
    QSize tabSizeHint(int index) const override {
        if (!measuring_) return QSize(0, 0);
        // A tab of text alone measures the same in every window with its text, font, style and place
        // in the bar: measured once, not shaped again at each layout of the bar.
        if (!tabIcon(index).isNull() || tabButton(index, LeftSide) != nullptr ||
            tabButton(index, RightSide) != nullptr)
            return QTabBar::tabSizeHint(index);
        const int last = count() - 1;
        const qint64 place = static_cast<int>(shape()) << 8 | (documentMode() ? 1 : 0) | (minimum_ ? 2 : 0) |
                             (index == 0 ? 4 : 0) | (index == last ? 8 : 0) |
                             (index == currentIndex() ? 16 : 0) | (isTabEnabled(index) ? 32 : 0);
        return measuredOnce(TextMeasure{"tab", tabText(index), font(), style(), place},
                            [&] { return QTabBar::tabSizeHint(index); });
    }

    QSize minimumTabSizeHint(int index) const override {
        if (!measuring_) return QSize(0, 0);
        // Measures the tab's elided text through tabSizeHint.
        minimum_ = true;
        const QSize size = QTabBar::minimumTabSizeHint(index);
        minimum_ = false;
        return size;
    }

private:
    bool measuring_ = true;
    mutable bool minimum_ = false;
};

// The tab widget of a page control, on a tab bar of the kind above in place of its own.
class PageTabs final : public QTabWidget {
public:
    explicit PageTabs(QWidget* parent) : QTabWidget(parent), bar_(new PageTabBar(this)) {
        const QTabBar* made = tabBar();
        bar_->setObjectName(made->objectName());
        bar_->setDrawBase(made->drawBase());
        bar_->setShape(made->shape());
        setTabBar(bar_);
    }
    void addSheet(QWidget* sheet, const QString& caption) {
        bar_->setMeasuring(false);
        addTab(sheet, caption);
        bar_->setMeasuring(true);
    }

private:
    PageTabBar* bar_;
};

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
    : ControlView(control, new PageTabs(parent)), tabs_(static_cast<PageTabs*>(widget_)) {
    tabs_->setFocusPolicy(Qt::ClickFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
}

QWidget* PageView::focusTarget() const {
    return tabs_->tabBar(); // the tab widget hands its focus to its tab bar
}

bool PageView::adopt(ControlView& child) {
    if (dynamic_cast<ui::TTabSheet*>(child.control()) == nullptr) return false;
    tabs_->addSheet(child.widget(), qText(plainCaption(child.control()->caption())));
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
