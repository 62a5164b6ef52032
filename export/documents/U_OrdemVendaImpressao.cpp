// The order print window.
#include "export/documents/U_OrdemVendaImpressao.h"

#include "export/documents/FichaTecnicaOrdem.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

namespace exportorders {

// Both buttons of the window lead to one handler, which tells preview from print by its sender. It
// reopens the order window's print query for the header's order, picks the layout from the
// configuration and produces the contract, then the technical sheets if their box is ticked. The
// queries and layouts belong to the order window, so their state is shared with it.
TF_OrdemVendaImpressao::TF_OrdemVendaImpressao(TF_OrdemVendaExportacaoDetalhe& ordem,
                                               data::TDataSet& cabecalho)
    : ordem_(ordem), cabecalho_(cabecalho) {
    setName("F_OrdemVendaImpressao");
    setCaption("Impressão Ordem Venda Exportação");
    chkImpressaoFichaTecnica->setCaption("Imprimir Ficha Técnica dos Produtos");
    B_Visualiza->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    B_Imprime->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    desenha();
}

void TF_OrdemVendaImpressao::B_VisualizaClick(ui::TComponent* sender) {
    forms::TF_Print_Form5::B_VisualizaClick(sender);
    data::TQuery& relatorio = *ordem_.Q_Relatorio;
    relatorio.Close();
    relatorio.ParamByName("ID_ORDEM_VENDA").setValue(cabecalho_.FieldValues("ID_ORDEM_VENDA"));
    relatorio.Open();
    const rtl::Variant layout = frame::ValorConfiguracao("Layout_Ordem_Venda");
    // Just the exact text "A" selects RB_Relatorio; null, "B" or "a" all give ppRep_LayoutB.
    RelatorioOrdemVenda& escolhido =
        !layout.isNull() && layout.asString() == "A" ? ordem_.RB_Relatorio : ordem_.ppRep_LayoutB;
    const bool visualiza = sender == B_Visualiza;
    ProduzRelatorio(escolhido.relatorio, visualiza ? B_Visualiza : B_Imprime);
    if (chkImpressaoFichaTecnica->checked()) imprimeFichasTecnicas(visualiza);
}

void TF_OrdemVendaImpressao::imprimeFichasTecnicas(bool visualiza) {
    data::TQuery& itens = *ordem_.Q_Produto;
    // An items query already open keeps its rows and is not run again.
    if (!itens.Active()) {
        itens.ParamByName("id_ordem_venda").setValue(cabecalho_.FieldValues("ID_ORDEM_VENDA"));
        itens.Open();
    }
    // The callback below loops from the current row, so the cursor must stand on the first
    // product; reading the code does not move it. An empty order passes code 0 and adds no keys.
    itens.First();
    const rtl::Variant codigo = itens.IsEmpty() ? rtl::Variant(0) : itens.FieldValues("CODIGO_PRODUTO");
    ExecutaFichaTecnicaExportacao(codigo, visualiza, [&itens] {
        for (; !itens.Eof(); itens.Next())
            frame::InsereClausulaIn(1, itens.FieldValues("SEQUENCIAL_PRODUTO"));
    });
}

} // namespace exportorders
