// Scripted steps inside modal runs.
#include "desk/ModalScript.h"

#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/QtModel.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace desk {

// Plays queued steps against the modal windows and message boxes a desk shows. Two hooks set in
// the desk take the front step of their queue and post it with a zero timer, so that it runs once
// the modal loop is turning; steps must therefore be queued before the window or box appears. What
// no step waited for is noted and still closed or answered, so that a run does not wait for a
// person.
void pressDefault(QMessageBox& box) {
    if (QPushButton* button = box.defaultButton())
        button->click();
    else if (!box.buttons().isEmpty())
        box.buttons().front()->click();
}

namespace {

// Stops at the first button with the role, since the click may end the box.
void answerWith(QMessageBox& box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == role) {
            button->click();
            return;
        }
    pressDefault(box);
}

} // namespace

void answerNo(QMessageBox& box) {
    answerWith(box, QMessageBox::NoRole);
}

void answerYes(QMessageBox& box) {
    answerWith(box, QMessageBox::YesRole);
}

ModalScript::ModalScript(Desk& desk) : desk_(desk) {
    desk_.onModalShown = [this](FormWindow& window) {
        ui::TCustomForm* form = window.form();
        // Only the front step is compared. With steps for A and B queued, a B that shows first is
        // unexpected and both steps stay queued.
        if (!windows_.empty() && form != nullptr && form->className() == windows_.front().className) {
            // Taken off the queue before it runs, so a window opened from inside this step meets
            // the next one.
            auto act = std::move(windows_.front().act);
            windows_.pop_front();
            QTimer::singleShot(0, &window, [this, act, &window] {
                // A step that fails ends its window's run: nothing may leave through the event loop.
                try {
                    act(window);
                } catch (const std::exception& error) {
                    unexpected_.push_back("window step failed: " + std::string(error.what()));
                    // Its question of leaving is answered No: nothing is stored on the way out.
                    if (ui::TCustomForm* shown = window.form(); shown != nullptr && window.isVisible()) {
                        // Put ahead of the queued answers, so the question asked by the close
                        // below gets this one. A window the step already closed is left alone.
                        boxSteps_.push_front(&answerNo);
                        window.input([shown] { shown->close(); });
                    }
                }
            });
            return;
        }
        unexpected_.push_back("window " + (form != nullptr ? form->className() : std::string("?")));
        // The callback may close the window itself, so form and visibility are looked at again
        // after it.
        QTimer::singleShot(0, &window, [this, &window] {
            if (onUnexpected && window.form() != nullptr) onUnexpected(window);
            if (ui::TCustomForm* shown = window.form(); shown != nullptr && window.isVisible())
                window.input([shown] { shown->close(); });
        });
    };
    desk_.onBoxShown = [this](QMessageBox& box) {
        boxes_.push_back(modelText(box.windowTitle()) + ": " + modelText(box.text()));
        std::function<void(QMessageBox&)> act = &pressDefault;
        if (!boxSteps_.empty()) {
            // An empty step keeps pressDefault; calling an empty std::function would throw.
            if (boxSteps_.front()) act = std::move(boxSteps_.front());
            boxSteps_.pop_front();
        } else {
            unexpected_.push_back("box " + boxes_.back());
        }
        QTimer::singleShot(0, &box, [act, &box] { act(box); });
    };
}

// The hooks capture this script, so they must not outlast it.
ModalScript::~ModalScript() {
    desk_.onModalShown = nullptr;
    desk_.onBoxShown = nullptr;
}

void ModalScript::window(std::string className, std::function<void(FormWindow&)> act) {
    windows_.push_back({std::move(className), std::move(act)});
}

void ModalScript::box(std::function<void(QMessageBox&)> act) {
    boxSteps_.push_back(std::move(act));
}

// An empty list means that every step was used and nothing else showed.
std::vector<std::string> ModalScript::problems() const {
    std::vector<std::string> all = unexpected_;
    for (const WindowStep& step : windows_)
        all.push_back("no window " + step.className);
    for (std::size_t i = 0; i < boxSteps_.size(); ++i)
        all.push_back("no box");
    return all;
}

} // namespace desk
