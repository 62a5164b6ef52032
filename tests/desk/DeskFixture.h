// The desk on a fresh demo database of the test's own, under Qt's offscreen platform, with the modal
// runs scripted, and the check that the model and the widgets agree.
#pragma once

#include "desk/ControlView.h"
#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/ModalScript.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
#include "desk/Touring.h"
#include "desk/ViewKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "refdb/RefDb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace desktest {

inline QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "test_desk";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The event loop orvalis-desk runs on.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// Where the model and the widgets of a window differ, one line each; empty when they agree.
inline std::string disagreements(const desk::FormWindow& window) {
    std::string out;
    ui::TCustomForm* form = window.form();
    if (form == nullptr) return "the form is gone\n";
    if (window.windowTitle() != desk::qText(form->caption())) out += "title\n";
    std::function<void(const ui::TControl&)> check = [&](const ui::TControl& control) {
        desk::ControlView* view = window.viewOf(control);
        if (view == nullptr) {
            out += control.displayName() + ": no widget\n";
            return;
        }
        if (const auto* painted = dynamic_cast<const desk::PaintedView*>(view)) {
            if (painted->shown() != control.visible()) out += control.displayName() + ": visible\n";
            if (painted->drawnEnabled() != control.enabled()) out += control.displayName() + ": enabled\n";
            if (painted->kind() == desk::PaintedView::Kind::Label) {
                if (desk::modelText(painted->text()) != desk::plainCaption(control.caption()))
                    out += control.displayName() + ": caption\n";
                return;
            }
            const auto& button = static_cast<const ui::TSpeedButton&>(control);
            if (desk::modelText(painted->text()) !=
                (button.caption().empty() ? button.hint() : button.caption()))
                out += control.displayName() + ": caption\n";
            if (painted->drawnDown() != button.down()) out += control.displayName() + ": down\n";
            return;
        }
        QWidget* widget = view->widget();
        if (!control.inheritsFrom("TTabSheet") &&
            widget->isVisibleTo(widget->parentWidget()) != control.visible())
            out += control.displayName() + ": visible\n";
        if (widget->testAttribute(Qt::WA_ForceDisabled) == control.enabled())
            out += control.displayName() + ": enabled\n";
        if (const auto* radios = dynamic_cast<const desk::RadioGroupView*>(view))
            if (radios->drawnChecked() != static_cast<const ui::TCustomRadioGroup&>(control).itemIndex())
                out += control.displayName() + ": item\n";
        if (auto* edit = qobject_cast<QLineEdit*>(widget);
            edit != nullptr && desk::modelText(edit->text()) != control.text())
            out += control.displayName() + ": text \"" + desk::modelText(edit->text()) + "\"\n";
        // An edit only looked at shows its text on its face.
        if (const auto* edit = dynamic_cast<const desk::EditView*>(view);
            edit != nullptr && desk::modelText(edit->shownText()) != control.text())
            out += control.displayName() + ": shown text \"" + desk::modelText(edit->shownText()) + "\"\n";
        // A sheet not shown yet has no controls on the screen.
        if (const auto* sheet = dynamic_cast<const ui::TTabSheet*>(&control);
            sheet != nullptr && sheet->pageControl() != nullptr &&
            sheet->pageControl()->activePage() != sheet)
            return;
        if (const auto* windowed = dynamic_cast<const ui::TWinControl*>(&control))
            for (const ui::TControl* child : windowed->controls())
                check(*child);
    };
    for (const ui::TControl* child : form->controls())
        check(*child);
    // The keyboard focus is on the model's focused control.
    if (ui::TWinControl* focused = form->focusedControl()) {
        desk::ControlView* view = window.viewOf(*focused);
        if (view != nullptr && window.focusWidget() != view->focusTarget())
            out += "focus: " + focused->displayName() + "\n";
    }
    return out;
}

using desk::answerNo;
using desk::answerYes;

// The screen the windows are designed for, whatever the platform's own.
inline const QRect deskScreen(0, 0, 1366, 768);

class DeskFixture : public ::testing::Test {
protected:
    DeskFixture()
        : folder((std::filesystem::temp_directory_path() / ("orvalis-desk-" + std::to_string(::getpid())))
                     .string()) {
        qtApplication();
        std::filesystem::create_directories(folder);
        refdb::registerRoutines(*db::Server::shared());
        auto connection = db::Connection::open(folder + "/demo.db");
        refdb::createSchema(*connection);
        refdb::loadDemo(*connection);
    }
    ~DeskFixture() override {
        touring.reset();
        script.reset();
        desk.reset();
        std::filesystem::remove_all(folder);
    }

    // The desk, made on first use so that a test may change the database before it opens.
    desk::Desk& theDesk() {
        if (!desk) {
            desk = std::make_unique<desk::Desk>(
                desk::DeskOptions{folder + "/demo.db", "NOVRA", ORVALIS_BUILD_DIR "/lib", deskScreen});
            script = std::make_unique<desk::ModalScript>(*desk);
            touring = std::make_unique<desk::Touring>(*desk, *script);
            touring->onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; };
        }
        return *desk;
    }
    desk::ModalScript& modal() {
        theDesk();
        return *script;
    }
    desk::Touring& way() {
        theDesk();
        return *touring;
    }
    // A new script for the modal runs: nothing left over from the steps before.
    void newScript() {
        script.reset();
        script = std::make_unique<desk::ModalScript>(theDesk());
        touring->useScript(*script);
    }

    // The window the export opens modelessly.
    desk::FormWindow& open(host::PlugIn& plugIn, const std::string& exportName) {
        return way().open(plugIn, exportName);
    }

    template <class T = ui::TControl>
    static T& control(const desk::FormWindow& window, const std::string& name) {
        auto* found = dynamic_cast<T*>(&desk::Touring::control(window, name));
        if (found == nullptr) throw std::runtime_error(window.form()->displayName() + " has no " + name);
        return *found;
    }
    static QWidget& widget(const desk::FormWindow& window, const std::string& name) {
        return desk::Touring::widget(window, name);
    }
    // A label or speed button its container paints.
    static desk::PaintedView& painted(const desk::FormWindow& window, const std::string& name) {
        auto* view = dynamic_cast<desk::PaintedView*>(window.viewOf(control(window, name)));
        if (view == nullptr) throw std::runtime_error(name + " is not painted by its container");
        return *view;
    }
    // A person's click on the control's widget, or on its place in the container that paints it.
    static void clickOn(const desk::FormWindow& window, const std::string& name) {
        desk::Touring::clickOn(window, name);
    }
    static void closeWindow(desk::FormWindow& window) { desk::Touring::closeWindow(window); }
    // A person's click on the sheet's tab; false when its page control shows no such tab.
    static bool chooseSheet(desk::FormWindow& window, const ui::TTabSheet& sheet) {
        return desk::Touring::chooseSheet(window, sheet);
    }
    // Closes the window with its title bar's button, a question on the way answered No.
    void leave(desk::FormWindow& window) { way().leave(window); }
    // Opens order 801 from the list, `setup` run on the database first, runs `act` in its window and
    // leaves it without storing.
    void inOrder801(const std::string& setup, const std::function<void(desk::FormWindow&)>& act) {
        way().inOrder801(setup, act);
    }
    // The windows that showed unasked for, or were waited for and never showed.
    std::vector<std::string> windowProblems() const { return touring->windowProblems(); }

    std::string folder;
    std::unique_ptr<desk::Desk> desk;
    std::unique_ptr<desk::ModalScript> script;
    std::unique_ptr<desk::Touring> touring;
};

} // namespace desktest
