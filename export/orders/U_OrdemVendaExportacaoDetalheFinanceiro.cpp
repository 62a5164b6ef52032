// Bank data, address complements, the requirement observation, the shipment closing and the financial views
// of the order.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaFinanceiro() {}

} // namespace exportorders
