// A person's clicks in a grid: on a row and a column as the window's description numbers them (group
// rows, data rows and the detail rows of expanded masters, columns as shown), and on the expand
// buttons of group and master rows.
#pragma once

#include "host/Script.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace host {

// Runs a click, expand or collapse step. Raises ui::ScriptFailure when the control is no grid or
// cannot be reached, the row or column is past the grid's, or the row has no expand button.
void runGridStep(const Step& step, ui::TCustomForm& form, ui::TApplication& app);

} // namespace host
