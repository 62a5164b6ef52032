// The report preview window: a report's pages shown modally with page navigation, a page box with
// keyboard paging, a zoom list and printing. The pages are produced once per showing.
#pragma once

#include "platform/report/PrintQueue.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"

#include <memory>
#include <string>

namespace forms {

class TF_Preview : public ui::Derive<"TF_Preview", ui::TForm> {
public:
    // Vertical scroll of one Page Up or Page Down, in line steps.
    static constexpr int incrementosPagina = 10;
    // Heights of the tool bar and the status bar, and the width of the page's vertical scroll bar: the
    // page has the window's client area between the two bars, less that scroll bar.
    static constexpr int alturaBarraFerramentas = 50;
    static constexpr int alturaBarraStatus = 21;
    static constexpr int larguraBarraRolagem = 17;

    TF_Preview();

    // The viewer that fills the window; its page images are there for whoever draws them.
    std::unique_ptr<report::Viewer> ppViewer1 = std::make_unique<report::Viewer>();

    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, this, "ToolBar1");
    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    ui::TSpeedButton* B_Imprime = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Imprime");
    ui::TPanel* PanelPaginacao = ui::create<ui::TPanel>(*this, ToolBar1, "PanelPaginacao");
    ui::TSpeedButton* SpeedButton3 = ui::create<ui::TSpeedButton>(*this, PanelPaginacao, "SpeedButton3");
    ui::TSpeedButton* SpeedButton4 = ui::create<ui::TSpeedButton>(*this, PanelPaginacao, "SpeedButton4");
    ui::TSpeedButton* SpeedButton5 = ui::create<ui::TSpeedButton>(*this, PanelPaginacao, "SpeedButton5");
    ui::TSpeedButton* SpeedButton6 = ui::create<ui::TSpeedButton>(*this, PanelPaginacao, "SpeedButton6");
    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, PanelPaginacao, "Label1");
    ui::TNumEdit* NumEdit1 = ui::create<ui::TNumEdit>(*this, PanelPaginacao, "NumEdit1");
    ui::TPanel* PanelZoom = ui::create<ui::TPanel>(*this, ToolBar1, "PanelZoom");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, PanelZoom, "Label2");
    ui::TComboBox* ComboBox1 = ui::create<ui::TComboBox>(*this, PanelZoom, "ComboBox1");
    // The viewer's place: the client area between the tool bar and the status bar.
    ui::TPanel* PanelPagina = ui::create<ui::TPanel>(*this, this, "PanelPagina");
    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TLabel* L_Status = ui::create<ui::TLabel>(*this, Panel1, "L_Status");
    ui::TPopupMenu* PopupMenu1 = ui::create<ui::TPopupMenu>(*this, "PopupMenu1");
    ui::TMenuItem* Imprime1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Imprime1", "Imprime", ui::shortCut('P', ui::Ctrl));
    ui::TMenuItem* N1 = ui::addMenuItem(*this, PopupMenu1->items(), "N1", "-");
    ui::TMenuItem* Irparapgina1 = ui::addMenuItem(*this, PopupMenu1->items(), "Irparapgina1",
                                                  "Ir para página ...", ui::shortCut('G', ui::Ctrl));
    ui::TMenuItem* Zoom1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Zoom1", "Zoom", ui::shortCut('Z', ui::Ctrl));
    ui::TMenuItem* N2 = ui::addMenuItem(*this, PopupMenu1->items(), "N2", "-");
    ui::TMenuItem* Sair1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Sair1", "Sair", ui::shortCut(ui::VK_ESCAPE));

    // The report has been produced into the viewer during this showing.
    bool Executed = false;
    // Where printing goes: the system's queues unless replaced.
    report::PrintQueue* filaImpressao = &report::systemPrintQueue();

    // Attaches the report (owned by the caller) and shows the window modally until it closes.
    void Execute(report::Report& report);

    void FormShow(ui::TComponent* sender);
    void NumEdit1Enter(ui::TComponent* sender);
    void NumEdit1Exit(ui::TComponent* sender);
    void NumEdit1KeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    void ppViewer1PageChange(report::Viewer& viewer);
    void ppViewer1StatusChange(report::Viewer& viewer);
    void ComboBox1Change(ui::TComponent* sender);
    void B_ImprimeClick(ui::TComponent* sender);
    void B_SairClick(ui::TComponent* sender);

    // Tells the viewer the room its page has in a window of this client size: "Largura da Página"
    // fits the page to that width, "Página Inteira" to that room.
    void AjustaAreaPagina(int largura, int altura);

private:
    // Each control's place, the labels naming the page box and the zoom list, the tab order.
    void desenha();
};

// Makes this window the report engine's screen device: a report printed on the screen shows in a new
// preview window owned by `owner` (which must outlive the registration), released when it closes.
void RegistraVisualizacao(ui::TComponent& owner);

// The preview window of the report window that previews now; none between previews.
extern TF_Preview* F_Preview;

} // namespace forms
