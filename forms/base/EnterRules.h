// The Enter key rules of the base windows, run from their key preview (only Enter is looked at):
// Enter moves the focus to the next control in tab order and, in a data grid, to the next column.
#pragma once

#include "platform/ui/Form.h"

namespace forms {

enum class EnterRule {
    // Single windows: a memo keeps Enter (a new line); elsewhere Enter moves on.
    SingleWindow,
    // Dialogs: only when a control has the focus; a memo moves on too; an error while moving is
    // ignored.
    Dialog,
    // Purchase windows: also when no control has the focus; a memo moves on too; no error guard.
    PurchaseWindow,
};

// A data grid ("TDBGrid" or a descendant).
bool IsDataGrid(const ui::TControl* control);

// Applies the rule to the key the form previews: outside a data grid Enter is swallowed (set to 0)
// and the focus moves on; in a data grid the selected column moves right, from the last back to the
// first, and the key goes on to the grid.
void ApplyEnterRule(EnterRule rule, ui::TCustomForm& form, char32_t& key);

} // namespace forms
