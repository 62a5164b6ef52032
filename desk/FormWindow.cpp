// A form's screen window: built from the form's tree, redrawn from its announcements, its input given
// back to the form.
#include "desk/FormWindow.h"

#include "desk/Desk.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
#include "desk/TreeLayout.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <unordered_map>

namespace desk {

namespace {

// A control that holds controls, and a tab sheet, known by the model's class names: a window is made
// of a hundred controls or more, and asking C++ types across the libraries costs far more.
const ui::TWinControl* windowedControl(const ui::TControl& control) {
    return control.isWindowed() ? static_cast<const ui::TWinControl*>(&control) : nullptr;
}

const ui::TTabSheet* sheetControl(const ui::TControl* control) {
    return control != nullptr && control->inheritsFrom("TTabSheet")
               ? static_cast<const ui::TTabSheet*>(control)
               : nullptr;
}

// Placed in rows by its container's layout: neither aligned nor at bounds of its own.
bool formWindowFlows(const ui::TControl& control) {
    return control.align() == ui::TAlign::alNone && !hasDesignedBounds(control);
}

} // namespace

FormWindow::FormWindow(Desk& desk, ui::TCustomForm& form)
    : QWidget(nullptr), desk_(desk), form_(&form), formClass_(&form.classInfo()) {
    // The window's own surface comes first: a widget made inside a window that has one finds its
    // screen (and so its fonts' resolution) from it, instead of searching the screens for its place.
    create();
    layout_ = new QVBoxLayout(this);
    scroll_ = new QScrollArea(this);
    client_ = new QWidget;
    setObjectName(qText(form.name()));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    buildMenu();
    // The window takes the form's size whatever its controls need: what does not fit scrolls, as a
    // form scrolls its client area, rather than the window growing past the form (and the screen).
    scroll_->setFrameShape(QFrame::NoFrame);
    panByTouchOnly(*scroll_);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    layout_->addWidget(scroll_, 1);
    std::vector<ControlView*> children;
    formControls_ = form.controlCount();
    for (std::size_t i = 0; i < formControls_; ++i) {
        ui::TControl* child = form.control(i);
        build(*child, client_, nullptr, -1, i);
        children.push_back(views_.at(child).get());
    }
    layOutChildren(*client_, form, children);
    watch(this);
    drawForm();
}

void FormWindow::drawForm() {
    ui::TCustomForm& form = *form_;
    refresh(true);
    for (auto& [control, view] : views_)
        if (view->costly()) view->refresh();
    if (form.width() > 0 && form.height() > 0)
        resize(form.width(), form.height());
    else
        resize(client_->sizeHint().boundedTo(QSize(1280, 900)).expandedTo(QSize(480, 320)));
}

FormWindow::~FormWindow() {
    // A widget freed with an event still posted to it searches the thread's whole queue for it, and
    // every new widget posts itself a polish request, most of that queue. A widget is polished as it
    // shows: the requests still waiting go first, in one pass.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void FormWindow::build(ui::TControl& control, QWidget* parent, ControlView* parentView, int container,
                       std::size_t index) {
    std::unique_ptr<ControlView> made = makeControlView(control, parent);
    ControlView* view = made.get();
    const std::size_t entry = built_.size();
    built_.push_back(
        {view, &control.classInfo(), control.name(), container, index, formWindowFlows(control)});
    if (auto* painted = dynamic_cast<PaintedView*>(view))
        painted_[painted->area()].push_back(painted);
    else
        byWidget_[view->widget()] = view;
    views_[&control] = std::move(made);
    if (parentView != nullptr) parentView->adopt(*view);
    // A sheet not shown yet gets its controls when it first shows: most of a window's controls are on
    // the sheets a person may never open.
    if (const ui::TTabSheet* sheet = sheetControl(&control);
        sheet != nullptr && sheet->pageControl() != nullptr && sheet->pageControl()->activePage() != sheet) {
        unbuilt_.insert(&control);
        return;
    }
    buildChildren(control, *view, entry);
}

void FormWindow::buildChildren(ui::TControl& control, ControlView& view, std::size_t entry) {
    const ui::TWinControl* windowed = windowedControl(control);
    const std::size_t count = windowed != nullptr ? windowed->controlCount() : 0;
    built_[entry].children = static_cast<int>(count);
    if (count == 0) return;
    QWidget* area = view.childArea() != nullptr ? view.childArea() : view.widget();
    std::vector<ControlView*> placed;
    for (std::size_t i = 0; i < count; ++i) {
        ui::TControl* child = windowed->control(i);
        build(*child, area, &view, static_cast<int>(entry), i);
        ControlView* childView = views_.at(child).get();
        if (childView->widget() == nullptr || childView->widget()->parentWidget() == area)
            placed.push_back(childView);
    }
    layOutChildren(*area, control, placed);
}

void FormWindow::buildShownSheets() {
    std::vector<const ui::TComponent*> now;
    for (auto it = unbuilt_.begin(); it != unbuilt_.end();) {
        ControlView* view = viewOf(**it);
        const ui::TTabSheet* sheet = view != nullptr ? sheetControl(view->control()) : nullptr;
        if (sheet == nullptr) {
            it = unbuilt_.erase(it);
        } else if (sheet->pageControl() == nullptr || sheet->pageControl()->activePage() == sheet) {
            now.push_back(*it);
            it = unbuilt_.erase(it);
        } else {
            ++it;
        }
    }
    for (const ui::TComponent* sheet : now) {
        ControlView& view = *viewOf(*sheet);
        const std::size_t before = views_.size();
        const auto entry = std::find_if(built_.begin(), built_.end(),
                                        [&view](const Built& built) { return built.view == &view; });
        buildChildren(*view.control(), view, static_cast<std::size_t>(entry - built_.begin()));
        if (views_.size() == before) continue;
        watch(view.widget());
        // Every control the sheet brought is drawn, the costly ones too.
        std::function<void(const ui::TControl&)> draw = [&](const ui::TControl& control) {
            if (ControlView* made = viewOf(control); made != nullptr && &control != view.control())
                made->refresh();
            if (const ui::TWinControl* windowed = windowedControl(control))
                for (const ui::TControl* child : windowed->controls())
                    draw(*child);
        };
        draw(*view.control());
    }
}

bool FormWindow::rebind(ui::TCustomForm& form) {
    if (form_ || hasPane_ || &form.classInfo() != formClass_ || form.controlCount() != formControls_)
        return false;
    // The form's control in each place the window built a view for, checked before anything changes.
    std::vector<ui::TControl*> now(built_.size(), nullptr);
    for (std::size_t i = 0; i < built_.size(); ++i) {
        const Built& built = built_[i];
        const ui::TWinControl* container =
            built.container < 0 ? &form : windowedControl(*now[static_cast<std::size_t>(built.container)]);
        if (container == nullptr || built.index >= container->controlCount()) return false;
        ui::TControl* control = container->control(built.index);
        if (&control->classInfo() != built.kind || control->name() != built.name ||
            formWindowFlows(*control) != built.flows)
            return false;
        if (built.children >= 0) {
            const ui::TWinControl* windowed = windowedControl(*control);
            if ((windowed != nullptr ? windowed->controlCount() : 0) !=
                static_cast<std::size_t>(built.children))
                return false;
        }
        now[i] = control;
    }
    std::map<const ui::TComponent*, std::unique_ptr<ControlView>> views;
    std::unordered_map<const ControlView*, ui::TControl*> controlOf;
    unbuilt_.clear();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        controlOf[built_[i].view] = now[i];
        if (built_[i].children < 0) unbuilt_.insert(now[i]);
    }
    for (auto& [control, view] : views_) {
        ui::TControl* bound = controlOf.at(view.get());
        view->rebind(*bound);
        views.emplace(bound, std::move(view));
    }
    views_ = std::move(views);
    form_ = &form;
    dirty_.clear();
    hadInput_ = false;
    placed_ = QRect();
    fillsScreen_ = false;
    // Where a new window is before it is placed.
    move(0, 0);
    setObjectName(qText(form.name()));
    // Nothing keeps the focus, the scrolled places or the menus of the form before.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    for (QAbstractScrollArea* area : findChildren<QAbstractScrollArea*>()) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    }
    menuItems_.clear();
    topMenus_.clear();
    if (menuBar_ != nullptr) {
        layout_->setMenuBar(nullptr);
        delete menuBar_;
        menuBar_ = nullptr;
    }
    buildMenu();
    drawForm();
    return true;
}

void FormWindow::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void FormWindow::fillMenu(QMenu& into, ui::TMenuItem& parent) {
    for (ui::TMenuItem* item : parent.items()) {
        if (item->isLine()) {
            into.addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            fillMenu(*into.addMenu(qText(item->caption())), *item);
            continue;
        }
        QAction* action = into.addAction(qText(item->caption()));
        ui::ComponentRef<ui::TMenuItem> ref(item);
        menuItems_.emplace_back(ref, action);
        QObject::connect(action, &QAction::triggered, this, [this, ref] {
            if (ui::TMenuItem* chosen = ref.get()) input([chosen] { chosen->click(); });
        });
    }
}

void FormWindow::buildMenu() {
    ui::TMainMenu* menu = form_->menu();
    if (menu == nullptr) return;
    menuBar_ = new QMenuBar(this);
    layout_->setMenuBar(menuBar_);
    for (ui::TMenuItem* top : menu->items().items()) {
        QMenu* shown = menuBar_->addMenu(qText(top->caption()));
        topMenus_.emplace_back(ui::ComponentRef<ui::TMenuItem>(top), shown->menuAction());
        fillMenu(*shown, *top);
    }
}

void FormWindow::openMenu(const ui::TMenuItem& top) {
    for (auto& [item, action] : topMenus_)
        if (item.get() == &top && menuBar_ != nullptr) menuBar_->setActiveAction(action);
}

void FormWindow::refreshMenus() {
    for (auto& [item, action] : menuItems_) {
        if (!item) continue;
        const QString caption = qText(item->caption());
        if (action->text() != caption) action->setText(caption);
        action->setEnabled(item->enabled());
        action->setVisible(item->visible());
    }
}

void FormWindow::popUp(ui::TControl& control, const QPoint& at) {
    ui::TPopupMenu* menu = nullptr;
    for (ui::TControl* c = &control; c != nullptr && menu == nullptr; c = c->parent())
        menu = c->popupMenu();
    if (menu == nullptr) return;
    QMenu shown;
    const std::size_t before = menuItems_.size();
    fillMenu(shown, menu->items());
    refreshMenus();
    shown.exec(at);
    menuItems_.resize(before); // the entries went with the menu
}

ControlView* FormWindow::viewOf(const ui::TComponent& control) const {
    auto it = views_.find(&control);
    return it != views_.end() ? it->second.get() : nullptr;
}

QWidget* FormWindow::widgetOf(const ui::TComponent& control) const {
    ControlView* view = viewOf(control);
    return view != nullptr ? view->fullWidget() : nullptr;
}

PaintedView* FormWindow::paintedAt(const QObject* widget, const QPoint& at) const {
    auto it = painted_.find(widget);
    if (it == painted_.end()) return nullptr;
    // The last painted is the one on top.
    for (auto painted = it->second.rbegin(); painted != it->second.rend(); ++painted)
        if ((*painted)->control() != nullptr && (*painted)->contains(at)) return *painted;
    return nullptr;
}

void FormWindow::paintControls(QWidget& area) const {
    auto it = painted_.find(&area);
    if (it == painted_.end()) return;
    QPainter painter(&area);
    for (const PaintedView* painted : it->second)
        if (painted->control() != nullptr) painted->paint(painter);
}

ControlView* FormWindow::viewAt(QObject* widget) const {
    for (QObject* at = widget; at != nullptr && at != this; at = at->parent()) {
        auto it = byWidget_.find(at);
        if (it != byWidget_.end()) return it->second;
    }
    return nullptr;
}

void FormWindow::changed(ui::TComponent& component, std::string_view) {
    // By the model's class names: far cheaper than asking C++ types across the libraries, and
    // announcements come by the thousand while a window loads. Controls are redrawn as themselves;
    // a grid's parts redraw their grid.
    const ui::ClassInfo& kind = component.classInfo();
    const ui::TComponent* shown = &component;
    if (kind.inheritsFrom("TControl"))
        shown = &component;
    else if (kind.inheritsFrom("TcxGridDBTableView"))
        shown = static_cast<ui::TcxGridDBTableView&>(component).site();
    else if (kind.inheritsFrom("TcxGridDBColumn")) {
        const ui::TcxGridDBTableView* view = static_cast<ui::TcxGridDBColumn&>(component).gridView();
        shown = view != nullptr ? view->site() : nullptr;
    } else if (kind.inheritsFrom("TcxGridLevel"))
        shown = static_cast<ui::TcxGridLevel&>(component).grid();
    if (shown != nullptr && (dirty_.empty() || dirty_.back() != shown)) dirty_.push_back(shown);
}

void FormWindow::refresh(bool everything) {
    ui::TCustomForm* form = form_.get();
    if (form == nullptr) return;
    if (!unbuilt_.empty()) buildShownSheets();
    // What refreshing announces in turn is not refreshed again.
    std::vector<const ui::TComponent*> announced = std::move(dirty_);
    dirty_.clear();
    std::sort(announced.begin(), announced.end());
    announced.erase(std::unique(announced.begin(), announced.end()), announced.end());
    if (everything) {
        for (auto& [control, view] : views_)
            if (view->control() != nullptr &&
                (!view->costly() || std::binary_search(announced.begin(), announced.end(), control)))
                view->refresh();
    } else {
        // Only what was announced: most of a window's controls are as they were.
        for (const ui::TComponent* control : announced)
            if (ControlView* view = viewOf(*control); view != nullptr && view->control() != nullptr)
                view->refresh();
    }
    dirty_.clear();
    const QString title = qText(form->caption());
    if (windowTitle() != title) setWindowTitle(title);
    if (everything) refreshMenus();
    if (refreshPane_) refreshPane_();
    followBounds();
    syncFocus();
}

namespace {

QRect formWindowBounds(const ui::TCustomForm& form) {
    return QRect(form.left(), form.top(), form.width(), form.height());
}

} // namespace

QMargins FormWindow::frameAllowance() const {
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                     frame.bottom() - inside.bottom());
    if (!margins.isNull()) {
        desk_.frameSeen(margins);
        return margins;
    }
    // Before the platform framed it, a window's frame is unknown: the last window's is taken (placed
    // within the screen with it, a window is not fitted and laid out again once shown), else a title
    // bar's room is kept.
    if (desk_.knownFrame()) return *desk_.knownFrame();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) margins = QMargins(4, 30, 4, 4);
    return margins;
}

void FormWindow::fitOnScreen(QPoint frameAt) {
    const QRect area = desk_.screenArea(this);
    const QMargins frame = frameAllowance();
    // At most the screen's room: what the form holds beyond it scrolls in its client area.
    const QSize inside = size().boundedTo(area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
    if (inside != size()) resize(inside);
    const QSize outside = inside.grownBy(frame);
    frameAt.setX(
        std::clamp(frameAt.x(), area.left(), std::max(area.left(), area.right() + 1 - outside.width())));
    frameAt.setY(
        std::clamp(frameAt.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outside.height())));
    move(frameAt);
}

void FormWindow::placeOnScreen(const QWidget* over) {
    ui::TCustomForm* form = form_.get();
    if (form == nullptr) return;
    placed_ = formWindowBounds(*form);
    if (form->width() > 0 && form->height() > 0) resize(form->width(), form->height());
    const QRect area = desk_.screenArea(this);
    // A screen of the desk's own is not the platform's: a maximised window takes its room itself.
    fillsScreen_ = form->windowState() == ui::TWindowState::wsMaximized && desk_.screenOverridden();
    if (fillsScreen_) {
        resize(area.size().shrunkBy(frameAllowance()));
        move(area.topLeft());
        return;
    }
    QRect frame(frameGeometry().topLeft(), size().grownBy(frameAllowance()));
    switch (form->position()) {
    case ui::TPosition::poDesigned:
        frame.moveTopLeft(QPoint(form->left(), form->top()));
        break;
    case ui::TPosition::poDefault:
        break;
    case ui::TPosition::poScreenCenter:
    case ui::TPosition::poDesktopCenter:
        frame.moveCenter(area.center());
        break;
    case ui::TPosition::poMainFormCenter:
    case ui::TPosition::poOwnerFormCenter:
        frame.moveCenter(over != nullptr && over->isVisible() ? over->geometry().center() : area.center());
        break;
    }
    fitOnScreen(frame.topLeft());
    const Qt::WindowStates state = form->windowState() == ui::TWindowState::wsMaximized ? Qt::WindowMaximized
                                   : form->windowState() == ui::TWindowState::wsMinimized
                                       ? Qt::WindowMinimized
                                       : Qt::WindowNoState;
    if (windowState() != state) setWindowState(state);
}

void FormWindow::keepOnScreen() {
    if (fillsScreen_) {
        const QRect area = desk_.screenArea(this);
        resize(area.size().shrunkBy(frameAllowance()));
        move(area.topLeft());
        return;
    }
    if (!isMaximized()) fitOnScreen(frameGeometry().topLeft());
}

void FormWindow::followBounds() {
    ui::TCustomForm* form = form_.get();
    if (form == nullptr || !isVisible()) return;
    const QRect bounds = formWindowBounds(*form);
    if (bounds == placed_) return;
    QPoint at = frameGeometry().topLeft();
    if (bounds.topLeft() != placed_.topLeft() && form->position() == ui::TPosition::poDesigned)
        at = bounds.topLeft();
    if (bounds.size() != placed_.size() && bounds.width() > 0 && bounds.height() > 0) resize(bounds.size());
    placed_ = bounds;
    if (!isMaximized() && !fillsScreen_) fitOnScreen(at);
}

void FormWindow::syncFocus() {
    ui::TWinControl* focused = form_->focusedControl();
    ControlView* view = focused != nullptr ? viewOf(*focused) : nullptr;
    QWidget* target = view != nullptr ? view->focusTarget() : nullptr;
    if (target != nullptr && focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

void FormWindow::input(const std::function<void()>& action) {
    hadInput_ = true;
    if (ui::TCustomForm* form = form_.get()) form->requireApplication().input(form, action);
    desk_.sync();
}

void FormWindow::click(ui::TControl& control) {
    hadInput_ = true;
    if (ui::TCustomForm* form = form_.get()) form->clickControl(control);
    desk_.sync();
}

void FormWindow::addPane(QWidget* pane, std::function<void()> redraw, QWidget* place) {
    hasPane_ = true;
    if (place != nullptr && place->layout() == nullptr) {
        auto* fill = new QVBoxLayout(place);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(pane);
    } else {
        layout_->setStretchFactor(scroll_, 0);
        layout_->addWidget(pane, 1);
    }
    watch(pane);
    refreshPane_ = std::move(redraw);
    if (refreshPane_) refreshPane_();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    ui::TCustomForm* form = form_.get();
    if (form == nullptr) return false;
    try {
        switch (event->type()) {
        case QEvent::KeyPress: {
            hadInput_ = true;
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (std::optional<std::string> text = typedText(key)) {
                form->typeText(*text);
            } else if (std::optional<ModelKey> made = modelKey(key)) {
                // Alt and a letter of the main menu's entry with sub-entries opens them, on the screen.
                auto* menu = made->shift.alt && !made->shift.ctrl
                                 ? dynamic_cast<ui::TMenuItem*>(form->acceleratorTarget(made->key))
                                 : nullptr;
                form->sendKey(made->key, made->shift);
                if (menu != nullptr && !menu->items().empty()) openMenu(*menu);
            } else {
                return true;
            }
            desk_.sync();
            return true;
        }
        case QEvent::ShortcutOverride:
            // Every key goes to the model, which knows the shortcuts and accelerators of its window.
            event->accept();
            return true;
        case QEvent::KeyRelease:
            return true;
        case QEvent::MouseButtonPress: {
            auto& mouse = static_cast<QMouseEvent&>(*event);
            PaintedView* painted = paintedAt(watched, mouse.position().toPoint());
            if (mouse.button() == Qt::RightButton) {
                // The control's popup menu, or its container's.
                ControlView* view = painted != nullptr ? painted : viewAt(watched);
                if (view != nullptr && view->control() != nullptr)
                    popUp(*view->control(), mouse.globalPosition().toPoint());
                return true;
            }
            if (mouse.button() != Qt::LeftButton) return true;
            hadInput_ = true;
            ControlView* view = painted != nullptr ? painted : viewAt(watched);
            return view != nullptr && view->press(watched, mouse, *this);
        }
        case QEvent::Paint:
            // The container's own drawing follows; its frame does not cover what it paints.
            if (watched->isWidgetType()) paintControls(*static_cast<QWidget*>(watched));
            return false;
        case QEvent::ToolTip: {
            const auto& help = static_cast<const QHelpEvent&>(*event);
            PaintedView* painted = paintedAt(watched, help.pos());
            if (painted == nullptr) return false;
            if (painted->hint().empty())
                QToolTip::hideText();
            else
                QToolTip::showText(help.globalPos(), qText(painted->hint()), static_cast<QWidget*>(watched),
                                   painted->rect());
            return true;
        }
        case QEvent::PaletteChange:
            if (auto it = byWidget_.find(watched); it != byWidget_.end()) it->second->keepStyleColours();
            return false;
        case QEvent::MouseButtonDblClick: {
            ControlView* view = viewAt(watched);
            return view == nullptr || !view->costly();
        }
        default:
            return false;
        }
    } catch (const std::exception& error) {
        // Errors of the windows go to their application's handler; one here is the desk's own.
        std::cerr << "orvalis-desk: " << error.what() << '\n';
        return true;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The model decides: its close may be refused; the window goes when the form hides.
    if (ui::TCustomForm* form = form_.get()) input([form] { form->close(); });
}

} // namespace desk
