// The design of the purchase item window: the item's controls top to bottom, each label right-aligned
// at its left, in the order a clerk fills them; below them, at the window's bottom, the financial
// distribution group, whose height the window loses when the group hides.
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"

#include "platform/ui/Design.h"

namespace exportsettings {

void TF_OrdemCompraDiretaDetalheItem::desenha() {
    constexpr int campo = 100;  // where the fields start, right of the label column
    constexpr int grupo = 290;  // the distribution group's top
    constexpr int altura = 226; // and its height
    setBounds(0, 0, 600, grupo + altura + 8);
    ui::applyDesign({
        {rgAplicacao, campo, 44, 320, 40},
        {edtMaterial, campo, 92, 80, 21, "Material"},
        {btnMaterial, campo + 82, 92, 21, 21},
        {txtMaterial, campo + 106, 95, 380, 15},
        {edtQuantidade, campo, 116, 100, 21, "Quantidade"},
        {txtUnidade, campo + 104, 119, 60, 15},
        {edtValorUnitario, campo, 140, 100, 21, "Valor Unitário"},
        {edtIPI, campo, 164, 100, 21, "IPI"},
        {cmbTipo, campo + 136, 164, 50, 21, ui::labelFrom(campo + 104, "Tipo")},
        {edtST, campo, 188, 100, 21, "ST"},
        {edtAcrescimo, campo, 212, 100, 21, "Acréscimo"},
        {edtDesconto, campo, 236, 100, 21, "Desconto"},
        {txtValorTotal, campo, 263, 120, 15, "Valor Total"},
        {gbDistribuicao, 8, grupo, 584, altura},
    });
    ui::applyDesign({
        {edtTabelaDistribuicao, 56, 20, 60, 21, "Tabela"},
        {btnTabelaDistribuicao, 118, 20, 21, 21},
        {btnGerarDistribuicao, 142, 20, 21, 21},
        {txtTabelaDistribuicao, 168, 23, 370, 15},
        {cxGridItem, 8, 48, 450, 170},
        {B_Adiciona, 464, 48, 112, 26},
        {B_Altera, 464, 78, 112, 26},
        {B_Exclui, 464, 108, 112, 26},
    });
}

} // namespace exportsettings
