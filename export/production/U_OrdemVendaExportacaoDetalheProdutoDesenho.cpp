// The design of the order item window: the product, unit and quantity, the FOB and sale values on
// top; below them either the product's whole export details or their reduced panel.
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"

#include "platform/ui/Design.h"

namespace exportorders {

// The bands are stacked without gaps, each starting where the one above ends: 28 + 80 = 108, 108 +
// 30 = 138, 138 + 30 = 168. gbEspecificacao and pnlReduzido both start at 168 because they take
// the same place and only one is meant to be seen at a time. Changing the height of a band means
// moving all those below it.
void TF_OrdemVendaExportacaoDetalheProduto::desenha() {
    // 300 high with the reduced panel or without details, 700 with the whole export details (on showing).
    setBounds(0, 0, 760, 300);
    // Puts the unit options side by side, as the group is only 42 high.
    rgTipoUnidade->setColumns(2);
    // Each row gives the control, its left, top, width and height, then an optional label.
    // Positions inside a band start again from the band's own corner. labelFrom sets where a label
    // begins when it stands in a right-hand column: 372 lies just past the left column's end at
    // 176 + 184 = 360. A reference row runs edit, button, name: the edit ends at 246, the button
    // takes 248 to 269 and the name starts at 274. The right edge of the wide rows is 748, for
    // example 540 + 208 or 628 + 120.
    ui::applyDesign(
        {
            {pnlProduto, 0, 28, 760, 80},
            {pnlFob, 0, 108, 760, 30},
            {pnlVenda, 0, 138, 760, 30},
            {gbEspecificacao, 0, 168, 760, 500},
            {pnlReduzido, 0, 168, 760, 60},

            {lblProduto, 8, 9, 88, 15},
            {DBEdit1, 100, 6, 80, 21},
            {SpeedButton1, 182, 6, 21, 21},
            {txtDescProduto, 208, 9, 540, 15},
            {rgTipoUnidade, 8, 32, 190, 42},
            {lblQuantidade, 202, 47, 74, 15},
            {edtQuantidade, 280, 44, 110, 21},
            {chkResumido, 408, 44, 84, 21},
            {cbNome, 538, 44, 210, 21, ui::labelFrom(496, "Nome")},

            {lblValorFob, 8, 7, 88, 15},
            {edtValorFob, 100, 4, 110, 21},
            {lblValorFrete, 214, 7, 62, 15},
            {edtValorFrete, 280, 4, 110, 21},

            {lblValorUnitario, 8, 7, 88, 15},
            {edtValorUnitario, 100, 4, 110, 21},
            {lblValorTotal, 214, 7, 62, 15},
            {txtValorTotal, 280, 7, 160, 15},

            // Two columns of texts in the order a clerk reads the export details, then the
            // references with their searches and names, then the label file.
            {edtEmbalagemPrimaria, 176, 20, 184, 21, "Embalagem Primária"},
            {edtEmbalagemSecundaria, 540, 20, 208, 21, ui::labelFrom(372, "Embalagem Secundária")},
            {edtEtiquetaInterna, 176, 46, 184, 21, "Etiqueta Interna"},
            {edtEtiquetaExterna, 540, 46, 208, 21, ui::labelFrom(372, "Etiqueta Externa")},
            {edtTesteira, 176, 72, 184, 21, "Testeira"},
            {edtQuantidadePecas, 540, 72, 90, 21, ui::labelFrom(372, "Quantidade Peças")},
            {edtTara, 176, 98, 90, 21, "Tara"},
            {edtValidade, 540, 98, 208, 21, ui::labelFrom(372, "Validade")},
            {edtPadraoLimpeza, 176, 124, 184, 21, "Padrão Limpeza"},
            {edtPrevisaoInicioProducao, 540, 124, 110, 21, ui::labelFrom(372, "Previsão Início Produção")},
            {edtPesoPadrao, 176, 150, 90, 21, "Peso Padrão"},
            {edtDescricaoProduto, 540, 150, 208, 21, ui::labelFrom(372, "Descrição Produto")},
            {edtPrevisaoEmbarque, 176, 176, 110, 21, "Previsão Embarque"},
            {edtSifDipoa, 540, 176, 208, 21, ui::labelFrom(372, "SIF/DIPOA")},
            {edtEtqInterna, 176, 210, 70, 21, "Etiqueta Interna"},
            {btnEtqInterna, 248, 210, 21, 21},
            {txtEtqInterna, 274, 213, 474, 15},
            {edtEtqTesteira, 176, 236, 70, 21, "Etiqueta Testeira"},
            {btnEtqTesteira, 248, 236, 21, 21},
            {txtEtqTesteira, 274, 239, 474, 15},
            {edtImagEtiqueta, 176, 262, 70, 21, "Arquivo Imagem (Impressão)"},
            {btnImagEtiqueta, 248, 262, 21, 21},
            {txtImagEtiqueta, 274, 265, 344, 15},
            {SpeedButton5, 628, 261, 120, 24},
            {edtFichaTecnica, 176, 288, 70, 21, "Ficha Técnica"},
            {btnFichaTecnica, 248, 288, 21, 21},
            {txtFichaTecnica, 274, 291, 474, 15},
            {txtArquivo, 176, 317, 196, 15, "Arquivo Etiqueta"},
            {SpeedButton2, 380, 313, 120, 24},
            {SpeedButton3, 504, 313, 120, 24},
            {SpeedButton4, 628, 313, 120, 24},

            {edtPrevisaoInicioReduzido, 176, 6, 110, 21, "Previsão Início Produção"},
            {edtPrevisaoEmbarqueReduzido, 430, 6, 110, 21, ui::labelFrom(300, "Previsão Embarque")},
            {lblVisualizarFichaTecnica, 176, 36, 160, 15, "Especificação do Produto"},
        },
        8);
    // These captions are controls of their own rather than label texts in the rows above, so each
    // is paired here with the edit it names. The total has no edit, only a text, hence nullptr. A
    // new separate caption needs its pair in this list.
    ui::nameByLabels({
        {lblProduto, DBEdit1},
        {lblQuantidade, edtQuantidade},
        {lblValorFob, edtValorFob},
        {lblValorFrete, edtValorFrete},
        {lblValorUnitario, edtValorUnitario},
        {lblValorTotal, nullptr},
    });
}

} // namespace exportorders
