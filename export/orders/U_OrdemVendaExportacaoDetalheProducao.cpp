// Production companies released for the order, the export type's tab rule and the purchase-order tab.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

namespace exportorders {

// Only the statement texts are set here; neither dataset is opened, so parameters can still be
// filled before the first open.
void TF_OrdemVendaExportacaoDetalhe::ligaProducao() {
    Q_OrdemLinhaOP->SQL().setText(SelectOrdemLinhaOP());
    Q_OrdemCompra->SQL().setText(SelectOrdemCompra());
}

// A hidden tab costs no query: the dataset then stays as it was, so its rows cannot be relied on
// unless the tab is visible.
void TF_OrdemVendaExportacaoDetalhe::AbreLinhasProducao() {
    if (!TabLinhaProducao->tabVisible()) return;
    reabrePorOrdem(*Q_OrdemLinhaOP, "ID_ORDEM_VENDA");
}

// Runs at once through a query of its own. The result is true whenever ExecSQL returns, even if no
// row matched.
bool TF_OrdemVendaExportacaoDetalhe::ExcluiDistribuicaoEmpresa(const rtl::Variant& idOrdemVenda,
                                                               const rtl::Variant& empresa) {
    auto q = consulta<data::TQuery>("Q_ExcluiDistribuicao");
    q->SQL().setText(DeleteDistribuicaoEmpresa());
    q->ParamByName("id_ordem_venda").setValue(idOrdemVenda);
    q->ParamByName("codigo_empresa").setValue(empresa);
    q->ExecSQL();
    return true;
}

void TF_OrdemVendaExportacaoDetalhe::rdgTipoClick(ui::TComponent*) {}

} // namespace exportorders
