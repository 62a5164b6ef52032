// Steps in an open window.
#include "host/WindowSteps.h"

#include "host/ClosestNames.h"
#include "host/GridSteps.h"
#include "platform/data/Names.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PageControl.h"

#include <array>
#include <optional>
#include <utility>

namespace host {

// Carries out the script steps that act on an open form. runWindowStep picks the action by kind;
// press, type and focus first find their component by name and then check that a person could
// reach it, while grid steps go to runGridStep. Actions pass through the application's input or
// the form's own click, text and key calls, and a step that cannot be done raises
// ui::ScriptFailure with the step's place in the script. The kinds accepted here must stay the
// same as the cases of runWindowStep, whose default branch rejects the others.
bool isWindowStep(StepKind kind) {
    return kind == StepKind::Press || kind == StepKind::Type || kind == StepKind::Focus ||
           kind == StepKind::Key || kind == StepKind::Click || kind == StepKind::Expand ||
           kind == StepKind::Collapse || kind == StepKind::Describe || kind == StepKind::Close ||
           kind == StepKind::Wait || kind == StepKind::Scan;
}

int buttonResult(const std::string& name) {
    static constexpr std::array<std::pair<const char*, int>, 10> buttons = {{{"OK", 1},
                                                                             {"Cancel", 2},
                                                                             {"Abort", 3},
                                                                             {"Retry", 4},
                                                                             {"Ignore", 5},
                                                                             {"Yes", 6},
                                                                             {"No", 7},
                                                                             {"All", 8},
                                                                             {"NoToAll", 9},
                                                                             {"YesToAll", 10}}};
    for (const auto& [button, result] : buttons)
        if (data::sameName(button, name)) return result;
    return 0;
}

// The position in the table is the result itself, so the order of the names matters: 2 gives
// "mrCancel", while 11 or -1 is outside the table and comes back as digits.
std::string modalResultName(int result) {
    // Numbered as the framework numbers them, mrNone (0) to mrYesToAll (10).
    static constexpr std::array<const char*, 11> names = {"mrNone",  "mrOk",      "mrCancel",  "mrAbort",
                                                          "mrRetry", "mrIgnore",  "mrYes",     "mrNo",
                                                          "mrAll",   "mrNoToAll", "mrYesToAll"};
    if (result >= 0 && result < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(result)];
    return std::to_string(result);
}

namespace {

bool windowStepInactiveSheet(const ui::TControl& control) {
    const auto* sheet = dynamic_cast<const ui::TTabSheet*>(&control);
    // A sheet that belongs to no page control is not called inactive; the caller goes on to its
    // visible and enabled flags.
    return sheet != nullptr && sheet->pageControl() != nullptr && sheet->pageControl()->activePage() != sheet;
}

// Why a person could not reach the control, up to its form: nothing when they could. A sheet that is
// the step's own target may be inactive (pressing its tab is how it becomes active).
std::optional<std::string> windowStepUnreachable(const ui::TControl& control, bool sheetTarget) {
    const std::string name = control.displayName();
    // Walks from the control through its parents and stops before the form, whose own state is not
    // tested. The first obstacle met, the innermost one, gives the message.
    for (const ui::TControl* at = &control;
         at != nullptr && dynamic_cast<const ui::TCustomForm*>(at) == nullptr; at = at->parent()) {
        const bool self = at == &control;
        // For Edit1 inside a hidden Panel1 this leads to "Edit1 is in Panel1, which is hidden";
        // for the control itself it is just "Edit1 is hidden".
        const std::string who = self ? name : name + " is in " + at->displayName() + ", which";
        // Tested before the visible flag, so that a control on a sheet behind another is reported
        // by its tab and not as hidden.
        if (windowStepInactiveSheet(*at)) {
            // Skips the sheet's own flags but still climbs on, so a hidden or disabled parent of
            // the page control stops the step.
            if (self && sheetTarget) continue;
            return self ? name + " is an inactive tab"
                        : name + " is on the inactive tab " + at->displayName();
        }
        if (!at->visible()) return who + " is hidden";
        if (!at->enabled()) return who + " is disabled";
    }
    return std::nullopt;
}

void windowStepPress(const Step& step, ui::TCustomForm& form, ui::TApplication& app) {
    ui::TComponent& pressed = windowStepComponent(step, form);
    // A sheet is a control as well, so this test must come before the one for TControl; otherwise
    // the sheet would be clicked instead of its tab being selected.
    if (auto* sheet = dynamic_cast<ui::TTabSheet*>(&pressed)) {
        windowStepRequireReachable(step, *sheet, true);
        ui::TPageControl* pages = sheet->pageControl();
        if (pages == nullptr)
            throw ui::ScriptFailure(step.where() + ": " + sheet->displayName() + " has no tab");
        // The reachability check passed over the sheet's own flags, so the tab is tested
        // separately.
        if (!sheet->tabVisible())
            throw ui::ScriptFailure(step.where() + ": the tab of " + sheet->displayName() + " is hidden");
        app.input(&form, [pages, sheet] { pages->selectTab(*sheet); });
    } else if (auto* control = dynamic_cast<ui::TControl*>(&pressed)) {
        windowStepRequireReachable(step, *control);
        form.clickControl(*control);
    } else if (auto* item = dynamic_cast<ui::TMenuItem*>(&pressed)) {
        // A menu item is not handled as a control and has no parent chain to walk here, so its own
        // flags are tested directly.
        if (!item->visible())
            throw ui::ScriptFailure(step.where() + ": " + item->displayName() + " is hidden");
        if (!item->enabled())
            throw ui::ScriptFailure(step.where() + ": " + item->displayName() + " is disabled");
        app.input(&form, [item] { item->click(); });
    } else {
        throw ui::ScriptFailure(step.where() + ": " + pressed.displayName() + " cannot be pressed");
    }
}

// Puts the focus in the control as a person's click into it does.
ui::TWinControl& windowStepFocus(const Step& step, ui::TCustomForm& form, ui::TApplication& app) {
    auto* control = dynamic_cast<ui::TWinControl*>(&windowStepComponent(step, form));
    if (control == nullptr)
        throw ui::ScriptFailure(step.where() + ": " + windowStepComponent(step, form).displayName() +
                                " takes no focus");
    windowStepRequireReachable(step, *control);
    app.input(&form, [control] { control->setFocus(); });
    // Errors inside the input go to the application and not to this caller, so the focus is
    // checked afterwards to learn whether the control really has it.
    if (!control->focused())
        throw ui::ScriptFailure(step.where() + ": " + control->displayName() + " did not take the focus");
    return *control;
}

} // namespace

ui::TComponent& windowStepComponent(const Step& step, ui::TCustomForm& form) {
    // parseScript guarantees this word for the steps that name a component, since their smallest
    // argument count is at least one.
    const std::string& name = step.args.at(0);
    if (ui::TComponent* found = form.findComponent(name)) return *found;
    std::vector<std::string> names;
    for (const ui::TComponent* component : form.components())
        names.push_back(component->name());
    // With no near name the message ends after the missing one, without a suggestion.
    const std::vector<std::string> near = closestNames(name, names);
    throw ui::ScriptFailure(step.where() + ": " + form.displayName() + " has no component " + name +
                            (near.empty() ? "" : "; did you mean " + joinedNames(near) + "?"));
}

void windowStepRequireReachable(const Step& step, const ui::TControl& control, bool sheetTarget) {
    if (auto why = windowStepUnreachable(control, sheetTarget))
        throw ui::ScriptFailure(step.where() + ": " + *why);
}

void runWindowStep(const Step& step, ui::TCustomForm& form, std::ostream& out, SerialReader* reader) {
    ui::TApplication& app = form.requireApplication();
    switch (step.kind) {
    case StepKind::Press:
        windowStepPress(step, form, app);
        return;
    case StepKind::Type:
        // typeText is given no control, so the focus has to be in the right one before the text is
        // sent.
        windowStepFocus(step, form, app);
        form.typeText(step.args.at(1));
        return;
    case StepKind::Focus:
        windowStepFocus(step, form, app);
        return;
    case StepKind::Key: {
        // The focused control may have been hidden or disabled since it got the focus. With
        // nothing focused, the key still goes to the form.
        if (ui::TWinControl* focused = form.focusedControl()) windowStepRequireReachable(step, *focused);
        const ui::TShortCut key = ui::textToShortCut(step.args.at(0));
        form.sendKey(ui::shortCutKey(key), ui::shortCutShift(key));
        return;
    }
    case StepKind::Click:
    case StepKind::Expand:
    case StepKind::Collapse:
        runGridStep(step, form, app);
        return;
    case StepKind::Describe:
        out << form.describe();
        return;
    case StepKind::Close:
        app.input(&form, [&form] { form.close(); });
        return;
    case StepKind::Scan:
        if (reader == nullptr) throw ui::ScriptFailure(step.where() + ": no reader is set up (reader PATH)");
        reader->send(step.args.at(0));
        // The code reaches the window once the terminal hands it over; what it starts (a message, a
        // question) runs the next steps.
        if (app.pollInput(1000))
            while (app.pollInput(20)) {
            }
        return;
    case StepKind::Wait:
        // The time moves forward first, so the messages are processed at the new time. stoll
        // raises a standard exception, not ScriptFailure, when the word does not start with a
        // number.
        app.advanceTime(std::stoll(step.args.at(0)));
        app.processMessages();
        return;
    default:
        throw ui::ScriptFailure(step.where() + ": not a step in a window");
    }
}

} // namespace host
