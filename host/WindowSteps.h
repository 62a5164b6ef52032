// The steps a person takes in an open window: pressing a button, menu entry or tab, typing into a
// control or putting the focus in it, a key, a grid's clicks, describing the window, closing it.
#pragma once

#include "host/Script.h"
#include "host/SerialReader.h"
#include "platform/ui/Form.h"

#include <ostream>
#include <string>

namespace host {

bool isWindowStep(StepKind kind);

// Runs the step in the window as input (errors go to the window's application). Raises
// ui::ScriptFailure when the window has no component of the name, or the control cannot take the step
// as a person could not: it is hidden, disabled or on a tab that is not the active one.
// `reader`: the script's bar-code reader for scan steps (null: none was set up).
void runWindowStep(const Step& step, ui::TCustomForm& form, std::ostream& out,
                   SerialReader* reader = nullptr);

// The component of the step's first word in the form; raises ui::ScriptFailure naming the nearest
// names when the form has none of that name.
ui::TComponent& windowStepComponent(const Step& step, ui::TCustomForm& form);

// Raises ui::ScriptFailure with the reason when a person could not reach the control (hidden,
// disabled, on an inactive tab, or inside one that is). `sheetTarget`: the control is a tab sheet
// whose tab the step presses, so it may be the inactive one.
void windowStepRequireReachable(const Step& step, const ui::TControl& control, bool sheetTarget = false);

// The answer a button name gives ("OK" 1, "Cancel" 2, "Abort" 3, "Retry" 4, "Ignore" 5, "Yes" 6,
// "No" 7, "All" 8, "NoToAll" 9, "YesToAll" 10; any case); 0 for an unknown name.
int buttonResult(const std::string& name);

// "mrOk", "mrCancel"... for a modal result; the number for one the framework does not name.
std::string modalResultName(int result);

} // namespace host
