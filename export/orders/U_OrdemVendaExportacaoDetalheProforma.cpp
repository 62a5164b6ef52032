// The proforma link of the order: its search, the exit checks, copying its terms and the field locks.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::btnProformaClick(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::edtProformaExit(ui::TComponent*) {}

void TF_OrdemVendaExportacaoDetalhe::AplicaDadosProforma(const std::string&, const std::string&) {}

void TF_OrdemVendaExportacaoDetalhe::BloqueiaCamposProforma() {}

} // namespace exportorders
