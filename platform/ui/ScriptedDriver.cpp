// Following the script of expected boxes, windows and dialogs.
#include "platform/ui/ScriptedDriver.h"

#include "platform/ui/Describe.h"
#include "platform/ui/Form.h"
#include "platform/ui/OpenDialog.h"

namespace ui {

std::string ScriptedDriver::Step::describe() const {
    switch (kind) {
    case StepKind::Box: {
        std::string out = "box [" + std::string(boxKindName(boxKind)) + "]";
        if (caption) out += " \"" + *caption + "\"";
        out += ": " + text;
        if (answer) out += " -> " + std::to_string(*answer);
        return out;
    }
    case StepKind::Window:
        return "window " + text;
    case StepKind::OpenFile:
        return cancel ? "open dialog, cancelled" : "open dialog -> " + quoteText(text);
    }
    return {};
}

ScriptedDriver& ScriptedDriver::box(BoxKind kind, std::string text, std::optional<int> answer,
                                    std::optional<std::string> caption) {
    Step step;
    step.kind = StepKind::Box;
    step.boxKind = kind;
    step.text = std::move(text);
    step.answer = answer;
    step.caption = std::move(caption);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDriver& ScriptedDriver::window(std::string classOrName, WindowAction action) {
    Step step;
    step.kind = StepKind::Window;
    step.text = std::move(classOrName);
    step.action = std::move(action);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDriver& ScriptedDriver::openFile(std::string fileName) {
    Step step;
    step.kind = StepKind::OpenFile;
    step.text = std::move(fileName);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDriver& ScriptedDriver::cancelOpenFile() {
    Step step;
    step.kind = StepKind::OpenFile;
    step.cancel = true;
    steps_.push_back(std::move(step));
    return *this;
}

std::vector<std::string> ScriptedDriver::pending() const {
    std::vector<std::string> lines;
    for (const Step& step : steps_)
        lines.push_back(step.describe());
    return lines;
}

void ScriptedDriver::verifyDone() const {
    if (steps_.empty()) return;
    std::string message = "scripted steps never used:";
    for (const std::string& line : pending())
        message += "\n  " + line;
    throw ScriptFailure(message);
}

void ScriptedDriver::fail(const std::string& what, const std::string& shown) const {
    std::string message = what + "\n" + shown;
    if (!message.empty() && message.back() != '\n') message += '\n';
    message += steps_.empty() ? "expected: nothing more" : "expected: " + steps_.front().describe();
    throw ScriptFailure(message);
}

bool ScriptedDriver::matchesWindow(const Step& step, const TCustomForm& form) const {
    return step.kind == StepKind::Window &&
           (form.inheritsFrom(step.text) || (!form.name().empty() && form.name() == step.text));
}

void ScriptedDriver::runModal(TCustomForm& form) {
    const std::string title = form.className() + (form.name().empty() ? "" : " " + form.name());
    const std::size_t entry = log_.size();
    if (form.modalEnded()) { // ended as it showed: nothing for a person to do
        log_.push_back("window " + title + " -> " + std::to_string(form.modalResult()));
        return;
    }
    if (steps_.empty() || !matchesWindow(steps_.front(), form))
        fail("unexpected window:", describeForm(form));
    log_.push_back("window " + title);
    ComponentRef<TCustomForm> alive(&form);
    while (true) {
        if (steps_.empty() || !matchesWindow(steps_.front(), form))
            fail("modal window never ended (its modal result is still mrNone):", describeForm(form));
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step.action(form);
        if (!alive) throw ScriptFailure("window " + title + " was freed during its own modal run");
        if (form.modalEnded()) break;
    }
    log_[entry] += " -> " + std::to_string(form.modalResult());
}

int ScriptedDriver::messageBox(const MessageBoxRequest& box) {
    boxes_.push_back(box);
    if (steps_.empty() || steps_.front().kind != StepKind::Box)
        fail("unexpected message box:", box.describe());
    const Step& step = steps_.front();
    if (step.boxKind != box.kind || step.text != box.text || (step.caption && *step.caption != box.caption))
        fail("unexpected message box:", box.describe());
    const int answer = step.answer.value_or(box.defaultResult());
    if (!box.offers(answer))
        fail("the answer " + std::to_string(answer) + " is none of the box's buttons:", box.describe());
    steps_.pop_front();
    log_.push_back("box " + box.describe() + " -> " + std::to_string(answer));
    return answer;
}

bool ScriptedDriver::openDialog(TOpenDialog& dialog) {
    const std::string shown = "open dialog " + quoteText(dialog.title());
    if (steps_.empty() || steps_.front().kind != StepKind::OpenFile) fail("unexpected file dialog:", shown);
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.cancel) {
        log_.push_back(shown + " -> cancelled");
        return false;
    }
    dialog.setFileName(step.text);
    log_.push_back(shown + " -> " + quoteText(step.text));
    return true;
}

} // namespace ui
