// The Enter key rules of the base windows.
#include "forms/base/EnterRules.h"

#include "forms/base/GridColumns.h"
#include "platform/ui/ModalDriver.h"

namespace forms {

bool IsDataGrid(const ui::TControl* control) {
    return control != nullptr && control->inheritsFrom("TDBGrid");
}

namespace {

void nextColumn(ui::TWinControl& grid) {
    auto* columns = dynamic_cast<GridColumns*>(&grid);
    if (columns == nullptr) return;
    if (columns->selectedIndex() < columns->columnCount() - 1)
        columns->setSelectedIndex(columns->selectedIndex() + 1);
    else
        columns->setSelectedIndex(0);
}

} // namespace

void ApplyEnterRule(EnterRule rule, ui::TCustomForm& form, char32_t& key) {
    if (key != U'\r') return;
    ui::TWinControl* focused = form.focusedControl();
    if (IsDataGrid(focused)) {
        nextColumn(*focused);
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
