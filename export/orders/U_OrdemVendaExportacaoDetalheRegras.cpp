// Rules of the order header's validation that the window's other steps share.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

bool TF_OrdemVendaExportacaoDetalhe::AgentePossuiTipoComissao(const rtl::Variant&) {
    return true;
}

bool TF_OrdemVendaExportacaoDetalhe::permiteAlterarProforma() {
    return true;
}

} // namespace exportorders
