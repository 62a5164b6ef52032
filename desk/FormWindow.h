// The screen window of one model form: a widget per control made from the form's tree, laid out from
// the model's geometry or the tree, redrawn when the model announces a change, and every key, click
// and close a person gives handed to the form through the calls the scripted driver uses.
#pragma once

#include "desk/ControlView.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Form.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMargins;
class QMenu;
class QMenuBar;
class QPoint;
class QScrollArea;

namespace ui {
class TMenuItem;
}
class QVBoxLayout;

namespace desk {

class Desk;
class PaintedView;

class FormWindow final : public QWidget {
public:
    FormWindow(Desk& desk, ui::TCustomForm& form);
    ~FormWindow() override;

    // Nothing once the form is freed.
    ui::TCustomForm* form() const { return form_.get(); }
    // Whether the window can serve another form once its own is freed: it shows its form's controls
    // and nothing else (no pane).
    bool reusable() const { return !hasPane_; }
    // The model class of the form the window was built for.
    const ui::ClassInfo& formClass() const { return *formClass_; }
    // Binds the window, its form freed, to `form`: a form of the same class whose controls are those
    // the window was built from (the same kinds and names in the same places, each laid out as the
    // window lays it out). Every view then shows the new form's control in its place and the window
    // is redrawn from the form, as a window built for it would be. False, the window untouched, when
    // the form's controls differ.
    bool rebind(ui::TCustomForm& form);
    // The form's client area, where its controls are (below its menu bar, scrolled where they do not fit).
    QWidget* client() const { return client_; }
    // The view of a control of the form; nothing for a control it does not show.
    ControlView* viewOf(const ui::TComponent& control) const;
    // The control's widget in full (an edit's line edit, made on the asking).
    QWidget* widgetOf(const ui::TComponent& control) const;
    // The model control a widget (or a part of it) shows.
    ControlView* viewAt(QObject* widget) const;
    // The graphic control (label, speed button) painted on the widget at the point, if any.
    PaintedView* paintedAt(const QObject* widget, const QPoint& at) const;

    // A change the model announced: the control is redrawn at the next refresh.
    void changed(ui::TComponent& component, std::string_view property);
    // Redraws what changed, and every control whose state has no announcement of its own (all but
    // the costly ones) when `everything`; then the title, the menus and the keyboard focus.
    void refresh(bool everything);
    // Whether the window took input since its last refresh (its controls' unannounced states, such
    // as the caret, may have changed); cleared by the asking.
    bool takeInput() { return std::exchange(hadInput_, false); }

    // A person's input to the form: run as the application runs input, then the screen follows.
    void input(const std::function<void()>& action);
    void click(ui::TControl& control);

    // Where the model puts the window as it shows: the size it sets, its designed place, or centred
    // on the screen or over `over` (the window of the form that owns it, or the first window);
    // maximised when its state says so. The window lies inside the desk's screen: never larger than
    // it (the client area scrolls what does not fit), its frame never off its edges.
    void placeOnScreen(const QWidget* over);
    // Once shown, with its frame known: the window held inside the screen again.
    void keepOnScreen();

    // Extra widgets some windows draw that are not controls (a preview's page): filling `place` (the
    // widget of the control that stands for it, one without children) when given, else below the
    // form's controls.
    void addPane(QWidget* pane, std::function<void()> redraw, QWidget* place = nullptr);
    // Gives the window the events of a widget (and of its children) made after the window was built,
    // as it has those of its controls' widgets.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // `container` and `index` place the control in the window's record of what it built (`built_`):
    // its container's entry, and its index among the container's controls.
    void build(ui::TControl& control, QWidget* parent, ControlView* parentView, int container,
               std::size_t index);
    void buildChildren(ui::TControl& control, ControlView& view, std::size_t entry);
    // The controls of the sheets that became active since the window was made.
    void buildShownSheets();
    void paintControls(QWidget& area) const;
    // Draws every control from the form and takes the form's size: what a window built for it, or
    // bound to it, begins with.
    void drawForm();
    void buildMenu();
    // Opens the main menu's entry on its bar.
    void openMenu(const ui::TMenuItem& top);
    void fillMenu(QMenu& into, ui::TMenuItem& parent);
    void refreshMenus();
    // Runs the popup menu of the control (or of the nearest container that has one) at the point.
    void popUp(ui::TControl& control, const QPoint& at);
    void syncFocus();
    // Follows the form's bounds when the model changes them while the window shows.
    void followBounds();
    // The frame round the window's inside (a title bar's allowance before it was framed).
    QMargins frameAllowance() const;
    // Moves the frame's corner to the point, the window inside the screen.
    void fitOnScreen(QPoint frameAt);

    // One control the window made a view for, as it was when the view was made: what a form bound
    // to the window later must have in the same place.
    struct Built {
        ControlView* view;
        const ui::ClassInfo* kind;
        std::string name;
        int container;     // the entry of the control's container; -1 for the form
        std::size_t index; // among the container's controls
        bool flows;        // placed in rows, neither aligned nor at bounds of its own
        // How many controls it held when its children's views were made; -1 while they are not
        // (a sheet not shown yet).
        int children = -1;
    };

    Desk& desk_;
    ui::ComponentRef<ui::TCustomForm> form_;
    const ui::ClassInfo* formClass_;
    std::size_t formControls_ = 0; // the form's own controls when the window was built
    std::vector<Built> built_;     // in the order the views were made: a container before its controls
    bool hasPane_ = false;
    QVBoxLayout* layout_;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroll_;
    QWidget* client_; // the form's client area, scrolled where the form's size does not hold it
    std::map<const ui::TComponent*, std::unique_ptr<ControlView>> views_;
    std::map<const QObject*, ControlView*> byWidget_;
    // The graphic controls each container paints, in the order of the tree.
    std::map<const QObject*, std::vector<PaintedView*>> painted_;
    // The components announced since the last refresh, as they came (sorted and made unique as the
    // refresh begins: announcements come by the thousand while a window loads).
    std::vector<const ui::TComponent*> dirty_;
    std::set<const ui::TComponent*> unbuilt_; // tab sheets whose controls are not made yet
    std::function<void()> refreshPane_;
    std::vector<std::pair<ui::ComponentRef<ui::TMenuItem>, QAction*>> menuItems_;
    std::vector<std::pair<ui::ComponentRef<ui::TMenuItem>, QAction*>> topMenus_; // the main menu's bar
    bool hadInput_ = false;
    QRect placed_;             // the form's bounds when the window was last put where they say
    bool fillsScreen_ = false; // maximised on a screen of the desk's own
};

} // namespace desk
