// Steps in an open window.
#include "host/WindowSteps.h"

#include "platform/data/Names.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ModalDriver.h"

#include <array>
#include <utility>

namespace host {

bool isWindowStep(StepKind kind) {
    return kind == StepKind::Press || kind == StepKind::Type || kind == StepKind::Key ||
           kind == StepKind::Describe || kind == StepKind::Close;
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

namespace {

ui::TComponent& component(const Step& step, ui::TCustomForm& form) {
    ui::TComponent* found = form.findComponent(step.args.at(0));
    if (found == nullptr)
        throw ui::ScriptFailure(step.where() + ": " + form.displayName() + " has no component " +
                                step.args.at(0));
    return *found;
}

} // namespace

void runWindowStep(const Step& step, ui::TCustomForm& form, std::ostream& out) {
    ui::TApplication& app = form.requireApplication();
    switch (step.kind) {
    case StepKind::Press: {
        ui::TComponent& pressed = component(step, form);
        if (auto* control = dynamic_cast<ui::TControl*>(&pressed))
            form.clickControl(*control);
        else if (auto* item = dynamic_cast<ui::TMenuItem*>(&pressed))
            app.input(&form, [item] { item->click(); });
        else
            throw ui::ScriptFailure(step.where() + ": " + pressed.displayName() + " cannot be pressed");
        return;
    }
    case StepKind::Type: {
        auto* control = dynamic_cast<ui::TWinControl*>(&component(step, form));
        if (control == nullptr) throw ui::ScriptFailure(step.where() + ": the control takes no typing");
        app.input(&form, [control] { control->setFocus(); });
        if (control->focused()) form.typeText(step.args.at(1));
        return;
    }
    case StepKind::Key: {
        const ui::TShortCut key = ui::textToShortCut(step.args.at(0));
        form.sendKey(ui::shortCutKey(key), ui::shortCutShift(key));
        return;
    }
    case StepKind::Describe:
        out << form.describe();
        return;
    case StepKind::Close:
        app.input(&form, [&form] { form.close(); });
        return;
    default:
        throw ui::ScriptFailure(step.where() + ": not a step in a window");
    }
}

} // namespace host
