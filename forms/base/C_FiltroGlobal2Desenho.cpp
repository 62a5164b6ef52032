// The design of the criteria filter dialog: the header panel with the title, the navigator and the
// column titles, each title just above its control in the criterion's panel below it.
#include "forms/base/C_FiltroGlobal2.h"

#include "platform/ui/Design.h"

namespace forms {

namespace {

constexpr int largura = 566;
constexpr int alturaBarra = 29;
constexpr int alturaCabecalho = 44;
constexpr int alturaCriterio = 29;

} // namespace

void TF_FiltroGlobal2::desenha() {
    setBounds(0, 0, largura, alturaBarra + alturaCabecalho + alturaCriterio * DBCtrlGrid1->panelCount() + 4);
    lblConector->setCaption("Conector");
    lblValor2->setCaption("Segundo Valor");
    // The column: its title's left and the control's width.
    struct Coluna {
        ui::TLabel* titulo;
        ui::TWinControl* controle;
        int esquerda;
        int largura;
    };
    const Coluna colunas[] = {
        {lblConector, DBComboBox3, 8, 56}, {Label2, DBComboBox1, 68, 180}, {Label3, DBComboBox2, 252, 116},
        {Label4, DBEdit1, 372, 90},        {lblValor2, DBEdit2, 466, 90},
    };
    // The criterion's controls in the order a clerk fills them, each under its column's title.
    int ordem = 0;
    for (const Coluna& coluna : colunas) {
        coluna.titulo->setFocusControl(coluna.controle);
        coluna.titulo->setBounds(coluna.esquerda, alturaCabecalho - 17, coluna.largura, 15);
        coluna.controle->setBounds(coluna.esquerda, 4, coluna.largura, 21);
        coluna.controle->setTabOrder(ordem++);
    }
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, largura, alturaBarra},
        {ToolBar1, 0, 0, largura, 27},
        {B_OK, 0, 0, 67, 25},
        {B_Cancela, 67, 0, 67, 25},
        {Panel1, 0, alturaBarra, largura, alturaCabecalho},
        {Label1, 8, 5, 200, 15},
        {DBNavigator1, largura - 8 - 2 * TDBNavigator::larguraBotao, 2, 2 * TDBNavigator::larguraBotao,
         TDBNavigator::alturaBotao},
        {DBCtrlGrid1, 0, alturaBarra + alturaCabecalho, largura, alturaCriterio * DBCtrlGrid1->panelCount()},
    });
}

} // namespace forms
