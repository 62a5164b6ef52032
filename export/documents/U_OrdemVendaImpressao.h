// The order print window: the sales contract of the order window's header previewed or printed in the
// configured layout, and on request the export technical sheet of every product of the order.
#pragma once

#include "forms/base/C_Print_Form5.h"
#include "platform/ui/Buttons.h"

namespace data {
class TDataSet;
}

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaImpressao : public ui::Derive<"TF_OrdemVendaImpressao", forms::TF_Print_Form5> {
public:
    // Both outlive the window: the order window (its print query, layouts and items) and the header.
    TF_OrdemVendaImpressao(TF_OrdemVendaExportacaoDetalhe& ordem, data::TDataSet& cabecalho);

    ui::TCheckBox* chkImpressaoFichaTecnica =
        ui::create<ui::TCheckBox>(*this, this, "chkImpressaoFichaTecnica");

    // Preview when the sender is B_Visualiza, print otherwise; then the sheets when ticked.
    void B_VisualizaClick(ui::TComponent* sender);

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();

private:
    // The export layout of the sheet for the order's products (key 1), previewed or printed like the
    // contract. A product the sheet cannot take ends the step silently; the sheet window is released.
    void imprimeFichasTecnicas(bool visualiza);

    TF_OrdemVendaExportacaoDetalhe& ordem_;
    data::TDataSet& cabecalho_;
};

} // namespace exportorders
