// The address complements window's design.
#include "export/documents/U_OrdemVendaExportacaoComplemento.h"

#include "platform/ui/Design.h"

#include <utility>

namespace exportorders {

// Each group below the tool bar, its memo under a label; the groups grow by a line each, importer
// under notify party under consignee, and the window takes the height of the group it shows.
void TF_OrdemVendaExportacaoComplemento::desenha() {
    setBounds(0, 0, 520, 200);
    int altura = 110;
    for (auto [grupo, memo] :
         {std::pair{GroupBox1, DBMemo1}, std::pair{GroupBox2, DBMemo2}, std::pair{GroupBox3, DBMemo3}}) {
        ui::applyDesign({
            {grupo, 0, 36, 520, altura},
            {memo, 8, 36, 496, altura - 36, ui::above("&Endereço")},
        });
        altura += 15;
    }
}

} // namespace exportorders
