// The order's attachments, document models and attached documents.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaAnexos() {}

} // namespace exportorders
