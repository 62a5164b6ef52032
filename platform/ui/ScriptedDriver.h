// A modal driver that follows a script: expected boxes with their answers, expected windows with
// what to do in them, expected file dialogs; anything else fails with a description of what showed.
#pragma once

#include "platform/ui/ModalDriver.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class ScriptedDriver final : public ModalDriver {
public:
    using WindowAction = std::function<void(TCustomForm& form)>;

    // The next modal thing must be a box of this kind and text (and caption, when given); it is
    // answered with `answer` (the default button when nothing), which must be one of its buttons.
    ScriptedDriver& box(BoxKind kind, std::string text, std::optional<int> answer = std::nullopt,
                        std::optional<std::string> caption = std::nullopt);
    // The next modal thing must be a window of this class name or component name; `action` runs in
    // it (as a person: fill controls, press a button that sets the modal result). When the run has
    // not ended after it, the next step must be another window step for the same window. A window
    // whose modal result is set while it shows ends without using a step.
    ScriptedDriver& window(std::string classOrName, WindowAction action);
    // The next modal thing must be a file-open dialog; it returns `fileName`, or is cancelled.
    ScriptedDriver& openFile(std::string fileName);
    ScriptedDriver& cancelOpenFile();

    // What was shown, one line each, in order: "box [Warning] \"Atenção\": text (OK*) -> 1",
    // "window TF_X F_X -> 1", "open \"file\"".
    const std::vector<std::string>& log() const { return log_; }
    // The boxes shown, in order.
    const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }
    // Steps not used yet, one line each.
    std::vector<std::string> pending() const;
    bool done() const { return steps_.empty(); }
    // Raises ScriptFailure listing the unused steps, if any.
    void verifyDone() const;

    void runModal(TCustomForm& form) override;
    int messageBox(const MessageBoxRequest& box) override;
    bool openDialog(TOpenDialog& dialog) override;

private:
    enum class StepKind { Box, Window, OpenFile };
    struct Step {
        StepKind kind = StepKind::Box;
        BoxKind boxKind = BoxKind::Plain;
        std::string text; // box text, window class or name, file name
        std::optional<std::string> caption;
        std::optional<int> answer;
        WindowAction action;
        bool cancel = false;
        std::string describe() const;
    };

    bool matchesWindow(const Step& step, const TCustomForm& form) const;
    [[noreturn]] void fail(const std::string& what, const std::string& shown) const;

    std::deque<Step> steps_;
    std::vector<std::string> log_;
    std::vector<MessageBoxRequest> boxes_;
};

} // namespace ui
