// The invoice window's design: the place of every control of each tab, the labels of the fields and
// the order the fields are filled in.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "platform/ui/Design.h"

#include <tuple>
#include <utility>

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheInvoice::desenha() {
    using ui::above;
    using ui::labelFrom;
    setBounds(0, 0, 980, 680);
    // The client room of a tab of this size.
    constexpr int larguraAba = 968;
    constexpr int alturaAba = 608;

    // "Geral": the transport on the left in two columns of fields, the partners' codes with their
    // names, the observation and the declaration below; the order's data and the totals on the right.
    // Column A: labels from 8 to 146, fields at 150; column B: labels from 290 to 416, fields at 420.
    constexpr int a = 150;
    constexpr int b = 420;
    constexpr int rotuloB = 290;
    constexpr int nome = 247; // the name a code edit's exit fills
    constexpr int larguraNome = 343;
    ui::applyDesign({
        {cxDBRadioGroup1, 8, 4, 582, 42},
        {DBEdit3, a, 52, 134, 21, "Invoice"},
        {edtNumeroReserva, b, 52, 120, 21, labelFrom(rotuloB, "No. Reserva")},
        {edtNavio, a, 77, 134, 21},
        {lbNavio, 8, 80, 138, 15},
        {dtDeadLineCarga, b, 77, 120, 21},
        {lbDeadLineCarga, rotuloB, 80, 126, 15},
        {edtNumeroBL, a, 102, 134, 21},
        {lbNumeroBL, 8, 105, 138, 15},
        {dtDataBL, b, 102, 120, 21},
        {lbDataBL, rotuloB, 105, 126, 15},
        {dtExpectativaSaida, a, 127, 134, 21, "Expectativa Saída"},
        {dtExpectativaChegada, b, 127, 120, 21, labelFrom(rotuloB, "Expectativa Chegada")},
        {edtCompanhia, a, 152, 70, 21},
        {lbCompanhia, 8, 155, 138, 15},
        {btnCompanhia, 222, 152, 21, 21},
        {txtCompanhia, nome, 155, larguraNome, 15},
        {edtPortoOrigem, a, 177, 70, 21},
        {lbPortoOrigem, 8, 180, 138, 15},
        {btnPortoOrigem, 222, 177, 21, 21},
        {txtPortoOrigem, nome, 180, larguraNome, 15},
        {edtPortoDestino, a, 202, 70, 21},
        {lbPortoDestino, 8, 205, 138, 15},
        {btnPortoDestino, 222, 202, 21, 21},
        {txtPortoDestino, nome, 205, larguraNome, 15},
        {edtDespachante, a, 227, 70, 21, "Despachante"},
        {btnDespachante, 222, 227, 21, 21},
        {txtDespachante, nome, 230, larguraNome, 15},
        {DBEdit10, a, 252, 70, 21, "Empresa Faturamento"},
        {SpeedButton4, 222, 252, 21, 21},
        {txtEmpresaFaturamento, nome, 255, larguraNome, 15},
        {dtDeadLineDraft, a, 277, 134, 21, "Dead Line Draft"},
        {dtDataDocs, b, 277, 120, 21, labelFrom(rotuloB, "Data Doc`s")},
        {edtValorPrevisto, a, 302, 134, 21, "Valor Previsto"},
        {txtSituacao, b, 305, 170, 15, labelFrom(rotuloB, "Situação Invoice")},
        {txtValorFrete, a, 330, 120, 15, "Frete"},
        {txtValorMoedaVenda, b, 330, 120, 15},
        {lbValorMoedaVenda, rotuloB, 330, 126, 15},
        {memoObservacao, a, 352, 440, 60, "Observações"},
        {grpDeclaracaoExportacao, 8, 420, 582, 100},
        {grpOrdemVenda, 596, 4, 376, 180},
        {grpTotais, 596, 192, 376, 156},
    });
    // The labels the transport mode retitles, and the sale value's.
    ui::nameByLabels({
        {lbNavio, edtNavio},
        {lbDeadLineCarga, dtDeadLineCarga},
        {lbNumeroBL, edtNumeroBL},
        {lbDataBL, dtDataBL},
        {lbCompanhia, edtCompanhia},
        {lbPortoOrigem, edtPortoOrigem},
        {lbPortoDestino, edtPortoDestino},
        {lbValorMoedaVenda, nullptr},
    });
    // The declaration: labels from 8 to 106 and fields at 110; a second column from 250.
    ui::applyDesign({
        {edtNumeroDE, 110, 20, 130, 21, "Número DE"},
        {dtDataDE, 350, 20, 110, 21, labelFrom(250, "Data DE")},
        {dbTipoExportacao, 110, 45, 350, 21, "Tipo Exportação"},
        {dtDataAverbacao, 110, 70, 130, 21, "Data Averbação"},
        {edtNumeroRUC, 350, 70, 130, 21, labelFrom(250, "Número RUC")},
    });
    ui::applyDesign({
        {txtOrdemVenda, 110, 22, 260, 15, "N°"},
        {txtOrdemVendaDescricao, 110, 47, 260, 15, "Descrição"},
        {txtOrdemVendaEmpresa, 110, 72, 260, 15, "Empresa"},
        {txtReferenciaFrigorifico, 110, 97, 260, 15, "N° Ref. Frigorífico"},
        {txtReferenciaCliente, 110, 122, 260, 15, "N° Ref. Cliente"},
        {txtShippingMarks, 110, 147, 260, 15, "Shipping Marks"},
    });
    ui::applyDesign({
        {txtAdiantamento, 116, 22, 140, 15, "Adiantamento"},
        {txtValorLiquido, 116, 49, 140, 15, "Valor Líquido"},
        {txtComissao, 116, 76, 140, 15, "Comissão"},
        {txtValorTotal, 116, 103, 140, 15, "Valor Total"},
        {txtSaldoAplicar, 116, 130, 140, 15, "Saldo a Aplicar"},
    });
    for (ui::TDBText* total : {txtAdiantamento, txtValorLiquido, txtComissao, txtValorTotal, txtSaldoAplicar})
        total->setAlignment(ui::TAlignment::taRightJustify);

    // "Comissão": the fields in the order the commission is read, the agent ("Comag") last.
    ui::applyDesign({
        {DBEditPercentInvoice, 110, 8, 80, 21, "Percentual"},
        {RadioGroupTipoComissao, 110, 36, 460, 92},
        {DBMemoDadosBancInvoirce, 110, 136, 600, 120, "Dados Bancários"},
        {edtAgente, 110, 264, 70, 21, "Comag"},
        {btnAgente, 182, 264, 21, 21},
        {txtAgente, 207, 267, 503, 15},
    });

    // "Envio de Documentos": the two buttons above the grid, which takes the rest of the tab.
    ui::applyDesign({
        {b_adiciona, 4, 4, 90, 25},
        {b_exclui, 98, 4, 90, 25},
    });
    cxGridEnvioBanco->setBounds(0, 33, larguraAba, alturaAba - 33);

    // "Contrato de Câmbio": advances above, applications below, each grid beside its buttons.
    ui::applyDesign({
        {grpAdiantamentoContrato, 0, 0, larguraAba, alturaAba / 2},
        {grpAplicacoesContrato, 0, alturaAba / 2, larguraAba, alturaAba - alturaAba / 2},
    });
    for (auto [inclui, exclui, altera] :
         {std::tuple{btnIncluirAdiantamentoContrato, btnExcluirAdiantamentoContrato,
                     btnAlteraAdiantamentoContrato},
          std::tuple{btnIncluirAplicacoesContrato, btnExcluirAplicacoesContrato,
                     btnAlterarAplicacoesContrato}})
        ui::applyDesign({{inclui, 6, 6, 88, 25}, {exclui, 6, 36, 88, 25}, {altera, 6, 66, 88, 25}});

    // "Histórico": the approval and signature dates above the grid, its buttons below.
    pnlHistorico->setHeight(33);
    ui::applyDesign({
        {dtDataAprovacao, 100, 6, 110, 21, labelFrom(6, "Data Aprovação")},
        {dtDataAssinatura, 320, 6, 110, 21, labelFrom(224, "Data Assinatura")},
    });
    pnlBotoesHistorico->setHeight(33);

    // "Despesas" and "Pedidos Gerados": each grid fills its tab.
    pnlDespesasPrevisao->setHeight(33);
    for (ui::TcxGrid* grade : {cxGrid5, cxGridResumoDespesas, cxGridPedidosGerados})
        grade->setAlign(ui::TAlign::alClient);
}

} // namespace exportorders
