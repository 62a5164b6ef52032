// The design of the export parameter record window: each control's place and size on its sheet or
// group, the labels beside the fields and the order in which a clerk tabs through them.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"

#include "platform/ui/Design.h"

#include <string>

namespace exportsettings {

// Lays out the whole window in one pass: a few lookups and alignments come first, then one
// ui::applyDesign call per section takes rows of control, left, top, width and height. Positions
// count from the control's own parent, so small values start again inside each group or sheet.
// Most field rows also carry a label whose caption is read from an existing label control, so the
// captions must be set before this runs. Field, button and name text form one chain across a row,
// and widening one means moving those to its right.
void TF_ParametroExportacaoDetalhe::desenha() {
    // The caption the window gave the field's label, for the design to place it.
    const auto rotulo = [this](const ui::TControl* campo) {
        // The label is found at run time by its name: DBEdit1 pairs with lblDBEdit1. The result is
        // used directly, so a field passed here must have such a label, and renaming one means
        // renaming the other.
        return find<ui::TLabel>("lbl" + campo->name())->caption();
    };
    // For fields with a neighbour on their left: the label starts at the given position, so its
    // caption stays clear of that neighbour.
    const auto de = [&rotulo](int esquerda, const ui::TControl* campo) {
        return ui::labelFrom(esquerda, rotulo(campo));
    };
    // The name a code edit's lookup shows beside it.
    const auto nome = [this](const ui::TControl* campo) { return find<ui::TDBText>("txt" + campo->name()); };
    // The unit text after a day count, found as "lblDias" plus the field's full name. It sits 4
    // pixels past the field: edtPrevisaoSaida ends at 136 + 50 = 186 and its text starts at 190.
    const auto dias = [this](const ui::TControl* campo) {
        return find<ui::TLabel>("lblDias" + campo->name());
    };
    // These two labels have rows of their own below instead of going through rotulo. Right
    // justified, their captions end 4 pixels before the field: Label5 ends at 12 + 94 = 106 with
    // DBEdit5 at 110, and the other ends at 28 + 150 = 178 with its field at 182.
    for (ui::TLabel* fora : {Label5, lblValorCoberturaContainer})
        fora->setAlignment(ui::TAlignment::taRightJustify);
    // The rights grid takes the sheet beside the column of its two buttons.
    Panel13->setAlign(ui::TAlign::alRight);
    // The grid takes what Panel13 leaves. The rectangles listed further down agree with this: 681
    // for the grid plus 70 for the panel gives the sheet width of 751, so change them together.
    cxGrid2->setAlign(ui::TAlign::alClient);
    pgIntegracao->setAlign(ui::TAlign::alClient);

    // The header ends at 41, where the pages begin. The row shows the spacing used for code
    // fields: the field ends at 70 + 60 = 130, the button starts 2 pixels later at 132 and ends at
    // 196, and the text starts 5 pixels later at 201. A text 15 high sits 3 pixels below the top
    // of a field 21 high, which centres it.
    ui::applyDesign({
        {Panel1, 0, 0, 803, 41},
        {PageControl1, 0, 41, 803, 541},
        {DBEdit1, 70, 10, 60, 21, rotulo(DBEdit1)},
        {b_empresa, 132, 10, 64, 21},
        {DBText2, 201, 13, 587, 15},
    });

    // The three memos and their captions lie inside cxGroupBox1 and repeat every 100 pixels, at
    // 20, 120 and 220. The last memo is 74 high instead of 80, so it ends at 310 within the
    // group's 320. Their labels are looked up directly because their names leave out the field's
    // "edt" prefix, which rotulo would expect.
    ui::applyDesign(
        {
            {DBCheckBox1, 12, 12, 330, 17},
            {DBCheckBox2, 12, 35, 330, 17},
            {DBCheckBox4, 12, 58, 330, 17},
            {DBCheckBox9, 12, 81, 330, 17},
            {chkInformarOC, 12, 104, 330, 17},
            {DBEdit15, 124, 132, 70, 21, rotulo(DBEdit15)},
            {SpeedButton1, 196, 132, 64, 21},
            {nome(DBEdit15), 265, 135, 517, 15},
            {cxGroupBox1, 8, 164, 775, 320},
            {find<ui::TLabel>("lblValidity"), 12, 20, 751, 15},
            {edtValidity, 12, 36, 751, 80},
            {find<ui::TLabel>("lblTemperature"), 12, 120, 751, 15},
            {edtTemperature, 12, 136, 751, 80},
            {find<ui::TLabel>("lblPacking"), 12, 220, 751, 15},
            {edtPacking, 12, 236, 751, 74},
        },
        12);

    // Three groups are stacked 8 pixels apart: the first ends at 8 + 130 = 138 and the next starts
    // at 146, which ends at 223 before the third at 231. Making one taller means moving those
    // below it. Rows inside a group are 27 pixels apart, starting again at 20 in each.
    ui::applyDesign(
        {
            {gbAdiantamento, 8, 8, 775, 130},
            {DBEdit2, 110, 20, 70, 21, rotulo(DBEdit2)},
            {b_especie, 182, 20, 64, 21},
            {nome(DBEdit2), 251, 23, 512, 15},
            {Label5, 12, 50, 94, 15},
            {DBEdit5, 110, 47, 70, 21},
            {b_empenho, 182, 47, 64, 21},
            {nome(DBEdit5), 251, 50, 512, 15},
            {DBEdit4, 110, 74, 70, 21, rotulo(DBEdit4)},
            {b_objeto_custo, 182, 74, 64, 21},
            {nome(DBEdit4), 251, 77, 512, 15},
            {chkValidaPrePgtoProducao, 110, 103, 330, 17},
            {gbVencimentoTituloExportacao, 8, 146, 775, 77},
            {edtPrevisaoSaida, 136, 20, 50, 21, rotulo(edtPrevisaoSaida)},
            {dias(edtPrevisaoSaida), 190, 23, 40, 15},
            {edtGatilhoPagamento, 136, 47, 50, 21, rotulo(edtGatilhoPagamento)},
            {dias(edtGatilhoPagamento), 190, 50, 40, 15},
            {GBX_Provisao, 8, 231, 775, 77},
            {DBE_ProvisaoCC, 110, 20, 100, 21, rotulo(DBE_ProvisaoCC)},
            {B_ProvisaoCC, 212, 20, 64, 21},
            {nome(DBE_ProvisaoCC), 281, 23, 482, 15},
            {DBE_ProvisaoHistorico, 110, 47, 100, 21, rotulo(DBE_ProvisaoHistorico)},
            {B_ProvisaoHistorico, 212, 47, 64, 21},
            {nome(DBE_ProvisaoHistorico), 281, 50, 482, 15},
        },
        12);

    // The memo starts at the left margin, so there is no room for a label beside it and its
    // caption goes above. The last code field ends at 140 + 21 = 161 and the memo starts at 188,
    // which leaves 27 pixels for that caption. The button beside the memo ends at 636 + 146 = 782,
    // in line with the name texts.
    ui::applyDesign(
        {
            {DBCheckBox6, 12, 12, 370, 17},
            {DBCheckBox5, 12, 35, 370, 17},
            {DBCheckBox10, 12, 58, 370, 17},
            {DBEdit3, 260, 86, 60, 21, rotulo(DBEdit3)},
            {b_instrucao, 322, 86, 64, 21},
            {nome(DBEdit3), 391, 89, 391, 15},
            {DBEdit16, 260, 113, 60, 21, rotulo(DBEdit16)},
            {SpeedButton2, 322, 113, 64, 21},
            {nome(DBEdit16), 391, 116, 391, 15},
            {DBEdit6, 260, 140, 60, 21, rotulo(DBEdit6)},
            {b_instrucao_desconto, 322, 140, 64, 21},
            {nome(DBEdit6), 391, 143, 391, 15},
            {DBMemo1, 12, 188, 620, 150, ui::above(rotulo(DBMemo1))},
            {b_VariaveisOBS, 636, 188, 146, 23},
            {gbTipoTransferencia, 12, 348, 320, 66},
        },
        12);

    // Four code rows, 27 pixels apart, share the same columns. The wide captions need the fields
    // to start at 166, and the name texts end at 307 + 476 = 783.
    ui::applyDesign(
        {
            {DBEdit7, 166, 12, 70, 21, rotulo(DBEdit7)},
            {b_categoria, 238, 12, 64, 21},
            {nome(DBEdit7), 307, 15, 476, 15},
            {DBEdit8, 166, 39, 70, 21, rotulo(DBEdit8)},
            {b_tabelaPreco, 238, 39, 64, 21},
            {nome(DBEdit8), 307, 42, 476, 15},
            {DBEdit9, 166, 66, 70, 21, rotulo(DBEdit9)},
            {b_condicao, 238, 66, 64, 21},
            {nome(DBEdit9), 307, 69, 476, 15},
            {DBEdit10, 166, 93, 70, 21, rotulo(DBEdit10)},
            {b_cobranca, 238, 93, 64, 21},
            {nome(DBEdit10), 307, 96, 476, 15},
        },
        12);

    // Rows are listed from top to bottom, not by control number: DBEdit14 at 39 comes before
    // DBEdit12 at 66 and DBEdit11 at 93. Sorting them by name would separate the list from what
    // the clerk sees.
    ui::applyDesign(
        {
            {DBEdit13, 165, 12, 220, 21, rotulo(DBEdit13)},
            {DBEdit14, 165, 39, 220, 21, rotulo(DBEdit14)},
            {DBEdit12, 165, 66, 220, 21, rotulo(DBEdit12)},
            {DBEdit11, 165, 93, 220, 21, rotulo(DBEdit11)},
            {DBEdit21, 165, 120, 220, 21, rotulo(DBEdit21)},
            {DBEdit22, 165, 147, 220, 21, rotulo(DBEdit22)},
            {DBEdit23, 165, 174, 220, 21, rotulo(DBEdit23)},
        },
        12);

    // The two fields stand to the right of cxDBRadioGroup2, which ends at 12 + 200 = 212. Their
    // labels therefore start at 218, leaving 26 pixels before the fields at 244. The rows are 24
    // apart so that the second ends at 129, above the radio group's bottom at 134.
    ui::applyDesign({
        {cxDBRadioGroup1, 12, 12, 440, 46},
        {cxDBRadioGroup2, 12, 68, 200, 66},
        {DBEdit17, 244, 84, 80, 21, de(218, DBEdit17)},
        {DBEdit18, 244, 108, 80, 21, de(218, DBEdit18)},
    });

    // The amount belongs to the check box above it, so its label is indented to 28 against the
    // box's 12. In GroupBox1 the fields start at 290 to make room for long captions, and the name
    // texts end at 421 + 342 = 763, inside the group's 775.
    ui::applyDesign(
        {
            {DBCheckBox3, 12, 12, 440, 17},
            {cbIncluiValorCoberturaContainer, 12, 35, 440, 17},
            {lblValorCoberturaContainer, 28, 62, 150, 15},
            {dbeValorCoberturaContainer, 182, 59, 110, 21},
            {DBCheckBox11, 12, 89, 570, 17},
            {GroupBox1, 8, 115, 775, 77},
            {DBEdit19, 290, 20, 60, 21, rotulo(DBEdit19)},
            {SpeedButton3, 352, 20, 64, 21},
            {nome(DBEdit19), 421, 23, 342, 15},
            {DBEdit20, 290, 47, 60, 21, rotulo(DBEdit20)},
            {SpeedButton4, 352, 47, 64, 21},
            {nome(DBEdit20), 421, 50, 342, 15},
        },
        12);

    // Several levels are nested here, and each starts counting again: PageControl2 lies in
    // gbUtilizaProforma, and its sheets hold the groups, the rights grid and the signature. That
    // is why Panel13, imgAssinatura and ckbUtilizaProcessoAceiteWeb all have tops near zero
    // without colliding. The label of dbeUltimoProforma starts at 196 because the prefix field
    // beside it ends at 66 + 100 = 166. The two auto text descriptions are passed as members,
    // since their names are not "txt" plus the field's name.
    ui::applyDesign(
        {
            {ckbUtilizaProforma, 12, 8, 470, 17},
            {gbUtilizaProforma, 8, 30, 775, 470},
            {chkUtilizaWorkflowProforma, 12, 16, 280, 17},
            {PageControl2, 8, 40, 759, 422},
            {ckbUtilizaProcessoAceiteWeb, 12, 8, 220, 17},
            {GroupBox2, 8, 28, 735, 102},
            {edtURLCriptograficaProforma, 140, 20, 580, 21, rotulo(edtURLCriptograficaProforma)},
            {edtURLAplicacaoWEBProforma, 140, 47, 580, 21, rotulo(edtURLAplicacaoWEBProforma)},
            {edtAutoTextoProcessoWEBProforma, 140, 74, 60, 21, rotulo(edtAutoTextoProcessoWEBProforma)},
            {btnAutoTextoProcessoWEBProforma, 202, 74, 64, 21},
            {txtAutoTextoProcessoAceiteWEB, 271, 77, 449, 15},
            {dbcAutoProforma, 12, 138, 240, 17},
            {GroupBox7, 8, 158, 735, 50},
            {dbePrefixoProforma, 66, 20, 100, 21, rotulo(dbePrefixoProforma)},
            {dbeUltimoProforma, 290, 20, 100, 21, de(196, dbeUltimoProforma)},
            {GroupBox4, 8, 216, 735, 77},
            {edtAutoTexto, 140, 20, 60, 21, rotulo(edtAutoTexto)},
            {btnAutoTexto, 202, 20, 64, 21},
            {txtAutoTexto, 271, 23, 449, 15},
            {dbeEmail, 140, 47, 400, 21, rotulo(dbeEmail)},
            {rgDescricaoProduto, 8, 301, 300, 62},
            {Panel13, 681, 0, 70, 393},
            {cxGrid2, 0, 0, 681, 393},
            {b_addUsuario, 6, 6, 58, 24},
            {b_excUsuario, 6, 34, 58, 24},
            {imgAssinatura, 8, 8, 400, 200},
            {btnAdicionaAssinatura, 414, 8, 190, 24},
            {btnExcluiAssinatura, 414, 36, 190, 24},
        },
        12);

    // DBEdit24 and dbcAutoInvoice share top 12 and overlap sideways, so these positions work only
    // with different parents; one call can serve more than one sheet.
    ui::applyDesign(
        {
            {DBEdit24, 110, 12, 70, 21, rotulo(DBEdit24)},
            {SpeedButton5, 182, 12, 64, 21},
            {nome(DBEdit24), 251, 15, 532, 15},
            {dbcAutoInvoice, 12, 12, 200, 17},
            {GroupBox3, 8, 34, 400, 77},
            {dbeUltimoInvoice, 110, 20, 100, 21, rotulo(dbeUltimoInvoice)},
            {dbeSufixoInvoice, 110, 47, 100, 21, rotulo(dbeSufixoInvoice)},
        },
        12);

    // The three groups are 98 high and 6 pixels apart, at 138, 242 and 346. Their rows are 26
    // apart instead of 27, so the third field ends at 72 + 21 = 93 within the 98. Name texts are
    // 432 wide inside a group and 451 outside, because the group's own edge comes sooner.
    ui::applyDesign(
        {
            {ckbPermVincContrato, 12, 8, 390, 17},
            {ckbPermLiqContrato, 12, 28, 390, 17},
            {ckbUtilizaLiqInvoiceCotacao, 12, 48, 580, 17},
            {ckbPermiteInvoiceContratoCambio, 12, 68, 680, 17},
            {cxGerarTituloMoeda, 12, 88, 260, 17},
            {DBEEspecieTitulo, 190, 110, 70, 21, rotulo(DBEEspecieTitulo)},
            {BTNEspecieTitulo, 262, 110, 64, 21},
            {nome(DBEEspecieTitulo), 331, 113, 451, 15},
            {GroupBox5, 8, 138, 775, 98},
            {edtTipoBaixaInvoice, 190, 20, 70, 21, rotulo(edtTipoBaixaInvoice)},
            {btnTipoBaixaInvoice, 262, 20, 64, 21},
            {nome(edtTipoBaixaInvoice), 331, 23, 432, 15},
            {edtVariacaoCambialAtivaInvoice, 190, 46, 70, 21, rotulo(edtVariacaoCambialAtivaInvoice)},
            {btnVariacaoCambialAtivaInvoice, 262, 46, 64, 21},
            {nome(edtVariacaoCambialAtivaInvoice), 331, 49, 432, 15},
            {edtVariacaoCambialPassivaInvoice, 190, 72, 70, 21, rotulo(edtVariacaoCambialPassivaInvoice)},
            {btnVariacaoCambialPassivaInvoice, 262, 72, 64, 21},
            {nome(edtVariacaoCambialPassivaInvoice), 331, 75, 432, 15},
            {GroupBox6, 8, 242, 775, 98},
            {edtTipoBaixaContratoCambio, 190, 20, 70, 21, rotulo(edtTipoBaixaContratoCambio)},
            {btnTipoBaixaContratoCambio, 262, 20, 64, 21},
            {nome(edtTipoBaixaContratoCambio), 331, 23, 432, 15},
            {edtVariacaoCambialAtivaCambio, 190, 46, 70, 21, rotulo(edtVariacaoCambialAtivaCambio)},
            {btnVariacaoCambialAtivaCambio, 262, 46, 64, 21},
            {nome(edtVariacaoCambialAtivaCambio), 331, 49, 432, 15},
            {edtVariacaoCambialPassivaCambio, 190, 72, 70, 21, rotulo(edtVariacaoCambialPassivaCambio)},
            {btnVariacaoCambialPassivaCambio, 262, 72, 64, 21},
            {nome(edtVariacaoCambialPassivaCambio), 331, 75, 432, 15},
            {gbHistorico, 8, 346, 775, 98},
            {edtHistoricoPronto, 190, 20, 70, 21, rotulo(edtHistoricoPronto)},
            {btnHistorico, 262, 20, 64, 21},
            {nome(edtHistoricoPronto), 331, 23, 432, 15},
            {edtAcc, 190, 46, 70, 21, rotulo(edtAcc)},
            {btnHistoricoACC, 262, 46, 64, 21},
            {nome(edtAcc), 331, 49, 432, 15},
            {edtAce, 190, 72, 70, 21, rotulo(edtAce)},
            {btnHistoricoACE, 262, 72, 64, 21},
            {nome(edtAce), 331, 75, 432, 15},
        },
        12);

    // The innermost group must fit its parent: gbThomsonExpedicao ends at 142 + 88 = 230 within
    // gbThomson's 240, and its second radio group ends at 214 + 196 = 410 within 420.
    ui::applyDesign(
        {
            {pgIntegracao, 4, 4, 785, 500},
            {cxUtilizaIntegracaoOSGT, 12, 8, 220, 17},
            {gbThomson, 8, 30, 760, 240},
            {edtCodigoAPI, 190, 20, 60, 21, rotulo(edtCodigoAPI)},
            {btnBuscaAPI, 252, 20, 64, 21},
            {TxtNomeAPI, 321, 23, 427, 15},
            {edtCodigoParceiros, 190, 47, 60, 21, rotulo(edtCodigoParceiros)},
            {btnBuscaParceiros, 252, 47, 64, 21},
            {txtParceiros, 321, 50, 427, 15},
            {chkPermiteEditarInvoice, 12, 78, 220, 17},
            {DBCheckBox7, 12, 98, 220, 17},
            {DBCheckBox8, 12, 118, 220, 17},
            {gbThomsonExpedicao, 8, 142, 420, 88},
            {cxDBRadioGroupThomsonExpedicaoProcesso, 8, 18, 196, 62},
            {cxDBRadioGroupThomsonExpedicaoPacote, 214, 18, 196, 62},
        },
        12);

    // The outer group is 222 high to hold two inner ones of 98: the first ends at 18 + 98 = 116,
    // the second starts at 120 and ends at 218. Another row in either needs more height in both
    // levels.
    ui::applyDesign(
        {
            {cbAtivaContorleOrdemPagamento, 12, 8, 320, 17},
            {gbAtivaContorleOrdemPagamento, 8, 30, 775, 222},
            {gbLiquidacaoInvoiceSaldoOrdemPagamento, 8, 18, 759, 98},
            {dbeTipoBaixaInvoiceSaldo, 170, 20, 60, 21, rotulo(dbeTipoBaixaInvoiceSaldo)},
            {btnTipoBaixaInvoiceSaldo, 232, 20, 64, 21},
            {nome(dbeTipoBaixaInvoiceSaldo), 301, 23, 447, 15},
            {dbeHistoricoInvoiceSaldo, 170, 46, 60, 21, rotulo(dbeHistoricoInvoiceSaldo)},
            {btnHistoricoInvoiceSaldo, 232, 46, 64, 21},
            {nome(dbeHistoricoInvoiceSaldo), 301, 49, 447, 15},
            {dbeEspecieInvoiceSaldo, 170, 72, 60, 21, rotulo(dbeEspecieInvoiceSaldo)},
            {btnEspecieInvoiceSaldo, 232, 72, 64, 21},
            {gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, 8, 120, 759, 98},
            {edTipoBaixaAdiantamento, 170, 20, 60, 21, rotulo(edTipoBaixaAdiantamento)},
            {btnTipoBaixaAdiantamento, 232, 20, 64, 21},
            {nome(edTipoBaixaAdiantamento), 301, 23, 447, 15},
            {dbeHistoricoInvoiceAdiantamento, 170, 46, 60, 21, rotulo(dbeHistoricoInvoiceAdiantamento)},
            {btnHistoricoInvoiceAdiantamento, 232, 46, 64, 21},
            {nome(dbeHistoricoInvoiceAdiantamento), 301, 49, 447, 15},
            {dbeEspecieInvoiceAdiantamento, 170, 72, 60, 21, rotulo(dbeEspecieInvoiceAdiantamento)},
            {bntEspecieInvoiceAdiantamento, 232, 72, 64, 21},
        },
        12);
}

} // namespace exportsettings
