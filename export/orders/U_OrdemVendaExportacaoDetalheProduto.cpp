// The order item window.
#include "export/orders/U_OrdemVendaExportacaoDetalheProduto.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

// Holds the order window by reference, not as a copy; ligaProdutos passes that window both as
// owner and as this argument.
TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(
    TF_OrdemVendaExportacaoDetalhe& ordem_)
    : ordem(ordem_) {
    setCaption("Detalhes do Produto");
}

void TF_OrdemVendaExportacaoDetalheProduto::aposGravarItem() {}

} // namespace exportorders
