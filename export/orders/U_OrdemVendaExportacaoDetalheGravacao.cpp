// Saving the order, save-and-new, leaving and closing the order window.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(ui::TComponent* sender) {
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(ui::TComponent* sender) {
    TF_DetailGrid5::B_NovoClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick(ui::TComponent* sender) {
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::FormClose(ui::TComponent* sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(sender, Action);
}

bool TF_OrdemVendaExportacaoDetalhe::SemAtualizacaoPendente(const rtl::Variant&) {
    return true;
}

} // namespace exportorders
