// The container window's design: the header's three columns of fields above the tabs, each tab's
// buttons above its grid, and the tab order a clerk fills them in.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"

#include "platform/ui/Design.h"

namespace exportorders {

// Lays out the whole window in one pass. It first sets the window's size, the docking of the two
// main areas, the label alignment and the button captions, then hands applyDesign a single table
// of left, top, width and height for each control. Positions are relative to the control's parent,
// which is why they start again near zero for the group boxes and for each tab. Some rows carry
// their label's text with them, while labels that exist as controls of their own have their own
// rows.
void TF_OrdemVendaExportacaoDetalheContainer::desenha() {
    using ui::above;
    using ui::labelFrom;
    // The header's columns: labels from 8, 336 and 640, their fields at 124, 466 and 770.
    constexpr int c2 = 336, c3 = 640;
    // The parts are stacked to fit this height: the tool bar takes 0 to 30, the header 30 to 352
    // and the tabs 352 to 688 of the 690. A taller header needs the tabs' top and height changed
    // with it.
    setBounds(0, 0, 1000, 690);
    pnlCabecalho->setAlign(ui::TAlign::alTop);
    PageControl1->setAlign(ui::TAlign::alClient);
    // These two labels are separate controls, so the rows of their fields further down give no
    // label text and the pairing is made here.
    ui::nameByLabels({{lblFrete, edtValorFrete}, {lblFreteCompanhia, edtFreteCompanhia}});
    // Right-aligned text ends just before the value beside it: lblTituloPagar runs from 8 to 8 +
    // 112 = 120 and its value starts at 124.
    for (ui::TLabel* rotulo : {lblTituloPagar, lblVencimento})
        rotulo->setAlignment(ui::TAlignment::taRightJustify);
    // The braced list is deduced from its elements, so all the pairs must have the same type; a
    // button of another class would not compile here.
    for (auto [botao, titulo] : {std::pair{btnAddContainerCertificado, "Adiciona"},
                                 std::pair{btnExcluiContainerCertificado, "Exclui"},
                                 std::pair{btnAddShiping, "Adiciona"}, std::pair{btnExcluirShiping, "Exclui"},
                                 std::pair{B_IncluiNota, "Adiciona"}, std::pair{B_ExcluiNota, "Exclui"}})
        botao->setCaption(titulo);

    // Texts and labels of height 15 sit 3 below the top of the 21-high fields they go with, as
    // with edtArmazem at 42 and txtArmazem at 45. A search button starts 2 after its field: 466 +
    // 60 + 2 = 528. In a tab the buttons end at 30 and the grid starts at 34.
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 996, 30},
        {ToolBar1, 0, 0, 994, 28},
        {pnlCabecalho, 0, 30, 996, 322},
        {PageControl1, 0, 352, 996, 336},

        {edtNumeroContainer, 124, 6, 130, 21, "No. Container"},
        {edtDataEstufagem, 466, 6, 90, 21, labelFrom(c2, "Data Estufagem")},
        {edtMarca, 770, 6, 200, 21, labelFrom(c3, "Health Certificate")},
        {rgTipoEstufagem, 8, 30, 320, 44},
        {edtArmazem, 466, 42, 60, 21, labelFrom(c2, "Armazem")},
        {btnArmazem, 528, 42, 21, 21},
        {txtArmazem, 552, 45, 420, 15},
        {edtTransportadora, 124, 80, 60, 21, "Transportadora"},
        {btnTransportadora, 186, 80, 21, 21},
        {txtTransportadora, 210, 83, 420, 15},
        {edtPlacaVeiculo, 770, 80, 90, 21, labelFrom(c3, "Placa Veículo")},
        {edtLacre, 124, 106, 150, 21, "Lacre"},
        {edtLacreSif, 466, 106, 150, 21, labelFrom(c2, "Lacre SIF")},
        {edtNumeroRiex, 770, 106, 150, 21, labelFrom(c3, "Número RIEX")},
        {rgCambio, 8, 130, 320, 44},
        {edtDataTaxaCambio, 466, 142, 90, 21, labelFrom(c2, "Câmbio Faturamento")},
        {edtValorTaxaCambio, 770, 142, 100, 21, labelFrom(c3, "Valor Câmbio")},
        {lblFrete, 8, 183, 112, 15},
        {edtValorFrete, 124, 180, 100, 21},
        {edtValorSeguro, 466, 180, 100, 21, labelFrom(c2, "Valor Seguro")},
        {lblFreteCompanhia, c3, 183, 126, 15},
        {edtFreteCompanhia, 770, 180, 100, 21},
        {lblTituloPagar, 8, 209, 112, 15},
        {txtNumeroTitulo, 124, 209, 150, 15},
        {lblVencimento, c2, 209, 126, 15},
        {txtDataVencimento, 466, 209, 90, 15},
        {cbFaturamentoAntecipado, c3, 206, 170, 21},
        {cbDestacaValores, 812, 206, 180, 21},
        {txtDataAbate, 124, 233, 80, 15, "Data Abate"},
        {txtDataAbateFinal, 226, 233, 80, 15, labelFrom(208, "à")},
        {txtDataProducao, 466, 233, 74, 15, labelFrom(c2, "Data Produção")},
        {txtDataProducaoFinal, 562, 233, 74, 15, labelFrom(544, "à")},
        {txtDataValidade, 770, 233, 80, 15, labelFrom(c3, "Data Validade")},
        {txtDataValidadeFinal, 872, 233, 80, 15, labelFrom(854, "à")},
        {grpFaturamento, 8, 254, 984, 64},
        {txtNumeroNota, 100, 20, 250, 15, "No. NF"},
        {txtTransportadoraNota, 460, 20, 230, 15, labelFrom(360, "Transportadora")},
        {txtPlacaVeiculoNota, 800, 20, 90, 15, labelFrom(700, "Placa Veículo")},
        {txtMotorista, 100, 42, 250, 15, "Motorista"},
        {txtPlacaCarreta, 460, 42, 90, 15, labelFrom(360, "Placa Carreta")},

        {b_adiciona, 4, 4, 90, 26},
        {b_altera, 98, 4, 90, 26},
        {b_exclui, 192, 4, 90, 26},
        {cxGridProduto, 0, 34, 994, 274},

        {btnAddContainerCertificado, 4, 4, 90, 26},
        {btnExcluiContainerCertificado, 98, 4, 90, 26},
        {cxGridCertificado, 0, 34, 994, 274},

        {DBCB_ExportacaoIndireta, 8, 6, 200, 21},
        {edtFornecedor, 90, 32, 70, 21, "Fornecedor"},
        {btnFornecedor, 162, 32, 21, 21},
        {txtFornecedor, 186, 35, 500, 15},
        {grpNotasReferenciadas, 4, 58, 980, 242},
        {B_IncluiNota, 8, 18, 90, 26},
        {B_ExcluiNota, 102, 18, 90, 26},
        {cxGridNotas, 8, 48, 964, 186},

        {btnAddShiping, 4, 4, 90, 26},
        {btnExcluirShiping, 98, 4, 90, 26},
        {cxGridShiping, 0, 34, 994, 274},

        {memoObservacaoExpedicao, 8, 24, 972, 272, above("Observação Expedição")},
    });
}

} // namespace exportorders
