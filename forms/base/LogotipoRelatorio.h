// The current company's logo on the reports' image items.
#pragma once

#include "platform/report/Item.h"

namespace forms {

// The current company's logo as a report picture; null when it has none.
report::PictureRef LogotipoRelatorio();

// Puts the logo on `logo` once: the first time it prints visible (tag 0, then 1). When the logo cannot
// be read the item prints without one.
void CarregaLogotipoUmaVez(report::Item& logo);

} // namespace forms
