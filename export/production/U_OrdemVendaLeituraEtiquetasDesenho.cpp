// The design of the label reading window: the origin, the destination and the product, the code
// field with the manual mode beside it, and the count of boxes moved.
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaLeituraEtiquetas::desenha() {
    setBounds(0, 0, 640, 230);
    ui::applyDesign({
        {B_Configurar, 0, 0, 70, 26},
        {B_Sair, 70, 0, 70, 26},
        {Label1, 8, 40, 150, 16},
        {lblOrigem, 162, 40, 466, 16},
        {Label2, 8, 66, 150, 16},
        {lblDestino, 162, 66, 466, 16},
        {Label3, 8, 92, 150, 16},
        {lblProduto, 162, 92, 466, 16},
        {Label5, 8, 121, 150, 16},
        {EdtCodBar, 162, 118, 300, 22},
        {checkManual, 472, 118, 90, 22},
        {Label4, 8, 160, 400, 16},
    });
    ui::nameByLabels({{Label1, nullptr}, {Label2, nullptr}, {Label3, nullptr}, {Label5, EdtCodBar}});
}

} // namespace exportorders
