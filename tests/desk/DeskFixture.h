// The desk on a fresh demo database of the test's own, under Qt's offscreen platform, with the modal
// runs scripted, and the check that the model and the widgets agree.
#pragma once

#include "desk/ControlView.h"
#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/ModalScript.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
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

// Answers a question with the button of the role; any other box with its default.
inline void answerWith(QMessageBox& box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == role) {
            button->click();
            return;
        }
    desk::pressDefault(box);
}
// No: the windows are left without storing.
inline void answerNo(QMessageBox& box) {
    answerWith(box, QMessageBox::NoRole);
}
inline void answerYes(QMessageBox& box) {
    answerWith(box, QMessageBox::YesRole);
}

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
        }
        return *desk;
    }
    desk::ModalScript& modal() {
        theDesk();
        return *script;
    }

    // The window the export opens modelessly.
    desk::FormWindow& open(host::PlugIn& plugIn, const std::string& exportName) {
        const std::vector<desk::FormWindow*> before = theDesk().windows();
        theDesk().openWindow(plugIn, exportName);
        for (desk::FormWindow* window : theDesk().windows())
            if (std::find(before.begin(), before.end(), window) == before.end()) return *window;
        throw std::runtime_error(exportName + " opened no window");
    }

    template <class T = ui::TControl>
    static T& control(const desk::FormWindow& window, const std::string& name) {
        auto* found = dynamic_cast<T*>(window.form()->findComponent(name));
        if (found == nullptr) throw std::runtime_error(window.form()->displayName() + " has no " + name);
        return *found;
    }
    static QWidget& widget(const desk::FormWindow& window, const std::string& name) {
        QWidget* target = window.viewOf(control(window, name))->focusTarget();
        if (target == nullptr) throw std::runtime_error(name + " has no widget of its own");
        return *target;
    }
    // A label or speed button its container paints.
    static desk::PaintedView& painted(const desk::FormWindow& window, const std::string& name) {
        auto* view = dynamic_cast<desk::PaintedView*>(window.viewOf(control(window, name)));
        if (view == nullptr) throw std::runtime_error(name + " is not painted by its container");
        return *view;
    }
    // A person's click on the control's widget, or on its place in the container that paints it.
    static void clickOn(const desk::FormWindow& window, const std::string& name) {
        if (auto* view = dynamic_cast<desk::PaintedView*>(window.viewOf(control(window, name)))) {
            if (view->rect().isEmpty() || !view->area()->isVisible())
                throw std::runtime_error(name + " is not on the screen");
            QTest::mouseClick(view->area(), Qt::LeftButton, {}, view->rect().center());
            return;
        }
        QTest::mouseClick(&widget(window, name), Qt::LeftButton);
    }

    static void closeWindow(desk::FormWindow& window) {
        if (ui::TCustomForm* form = window.form()) window.input([form] { form->close(); });
    }

    // A person's click on the sheet's tab; false when its page control shows no such tab.
    static bool chooseSheet(desk::FormWindow& window, const ui::TTabSheet& sheet) {
        ui::TPageControl* pages = sheet.pageControl();
        auto* bar = pages != nullptr ? qobject_cast<QTabBar*>(&widget(window, pages->name())) : nullptr;
        if (bar == nullptr) return false;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == desk::qText(desk::plainCaption(sheet.caption())) && bar->isTabVisible(i)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return pages->activePage() == &sheet;
            }
        return false;
    }
    // Closes the window with its title bar's button, a question on the way answered No.
    void leave(desk::FormWindow& window) {
        modal().box(&answerNo);
        window.close();
    }
    // Opens order 801 from the list, `setup` run on the database first, runs `act` in its window and
    // leaves it without storing.
    void inOrder801(const std::string& setup, const std::function<void(desk::FormWindow&)>& act) {
        if (!setup.empty()) theDesk().connection().execute(setup);
        desk::FormWindow& orders = open(theDesk().orders(), "Ex_F_OrdemVendaExportacao");
        modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
            act(detail);
            if (detail.form() != nullptr && detail.isVisible()) leave(detail);
        });
        clickOn(orders, "B_Altera");
        closeWindow(orders);
    }
    // The windows that showed unasked for, or were waited for and never showed (boxes aside: the
    // questions of leaving are answered whether asked or not).
    std::vector<std::string> windowProblems() const {
        std::vector<std::string> out;
        for (const std::string& problem : script->problems())
            if (problem.find("window") != std::string::npos) out.push_back(problem);
        return out;
    }

    std::string folder;
    std::unique_ptr<desk::Desk> desk;
    std::unique_ptr<desk::ModalScript> script;
};

} // namespace desktest
