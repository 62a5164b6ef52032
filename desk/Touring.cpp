// A person's way through the windows: clicks where a control shows, tabs chosen, windows left.
#include "desk/Touring.h"

#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/ModalScript.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
#include "desk/ViewKinds.h"
#include "platform/ui/PageControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>

#include <algorithm>
#include <stdexcept>

namespace desk {

namespace {

// A press and a release of the left button at the point of the widget, as the mouse gives them.
void touringClick(QWidget& widget, QPoint at) {
    // sendEvent delivers at once and returns only when the widget has handled the event. A click
    // that opens a modal window thus returns after that window has closed, so whatever should
    // happen inside it must be given to the modal script before the click.
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

FormWindow& Touring::open(host::PlugIn& plugIn, const std::string& exportName) {
    // The new window is found by comparing the lists from before and after, so an export that only
    // brings an already open window forward counts as opening none.
    const std::vector<FormWindow*> before = desk_.windows();
    desk_.openWindow(plugIn, exportName);
    for (FormWindow* window : desk_.windows())
        if (std::find(before.begin(), before.end(), window) == before.end()) return *window;
    throw std::runtime_error(exportName + " opened no window");
}

ui::TControl& Touring::control(const FormWindow& window, const std::string& name) {
    // The cast also turns away components that are not controls; they end in the same error as a
    // missing name.
    auto* found =
        window.form() != nullptr ? dynamic_cast<ui::TControl*>(window.form()->findComponent(name)) : nullptr;
    if (found == nullptr)
        throw std::runtime_error(
            (window.form() != nullptr ? window.form()->displayName() : "a freed window") + " has no " + name);
    return *found;
}

QWidget& Touring::widget(const FormWindow& window, const std::string& name) {
    ControlView* view = window.viewOf(control(window, name));
    QWidget* target = view != nullptr ? view->focusTarget() : nullptr;
    if (target == nullptr) throw std::runtime_error(name + " has no widget of its own");
    return *target;
}

void Touring::clickOn(const FormWindow& window, const std::string& name) {
    // Painted controls come first because they have no widget of their own to click. The click
    // goes to the painting area, at the middle of the control's rectangle there.
    if (auto* view = dynamic_cast<PaintedView*>(window.viewOf(control(window, name)))) {
        if (view->rect().isEmpty() || !view->area()->isVisible())
            throw std::runtime_error(name + " is not on the screen");
        touringClick(*view->area(), view->rect().center());
        return;
    }
    QWidget& target = widget(window, name);
    touringClick(target, target.rect().center());
}

bool Touring::chooseSheet(FormWindow& window, const ui::TTabSheet& sheet) {
    ui::TPageControl* pages = sheet.pageControl();
    auto* bar = pages != nullptr ? qobject_cast<QTabBar*>(&widget(window, pages->name())) : nullptr;
    if (bar == nullptr) return false;
    // Tabs are matched by the caption they show, and the first visible match is clicked. Success
    // is read from the model's active page afterwards, so a click that was refused, or that hit
    // another sheet with the same caption, gives false.
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == qText(plainCaption(sheet.caption())) && bar->isTabVisible(i)) {
            touringClick(*bar, bar->tabRect(i).center());
            return pages->activePage() == &sheet;
        }
    return false;
}

bool Touring::showsOnScreen(FormWindow& window, const ui::TControl& control) {
    std::vector<const ui::TTabSheet*> sheets;
    for (const ui::TControl* at = &control; at != nullptr; at = at->parent()) {
        if (!at->visible()) return false;
        // Inserting at the front turns the climb from inside out into outermost first. For a
        // control on sheet B, itself within sheet A, the list becomes A, B; B's tab can be clicked
        // only once A is in front. A sheet asked about as the control itself is not chosen.
        if (const auto* sheet = dynamic_cast<const ui::TTabSheet*>(at); sheet != nullptr && at != &control)
            sheets.insert(sheets.begin(), sheet);
    }
    for (const ui::TTabSheet* sheet : sheets)
        if (!sheet->tabVisible() || !chooseSheet(window, *sheet)) return false;
    return true;
}

void Touring::closeWindow(FormWindow& window) {
    if (ui::TCustomForm* form = window.form()) window.input([form] { form->close(); });
}

void Touring::leave(FormWindow& window) {
    // The answer is queued before closing, since the question would hold up close() until someone
    // answered it.
    modal().box(&answerNo);
    window.close();
}

void Touring::inOrder801(const std::string& setup, const std::function<void(FormWindow&)>& act) {
    if (!setup.empty()) desk_.connection().execute(setup);
    FormWindow& orders = open(desk_.orders(), "Ex_F_OrdemVendaExportacao");
    // Queued before the click below, which does not return until the detail window is done. The
    // handler leaves the window only if `act` has not already closed it.
    modal().window("TF_OrdemVendaExportacaoDetalhe", [&](FormWindow& detail) {
        act(detail);
        if (detail.form() != nullptr && detail.isVisible()) leave(detail);
    });
    clickOn(orders, "B_Altera");
    closeWindow(orders);
}

// Each next hop is taken inside the handler of the window before it, so the windows stay nested
// and are left innermost first. With two hops the order is: shown(first), shown(second), second
// left, back(first), first left, back(from).
void Touring::walk(FormWindow& from, const std::vector<Hop>& hops, const Visits& visits, std::size_t at) {
    if (at == hops.size()) return;
    const Hop& hop = hops[at];
    // The cast is unchecked, so hop.sheet must name a tab sheet. Giving up here also drops the
    // hops that follow, as their windows are reached through this one.
    if (hop.sheet != nullptr && !chooseSheet(from, static_cast<ui::TTabSheet&>(control(from, hop.sheet)))) {
        problem(std::string(hop.window) + ": the sheet " + hop.sheet + " cannot be chosen");
        return;
    }
    // Tested before anything is queued, so a click that cannot work leaves no answers waiting in
    // the script for a later window.
    if (hop.button != nullptr && !control(from, hop.button).enabled()) {
        problem(std::string(hop.window) + ": the button " + hop.button + " is disabled");
        return;
    }
    for (const auto& answer : hop.boxes)
        modal().box(answer);
    // Becomes null by itself if closing deletes the window, so the check after the click never
    // touches a freed one. It also stays null if the window never came.
    QPointer<FormWindow> opened;
    modal().window(hop.window, [&](FormWindow& window) {
        opened = &window;
        if (visits.shown) visits.shown(window);
        walk(window, hops, visits, at + 1);
        if (window.form() != nullptr && window.isVisible()) leave(window);
    });
    // Runs after the script is filled, because without a button this call is what opens the
    // window.
    if (hop.prepare) hop.prepare(from);
    if (hop.button != nullptr) clickOn(from, hop.button);
    if (!opened.isNull() && opened->isVisible()) problem(std::string(hop.window) + " still shows once left");
    // The window it went back to shows what its closing changed.
    QApplication::processEvents();
    if (visits.back) visits.back(from, hop);
}

std::vector<std::string> Touring::windowProblems() const {
    std::vector<std::string> out;
    // Picks by the word "window" in the script's messages, so their wording decides what is
    // reported here.
    for (const std::string& problem : script_->problems())
        if (problem.find("window") != std::string::npos) out.push_back(problem);
    return out;
}

void Touring::problem(const std::string& text) const {
    if (onProblem) onProblem(text);
}

} // namespace desk
