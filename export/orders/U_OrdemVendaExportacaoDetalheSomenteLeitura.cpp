// The order window shown read-only: its order datasets refuse every change and its tabs' buttons do
// nothing, so no row of the order is added, changed or deleted through it or the windows it opens.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"

#include <utility>

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::protegeSomenteLeitura() {
    // The rows the tabs list and the invoice, container, item, discount, counter-mark and attachment
    // windows edit. The purchase orders of their tab follow the purchase windows' own rules.
    for (data::TQuery* q :
         {Q_Produto.get(), Q_Anexos.get(), Q_ContraMarca.get(), Q_OrdemLinhaOP.get(), Q_EtqOv.get(),
          Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(), Q_Desconto.get(),
          Q_OrdemVendaDocumento.get(), qryDocsAnexos.get(), Q_Integracao_OSGT.get()})
        forms::RecusaAlteracoesQuando(*q, [this] { return SomenteLeitura(); });
    // The buttons whose steps write by statements of their own or open a window that writes; the
    // read-only mode disabled them, and a double click or a menu entry may still press them.
    for (ui::TSpeedButton* botao : {b_adiciona,
                                    b_modifica,
                                    b_exclui,
                                    b_LiberarExpedicao,
                                    b_LiberarFaturamento,
                                    b_MoverContainer,
                                    b_CopiarContainer,
                                    b_AdicionaProduto,
                                    SpeedButton8,
                                    b_ExcluiProduto,
                                    btnCopiar,
                                    SpeedButton6,
                                    SpeedButton7,
                                    AddContraMarca,
                                    AltContraMarca,
                                    ExclContraMarca,
                                    b_SelecionarTodosEtqOV,
                                    b_DesmarcarTodosEtqOv,
                                    b_InverterSelecaoEtqOV,
                                    btnTransfEtqOV,
                                    b_AdicionaDesconto,
                                    b_ModificaDesconto,
                                    b_ExcluiDesconto,
                                    B_AdicionaDocumento,
                                    B_ExcluiDocumento,
                                    btnAdicionarDoc,
                                    btnAlterarDoc,
                                    btnExcluirDoc,
                                    B_Integrar_OSGT,
                                    SpeedButton15})
        botao->OnClick = [this, proprio = std::move(botao->OnClick)](ui::TComponent* sender) {
            if (!SomenteLeitura() && proprio) proprio(sender);
        };
}

bool TF_OrdemVendaExportacaoDetalhe::permiteAlterar() const {
    return !SomenteLeitura();
}

} // namespace exportorders
