// The design of the export parameter list window: the companies' grid under the tool bar.
#include "export/parameters/U_ParametroExportacao.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_ParametroExportacao::desenha() {
    // Aligned to the client area: the grid takes the whole window below the tool bar.
    ui::applyDesign({{DBGrid1, 0, 30, 808, 368}});
}

} // namespace exportsettings
