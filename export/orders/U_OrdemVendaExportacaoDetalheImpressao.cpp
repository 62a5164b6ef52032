// The order print: the sales contract in one of its two layouts, with the technical sheets chained.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaImpressao() {}

void TF_OrdemVendaExportacaoDetalhe::B_ImprimirClick(ui::TComponent*) {}

} // namespace exportorders
