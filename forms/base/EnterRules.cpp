// The Enter key rules of the base windows.
#include "forms/base/EnterRules.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalDriver.h"

namespace forms {

bool IsDataGrid(const ui::TControl* control) {
    return control != nullptr && control->inheritsFrom("TDBGrid");
}

void ApplyEnterRule(EnterRule rule, ui::TCustomForm& form, char32_t& key) {
    if (key != U'\r') return;
    ui::TWinControl* focused = form.focusedControl();
    if (IsDataGrid(focused)) {
        if (auto* grid = dynamic_cast<ui::TCustomDBGrid*>(focused)) grid->selectNextColumn();
        return;
    }
    switch (rule) {
    case EnterRule::SingleWindow:
        if (focused != nullptr && focused->inheritsFrom("TCustomMemo")) return;
        key = 0;
        form.selectNext(focused, true, true);
        return;
    case EnterRule::Dialog:
        if (focused == nullptr) return;
        key = 0;
        try {
            form.selectNext(focused, true, true);
        } catch (const ui::ScriptFailure&) {
            throw;
        } catch (const std::exception&) {
            // a control that refuses to let the focus go keeps it; the dialog says nothing
        }
        return;
    case EnterRule::PurchaseWindow:
        key = 0;
        form.selectNext(focused, true, true);
        return;
    }
}

} // namespace forms
