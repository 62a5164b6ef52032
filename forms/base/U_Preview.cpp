// The report preview window.
#include "forms/base/U_Preview.h"

#include "platform/report/Devices.h"
#include "platform/ui/Application.h"

#include <array>
#include <cmath>
#include <string_view>

namespace forms {

TF_Preview* F_Preview = nullptr;

namespace {

struct Zoom {
    std::string_view texto;
    report::ZoomSetting ajuste;
    int percentual;
};

constexpr std::array<Zoom, 9> zooms{{
    {"Largura da Página", report::ZoomSetting::pageWidth, 0},
    {"Página Inteira", report::ZoomSetting::wholePage, 0},
    {"Tamanho Normal", report::ZoomSetting::percentage, 100},
    {"10%", report::ZoomSetting::percentage, 10},
    {"25%", report::ZoomSetting::percentage, 25},
    {"50%", report::ZoomSetting::percentage, 50},
    {"75%", report::ZoomSetting::percentage, 75},
    {"100%", report::ZoomSetting::percentage, 100},
    {"150%", report::ZoomSetting::percentage, 150},
}};

void botaoU_Preview(ui::TSpeedButton& botaoU_Preview, const char* caption, const char* hint,
                    std::function<void()> clique) {
    botaoU_Preview.setCaption(caption);
    botaoU_Preview.setHint(hint);
    botaoU_Preview.setShowHint(true);
    botaoU_Preview.OnClick = [clique = std::move(clique)](ui::TComponent*) { clique(); };
}

} // namespace

TF_Preview::TF_Preview() {
    setName("F_Preview");
    setCaption("Visualização");
    setPosition(ui::TPosition::poScreenCenter);
    setPopupMenu(PopupMenu1);

    botaoU_Preview(*B_Sair, "&Sair", "Fechar a janela", [this] { B_SairClick(B_Sair); });
    botaoU_Preview(*B_Imprime, "&Imprime", "Imprimir o relatório", [this] { B_ImprimeClick(B_Imprime); });
    botaoU_Preview(*SpeedButton3, "", "Primeira página", [this] { ppViewer1->firstPage(); });
    botaoU_Preview(*SpeedButton4, "", "Página anterior", [this] { ppViewer1->priorPage(); });
    botaoU_Preview(*SpeedButton5, "", "Próxima página", [this] { ppViewer1->nextPage(); });
    botaoU_Preview(*SpeedButton6, "", "Última página", [this] { ppViewer1->lastPage(); });
    Label1->setCaption("Paginação");
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignment(ui::TAlignment::taCenter);
    NumEdit1->setHint("Ir para a página ...");
    NumEdit1->setShowHint(true);
    Label2->setCaption("Zoom");
    ComboBox1->setStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox1->setHint("Zoom");
    ComboBox1->setShowHint(true);
    std::vector<std::string> textos;
    for (const Zoom& zoom : zooms)
        textos.emplace_back(zoom.texto);
    ComboBox1->setItems(std::move(textos));

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    NumEdit1->OnEnter = [this](ui::TComponent* sender) { NumEdit1Enter(sender); };
    NumEdit1->OnExit = [this](ui::TComponent* sender) { NumEdit1Exit(sender); };
    NumEdit1->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        NumEdit1KeyDown(sender, key, shift);
    };
    ComboBox1->OnChange = [this](ui::TComponent* sender) { ComboBox1Change(sender); };
    ppViewer1->onPageChange = [this](report::Viewer& viewer) { ppViewer1PageChange(viewer); };
    ppViewer1->onStatusChange = [this](report::Viewer& viewer) { ppViewer1StatusChange(viewer); };
    ppViewer1->setZoomSetting(report::ZoomSetting::pageWidth);

    Imprime1->OnClick = [this](ui::TComponent*) { B_Imprime->click(); };
    Sair1->OnClick = [this](ui::TComponent*) { B_Sair->click(); };
    Irparapgina1->OnClick = [this](ui::TComponent*) { focusControl(NumEdit1); };
    Zoom1->OnClick = [this](ui::TComponent*) { focusControl(ComboBox1); };
    setWindowState(ui::TWindowState::wsMaximized);
    desenha();
}

void TF_Preview::Execute(report::Report& report) {
    ppViewer1->setReport(&report);
    showModal();
}

void TF_Preview::AjustaAreaPagina(int largura, int altura) {
    ppViewer1->setClientSize(largura - larguraBarraRolagem,
                             altura - alturaBarraFerramentas - alturaBarraStatus);
}

void TF_Preview::FormShow(ui::TComponent*) {
    AjustaAreaPagina(width(), height());
    Executed = false;
    ComboBox1->setItemIndex(0);
    // The viewer at the zoom the list shows, also in a window shown again.
    ppViewer1->setZoomSetting(report::ZoomSetting::pageWidth);
    setActiveControl(NumEdit1);
}

void TF_Preview::NumEdit1Enter(ui::TComponent*) {
    if (Executed) return;
    ppViewer1->produce();
    Executed = true;
}

void TF_Preview::NumEdit1Exit(ui::TComponent*) {
    ppViewer1->gotoPage(static_cast<int>(std::lround(NumEdit1->value())));
}

void TF_Preview::NumEdit1KeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
    report::Viewer& viewer = *ppViewer1;
    const int passo = viewer.vertical().increment;
    const int posicao = viewer.vertical().position;
    const bool soCtrl = shift == ui::Ctrl;
    switch (key) {
    case ui::VK_RETURN:
        NumEdit1Exit(sender);
        break;
    case ui::VK_PRIOR:
        if (posicao != 0) {
            viewer.scrollVertical(posicao - incrementosPagina * passo);
        } else if (viewer.absolutePageNo() > 1) {
            viewer.priorPage();
            viewer.scrollVertical(viewer.verticalMax());
        }
        break;
    case ui::VK_NEXT:
        if (posicao != viewer.verticalMax()) {
            viewer.scrollVertical(posicao + incrementosPagina * passo);
        } else if (viewer.absolutePageNo() < viewer.pageCount()) {
            viewer.nextPage();
            viewer.scrollVertical(0);
        }
        break;
    case ui::VK_HOME:
        if (soCtrl)
            viewer.firstPage();
        else
            viewer.scrollVertical(0);
        break;
    case ui::VK_END:
        if (soCtrl)
            viewer.lastPage();
        else
            viewer.scrollVertical(viewer.verticalMax());
        break;
    case ui::VK_UP:
        viewer.scrollVertical(posicao - passo);
        break;
    case ui::VK_DOWN:
        viewer.scrollVertical(posicao + passo);
        break;
    case ui::VK_LEFT:
        viewer.scrollHorizontal(viewer.horizontal().position - viewer.horizontal().increment);
        break;
    case ui::VK_RIGHT:
        viewer.scrollHorizontal(viewer.horizontal().position + viewer.horizontal().increment);
        break;
    default:
        break;
    }
}

void TF_Preview::ppViewer1PageChange(report::Viewer& viewer) {
    NumEdit1->setValue(viewer.absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange(report::Viewer& viewer) {
    L_Status->setCaption(viewer.status());
}

void TF_Preview::ComboBox1Change(ui::TComponent*) {
    const int indice = ComboBox1->itemIndex();
    if (indice >= 0 && indice < static_cast<int>(zooms.size())) {
        const Zoom& zoom = zooms[static_cast<std::size_t>(indice)];
        if (zoom.ajuste == report::ZoomSetting::percentage)
            ppViewer1->setZoomPercentage(zoom.percentual);
        else
            ppViewer1->setZoomSetting(zoom.ajuste);
    }
    focusControl(NumEdit1);
}

void TF_Preview::B_ImprimeClick(ui::TComponent*) {
    const report::PrintOutcome resultado = ppViewer1->print(*filaImpressao);
    // Never a silent loss: the user learns where the pages went.
    requireApplication().messageDlg(resultado.message, ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
}

void TF_Preview::B_SairClick(ui::TComponent*) {
    close();
}

void RegistraVisualizacao(ui::TComponent& owner) {
    report::setPreviewHandler([&owner](report::Report& report) {
        std::unique_ptr<TF_Preview, void (*)(TF_Preview*)> janela(
            ui::createForm<TF_Preview>(owner), [](TF_Preview* form) { ui::freeComponent(form); });
        janela->Execute(report);
    });
}

} // namespace forms
