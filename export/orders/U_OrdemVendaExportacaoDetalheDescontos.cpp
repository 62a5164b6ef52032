// The order's discounts: the financial tab's discount grid and its rules.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaDescontos() {}

} // namespace exportorders
