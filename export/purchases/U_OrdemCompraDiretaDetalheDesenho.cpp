// The design of the purchase-order record window: the header (company, supplier, category, dates,
// currency, total and re-dispatch) with the order's panel on its right, then the tabs: the items with
// the order's totals under them, the commercial conditions with the installments, the delivery, the
// justification and the receiving divergences.
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"

#include "platform/ui/Design.h"

#include <initializer_list>
#include <utility>

namespace exportsettings {

namespace {

// A caption the window has and the value it names on one line: the caption right-aligned from `left`
// to 4 px before the value.
struct Valor {
    ui::TLabel* rotulo;
    ui::TDBText* valor;
    int left, top, valueLeft, valueWidth;
};

void poe(std::initializer_list<Valor> valores) {
    for (const Valor& v : valores) {
        v.rotulo->setAlignment(ui::TAlignment::taRightJustify);
        v.rotulo->setBounds(v.left, v.top, v.valueLeft - ui::designLabelGap - v.left, ui::designLabelHeight);
        v.valor->setBounds(v.valueLeft, v.top, v.valueWidth, ui::designLabelHeight);
    }
}

} // namespace

void TF_OrdemCompraDiretaDetalhe::desenha() {
    constexpr int largura = 880;
    constexpr int campo = 88;    // where the header's fields start, right of its label column
    constexpr int segunda = 400; // the header's second column
    constexpr int cabecalhoAltura = 134;
    setBounds(0, 0, largura, 600);
    ui::applyDesign({
        {B_FecharReabrir, 210, 0, 80, 26},
        {pnlCabecalho, 0, 38, largura, cabecalhoAltura},
        {PageControl1, 0, 38 + cabecalhoAltura, largura, 600 - 38 - cabecalhoAltura},
    });
    // The header, in the order a clerk fills it.
    ui::applyDesign({
        {txtEmpresa, campo, 11, 420, 15},
        {edtFornecedor, campo, 32, 70, 21, "Fornecedor"},
        {btnFornecedor, campo + 72, 32, 21, 21},
        {txtFornecedor, campo + 96, 35, 360, 15},
        {edtCategoria, campo, 56, 70, 21, "Categoria"},
        {btnCategoria, campo + 72, 56, 21, 21},
        {txtCategoria, campo + 96, 59, 360, 15},
        {edtDataEmissao, campo, 80, 100, 21, "Emissão"},
        {edtDataFaturamento, 276, 80, 100, 21, ui::labelFrom(196, "Faturamento")},
        {edtMoeda, campo, 104, 70, 21, "Moeda"},
        {btnMoeda, campo + 72, 104, 21, 21},
        {txtMoeda, campo + 96, 107, 190, 15},
        {DBCkB_Redespacho, segunda, 106, 100, 17},
        {pnlOrdemCompra, 560, 4, 312, 92},
    });
    poe({
        {lblEmpresa, txtEmpresa, 8, 11, campo, 420},
        {lblTotal, txtTotal, segunda, 83, segunda + 40, 110},
    });
    // "Destino" and the company's name, shown while the re-dispatch box is ticked.
    lblDestino->setAlignment(ui::TAlignment::taRightJustify);
    lblDestino->setBounds(510, 107, 46, ui::designLabelHeight);
    txtDestino->setBounds(560, 107, 312, ui::designLabelHeight);
    poe({
        {lblOrdemCompra, txtOrdemCompra, 4, 6, 96, 140},
        {lblSituacao, txtSituacao, 4, 26, 96, 140},
        {lblOrigem, txtOrigem, 4, 46, 96, 140},
        {lblOrdemVenda, txtOrdemVenda, 4, 66, 96, 140},
    });
    imgBRCFOOD->setBounds(246, 6, 56, 56);

    // Items, their buttons on the right, the totals under them in a row of columns.
    ui::applyDesign({
        {cxGridItens, 8, 8, 690, 300},
        {B_Adiciona, 706, 8, 156, 26},
        {B_Altera, 706, 38, 156, 26},
        {B_Exclui, 706, 68, 156, 26},
        {pnlTotais, 8, 314, 854, 42},
    });
    int coluna = 8;
    for (auto [rotulo, valor] :
         {std::pair{lblSubTotal, txtSubTotal}, std::pair{lblTotalFrete, txtTotalFrete},
          std::pair{lblTotalDesconto, txtTotalDesconto}, std::pair{lblTotalAcrescimo, txtTotalAcrescimo},
          std::pair{lblTotalIPI, txtTotalIPI}, std::pair{lblTotalST, txtTotalST},
          std::pair{lblTotalCompra, txtTotalCompra}}) {
        rotulo->setBounds(coluna, 4, 110, ui::designLabelHeight);
        valor->setBounds(coluna, 21, 110, ui::designLabelHeight);
        coluna += 120;
    }

    // Commercial conditions, the installments in their group on the right, its buttons over its grid.
    constexpr int condicao = 166;
    ui::applyDesign({
        {edtPrevisaoEntrega, condicao, 8, 110, 21, "Previsão de Entrega"},
        {cmbPrazoPagamento, condicao, 32, 290, 21, "Prazo Pagamento"},
        {edtDesconto, condicao, 56, 90, 21, "Desconto"},
        {cmbTipoDesconto, condicao + 130, 56, 50, 21, ui::labelFrom(condicao + 96, "Tipo")},
        {edtAcrescimo, condicao, 80, 90, 21, "Acréscimo"},
        {cmbTipoAcrescimo, condicao + 130, 80, 50, 21, ui::labelFrom(condicao + 96, "Tipo")},
        {edtDesconto2, condicao, 104, 90, 21, "Desconto Prazo Pagamento"},
        {gbParcelas, 480, 8, 382, 348},
    });
    ui::applyDesign({
        {btnGeraParcelas, 8, 20, 120, 26},
        {btnAlteraParcela, 132, 20, 120, 26},
        {cxGridParcelas, 8, 50, 366, 290},
    });

    // Delivery.
    constexpr int entrega = 116;
    ui::applyDesign({
        {edtLocalEntrega, entrega, 8, 70, 21, "Local de Entrega"},
        {btnLocalEntrega, entrega + 72, 8, 21, 21},
        {txtLocalEntrega, entrega + 96, 11, 400, 15},
        {edtTransportadora, entrega, 32, 70, 21, "Transportadora"},
        {btnTransportadora, entrega + 72, 32, 21, 21},
        {txtTransportadora, entrega + 96, 35, 400, 15},
        {rgTipoFrete, entrega, 60, 300, 84},
        {edtFrete, entrega, 152, 100, 21, "Valor Frete"},
    });

    // The justification.
    ui::applyDesign({{memoObservacao, 8, 24, 854, 330, ui::above("Justificativa")}});

    // The receiving divergences and their history.
    ui::applyDesign({
        {gbDivergencias, 8, 4, 854, 190},
        {gbHistorico, 8, 198, 854, 160},
    });
    ui::applyDesign({{cxGridOcorrencias, 8, 18, 838, 164}});
    ui::applyDesign({{cxGridHistorico, 8, 18, 838, 134}});
}

} // namespace exportsettings
