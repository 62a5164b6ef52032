// Window routines: enabling or disabling the editing controls inside a container, and focusing a
// control behind the tab sheets that hide it.
#pragma once

#include "platform/ui/Control.h"

namespace frame {

// For each child of the container, inner containers first: plain and data edit boxes ("TEdit",
// "TDBEdit") become read-only when disabling and editable when enabling; other edits, buttons, speed
// buttons, radio groups, check boxes, date edits, lookup combo boxes, grids and spin edits are
// enabled or disabled; every other control is left as it is.
void HabilitaControles(ui::TWinControl& container, bool habilita);

// Walks the control's parents below the window from the outermost in: a tab sheet becomes its page
// control's active page, and each one that can take the focus receives it; the control itself last.
void FocaControle(ui::TWinControl& controle);

} // namespace frame
