// Shipping and billing release of a container and its undo, and the order's currency lock.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaLiberacao() {}

void TF_OrdemVendaExportacaoDetalhe::setaBotaoLiberarExpedicao(const rtl::Variant&, const rtl::Variant&,
                                                               const rtl::Variant&, const rtl::Variant&) {}

void TF_OrdemVendaExportacaoDetalhe::HabilitaMoeda(const rtl::Variant&) {}

} // namespace exportorders
