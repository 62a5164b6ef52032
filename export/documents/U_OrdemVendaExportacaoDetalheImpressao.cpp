// The order print: the sales contract in one of its two layouts, with the technical sheets chained.
#include "export/documents/ConsultasImpressao.h"
#include "export/documents/U_OrdemVendaImpressao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/LogotipoRelatorio.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <utility>

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaImpressao() {
    B_Imprimir->setHint("Imprimir Ordem de Venda");
    B_Imprimir->setShowHint(true);
    B_Imprimir->OnClick = [this](ui::TComponent* sender) { B_ImprimirClick(sender); };
    Q_Relatorio->SQL().setText(SelectRelatorioOrdemVenda());
    RB_Relatorio.relatorio.beforePrint = [this](report::Report&) { RB_RelatorioBeforePrint(); };
    ppRep_LayoutB.relatorio.beforePrint = [this](report::Report&) { ppRep_LayoutBBeforePrint(); };
    RB_Relatorio.cabecalho->beforePrint = [this](report::Band&) { ppHeaderBand1BeforePrint(); };
    ppRep_LayoutB.cabecalho->beforePrint = [this](report::Band&) { ppHeaderBand3BeforePrint(); };
    RB_Relatorio.rodapeGrupo->beforePrint = [this](report::Band&) { ppGroupFooterBand1BeforePrint(); };
    ppRep_LayoutB.rodapeGrupo->beforePrint = [this](report::Band&) { ppGroupFooterBand3BeforePrint(); };
}

void TF_OrdemVendaExportacaoDetalhe::B_ImprimirClick(ui::TComponent*) {
    data::TQuery& h = cabecalho();
    if (forms::EmEdicao(h)) {
        h.Post();
        try {
            forms::GravaAlteracoesAgora(h);
        } catch (...) {
            // The typed values stay in the cache; back in edit the user sees them and a retry writes them.
            h.Edit();
            throw;
        }
        h.Edit();
    }
    // Held by the library's application only while it shows: released when it closes, also on an error.
    ui::ComponentRef<TF_OrdemVendaImpressao> janela(
        ui::createForm<TF_OrdemVendaImpressao>(frame::Application(), *this, h));
    struct Libera {
        ui::ComponentRef<TF_OrdemVendaImpressao>& janela;
        ~Libera() {
            if (janela) ui::freeComponent(janela.get());
        }
    } libera{janela};
    janela->showModal();
}

void TF_OrdemVendaExportacaoDetalhe::carregaLogoContrato(RelatorioOrdemVenda& layout) {
    layout.logo->picture = forms::LogotipoRelatorio();
}

void TF_OrdemVendaExportacaoDetalhe::RB_RelatorioBeforePrint() {
    carregaLogoContrato(RB_Relatorio);
}

void TF_OrdemVendaExportacaoDetalhe::ppRep_LayoutBBeforePrint() {
    carregaLogoContrato(ppRep_LayoutB);
}

void TF_OrdemVendaExportacaoDetalhe::ppHeaderBand1BeforePrint() {
    RB_Relatorio.aplicaEnderecosLivres();
}

void TF_OrdemVendaExportacaoDetalhe::ppHeaderBand3BeforePrint() {
    ppRep_LayoutB.aplicaEnderecosLivres();
}

void TF_OrdemVendaExportacaoDetalhe::ppGroupFooterBand1BeforePrint() {
    RB_Relatorio.aplicaSeguro();
}

void TF_OrdemVendaExportacaoDetalhe::ppGroupFooterBand3BeforePrint() {
    ppRep_LayoutB.aplicaSeguro();
}

} // namespace exportorders
