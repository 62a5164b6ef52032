// Container rows of the order: the container and container-product datasets' rules, the freight
// apportionment and totals after a post, and the grid's look-ups and column states.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaContainers() {}

void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProduto() {}

void TF_OrdemVendaExportacaoDetalhe::BuscaDadosProdutoNFRemessa() {}

} // namespace exportorders
