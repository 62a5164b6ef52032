// Order items: the item dataset's statements, defaults, checks and writes, the "Produtos" tab's grid,
// buttons and menu.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalheProduto.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaProdutos() {
    Q_Produto->SQL().setText(SelectProduto());
    F_OrdemVendaExportacaoDetalheProduto =
        ui::createForm<TF_OrdemVendaExportacaoDetalheProduto>(*this, *this);
}

} // namespace exportorders
