// The design of the search windows.
#include "forms/base/PesquisaGlobal.h"

#include "platform/ui/Design.h"

namespace forms {

void DesenhaBarraPesquisa(const TBarraPesquisa& barra, int topo, int largura) {
    ui::applyDesign(
        {
            {barra.painel, 0, topo, largura, alturaBarraPesquisa},
            {barra.campos, 70, 6, 160, 21, "Cam&po"},
            {barra.operadores, 300, 6, 100, 21, ui::labelFrom(238, "Ope&rador")},
            {barra.texto, 70, 34, 330, 21, "&Texto"},
            {barra.maiusculas, 410, 4, 100, 17},
            {barra.minusculas, 410, 22, 100, 17},
            {barra.identico, 410, 40, 100, 17},
        },
        8);
}

void TPesquisaGlobal::desenha() {
    constexpr int alturaBarra = 30;
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, width(), alturaBarra},
        {ToolBar1, 0, 0, width(), 28},
        {B_OK, 0, 0, 70, 26},
        {B_Cancela, 70, 0, 70, 26},
        {B_Localiza, 140, 0, 70, 26},
    });
    DesenhaBarraPesquisa(
        {Panel1, ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico},
        alturaBarra, width());
    const int topoGrade = alturaBarra + alturaBarraPesquisa;
    ui::applyDesign({{DBGrid1, 0, topoGrade, width(), height() - topoGrade}});
}

} // namespace forms
