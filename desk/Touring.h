// A person's way through the libraries' windows on the desk, for the tour and for the desk's tests:
// opening a window export, finding a control, clicking it where it shows, choosing a sheet by its tab,
// leaving a window, order 801 opened from the list, and a walk of hops each opening a modal window.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

namespace host {
class PlugIn;
}
namespace ui {
class TControl;
class TTabSheet;
} // namespace ui

namespace desk {

class Desk;
class FormWindow;
class ModalScript;

// One step of a way through the windows: the sheet chosen first (if any), the button clicked, the
// modal window it opens, the answers to the boxes shown before that window, and what is done in the
// window before the click (without a button, that opens the window itself).
struct Hop {
    const char* sheet;
    const char* button;
    const char* window;
    std::vector<std::function<void(QMessageBox&)>> boxes = {};
    std::function<void(FormWindow&)> prepare = {};
};

// What a walk does with the windows it reaches: each window a hop opened, as it shows; the window a
// hop went back to once the hop's window was left.
struct Visits {
    std::function<void(FormWindow& window)> shown;
    std::function<void(FormWindow& window, const Hop& from)> back;
};

class Touring {
public:
    // The modal runs follow `script` (which the caller may replace with useScript).
    Touring(Desk& desk, ModalScript& script) : desk_(desk), script_(&script) {}
    void useScript(ModalScript& script) { script_ = &script; }
    Desk& desk() const { return desk_; }
    ModalScript& modal() const { return *script_; }

    // What could not be done on the way (a button disabled, a sheet without its tab), one line each;
    // the way goes on where it can.
    std::function<void(const std::string&)> onProblem;

    // The window the export opens modelessly; std::runtime_error when it opens none.
    FormWindow& open(host::PlugIn& plugIn, const std::string& exportName);

    // The control of the window's form by name; std::runtime_error naming it when there is none.
    static ui::TControl& control(const FormWindow& window, const std::string& name);
    // The widget that takes the control's focus; std::runtime_error when it has none of its own.
    static QWidget& widget(const FormWindow& window, const std::string& name);
    // A person's click on the control's widget, or on its place in the container that paints it.
    static void clickOn(const FormWindow& window, const std::string& name);
    // A person's click on the sheet's tab; false when its page control shows no such tab.
    static bool chooseSheet(FormWindow& window, const ui::TTabSheet& sheet);
    // Chooses the sheets the control sits on, outermost first; false when it cannot show (it, or a
    // container of it, is hidden: a sheet not chosen is).
    static bool showsOnScreen(FormWindow& window, const ui::TControl& control);
    // Closes the window through its form, as the close button of its title bar does.
    static void closeWindow(FormWindow& window);

    // Closes the window with its title bar's button, a question on the way answered No.
    void leave(FormWindow& window);
    // Opens order 801 from the list, `setup` run on the database first, runs `act` in its window and
    // leaves it without storing.
    void inOrder801(const std::string& setup, const std::function<void(FormWindow&)>& act);
    // Takes the hops from `from` on: each window opened is visited, opens the next, and is left (a
    // question answered No); a window still showing once left is a problem.
    void walk(FormWindow& from, const std::vector<Hop>& hops, const Visits& visits, std::size_t at = 0);

    // The windows that showed unasked for, or were waited for and never showed (boxes aside: the
    // questions of leaving are answered whether asked or not).
    std::vector<std::string> windowProblems() const;

private:
    void problem(const std::string& text) const;

    Desk& desk_;
    ModalScript* script_;
};

} // namespace desk
