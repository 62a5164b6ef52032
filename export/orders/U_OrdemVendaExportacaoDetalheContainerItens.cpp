// The container window's items: the item dataset's statement and rules, the shipping sequence, the
// totals, the repair of stored items without id, and the item grid.
#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheContainer::ligaItens() {}

int TF_OrdemVendaExportacaoDetalheContainer::SugereSequenciaEmpresa(const rtl::Variant&, const rtl::Variant&,
                                                                    const std::string&) {
    return 1;
}

void TF_OrdemVendaExportacaoDetalheContainer::setaSequenciaEmbarque() {}

void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto() {}

void TF_OrdemVendaExportacaoDetalheContainer::GeraIdItensContainer() {}

} // namespace exportorders
