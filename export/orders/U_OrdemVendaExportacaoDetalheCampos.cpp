// Steps of the order window's header fields that the opening sequence runs: the country's exit rule
// with the destination market, the proforma locks, the currency lock of a released order and the
// export type's tab rule. Until they are built here, they leave the window as it is.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::DBEdit6Exit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::AplicaTravasProforma() {}

void TF_OrdemVendaExportacaoDetalhe::TravaMoeda(const rtl::Variant&) {}

void TF_OrdemVendaExportacaoDetalhe::rdgTipoClick(ui::TComponent*) {}

} // namespace exportorders
