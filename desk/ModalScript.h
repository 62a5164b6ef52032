// Acting inside a desk's modal runs as a person would: the step for the next modal window or message
// box runs inside its loop once it shows. For the tour of the windows and for tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace desk {

class Desk;
class FormWindow;

class ModalScript {
public:
    // Takes the desk's modal hooks for its lifetime.
    explicit ModalScript(Desk& desk);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next modal window, of that class: `act` runs inside its run and must end it; when it raises,
    // the window is closed and the error is one of the problems.
    void window(std::string className, std::function<void(FormWindow&)> act);
    // The next message box: `act` answers it (nothing: its default button).
    void box(std::function<void(QMessageBox&)> act = {});

    // Sees each window no step waited for, as it shows and before it is closed.
    std::function<void(FormWindow&)> onUnexpected;

    // Every box shown, as "Caption: text".
    const std::vector<std::string>& boxes() const { return boxes_; }
    // Windows and boxes no step waited for (each closed or answered by its default), and steps
    // still waiting.
    std::vector<std::string> problems() const;

private:
    struct WindowStep {
        std::string className;
        std::function<void(FormWindow&)> act;
    };

    Desk& desk_;
    std::deque<WindowStep> windows_;
    std::deque<std::function<void(QMessageBox&)>> boxSteps_;
    std::vector<std::string> boxes_;
    std::vector<std::string> unexpected_;
};

// Presses the box's default button (its first when it has none).
void pressDefault(QMessageBox& box);
// Answers a question with its No, or its Yes; any other box with its default button.
void answerNo(QMessageBox& box);
void answerYes(QMessageBox& box);

} // namespace desk
