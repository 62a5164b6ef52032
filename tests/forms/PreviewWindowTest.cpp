// The preview window: pages produced once per showing, keyboard paging with its scroll rules, the
// zoom list handing the focus back to the page box, and printing that says where the pages went.
#include "forms/base/U_Preview.h"
#include "forms/base/U_PreviewXE.h"

#include "platform/report/Devices.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Report.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace ui;

// Accepts every job on one queue and remembers the pages' file.
class FilaFalsa final : public report::PrintQueue {
public:
    int trabalhos = 0;
    std::string find(const std::string&) override { return "Expedicao"; }
    bool submit(const std::string&, const std::vector<std::uint8_t>&, const std::string&,
                std::string&) override {
        ++trabalhos;
        return true;
    }
};

class Visualizacao : public uitest::AppFixture {
protected:
    // Nine rows of a third of a page each: three pages.
    report::MemoryPipeline linhas{"Linhas", {"N"}};
    report::Report relatorio{"Relatorio"};
    int producoes = 0;
    forms::TF_Preview* janela = createForm<forms::TF_Preview>(app);

    Visualizacao() {
        for (int i = 1; i <= 9; ++i)
            linhas.addRow({rtl::Variant(i)});
        relatorio.pipeline = &linhas;
        relatorio.addBand(report::BandKind::detail, report::mm(85))
            .add(report::ItemKind::dbText, "N", 0, 0, report::mm(20), report::mm(5))
            .field = "N";
        relatorio.beforePrint = [this](report::Report&) { ++producoes; };
    }

    // Shows the window, runs `action` in it and closes it.
    void mostra(const std::function<void(forms::TF_Preview&)>& action) {
        script.window("TF_Preview", [&](TCustomForm&) {
            action(*janela);
            janela->clickControl(*janela->B_Sair);
        });
        janela->Execute(relatorio);
    }
};

TEST_F(Visualizacao, ProducesThePagesOncePerShowing) {
    mostra([&](forms::TF_Preview& f) {
        EXPECT_EQ(f.focusedControl(), f.NumEdit1);
        EXPECT_EQ(producoes, 1);
        EXPECT_EQ(f.ppViewer1->pageCount(), 3);
        EXPECT_EQ(f.NumEdit1->text(), "1");
        EXPECT_EQ(f.L_Status->caption(), "Página 1 de 3");
        EXPECT_EQ(f.ComboBox1->text(), "Largura da Página");
        f.clickControl(*f.ComboBox1);
        f.clickControl(*f.NumEdit1);
        EXPECT_EQ(producoes, 1);
    });
    mostra([&](forms::TF_Preview&) { EXPECT_EQ(producoes, 2); });
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(Visualizacao, ThePurchaseWindowsPreviewIsTheSameWindow) {
    auto* compras = createForm<forms::TCF_PreviewXE>(app);
    script.window("TCF_PreviewXE", [&](TCustomForm& f) {
        EXPECT_EQ(compras->ppViewer1->pageCount(), 3);
        EXPECT_EQ(compras->L_Status->caption(), "Página 1 de 3");
        f.sendKey(VK_ESCAPE);
    });
    compras->Execute(relatorio);
    script.verifyDone();
    EXPECT_EQ(compras->caption(), "Visualização");
    freeComponent(compras);
}

TEST_F(Visualizacao, TheScreenDeviceShowsReportsInAPreviewWindow) {
    struct Desregistra {
        ~Desregistra() { report::setPreviewHandler(nullptr); }
    } desregistra;
    forms::RegistraVisualizacao(app);
    script.window("TF_Preview", [&](TCustomForm& f) {
        EXPECT_EQ(static_cast<forms::TF_Preview&>(f).ppViewer1->report(), &relatorio);
        f.sendKey(VK_ESCAPE);
    });
    relatorio.deviceType = report::DeviceType::screen;
    report::print(relatorio);
    script.verifyDone();
    EXPECT_EQ(producoes, 1);
    EXPECT_EQ(errors, "");
}

TEST_F(Visualizacao, PagesByKeysInThePageBox) {
    constexpr int fundo = -1; // the bottom of the page
    struct Caso {
        const char* nome;
        int pagina, posicao;
        Key tecla;
        ShiftState shift;
        int paginaEsperada, posicaoEsperada;
        const char* digitado = nullptr;
    };
    const ShiftState shiftCtrl{true, true, false};
    const Caso casos[] = {
        {"PageDownScrollsTenLines", 2, 0, VK_NEXT, NoShift, 2, 80},
        {"PageDownAtTheBottomGoesToTheTopOfTheNext", 1, fundo, VK_NEXT, NoShift, 2, 0},
        {"PageDownAtTheBottomOfTheLastStays", 3, fundo, VK_NEXT, NoShift, 3, fundo},
        {"PageUpScrollsTenLines", 2, 100, VK_PRIOR, NoShift, 2, 20},
        {"PageUpAtTheTopGoesToTheBottomOfThePrevious", 2, 0, VK_PRIOR, NoShift, 1, fundo},
        {"CtrlHomeGoesToTheFirstPage", 3, 50, VK_HOME, Ctrl, 1, 0},
        {"ShiftCtrlHomeScrollsToTheTop", 3, 50, VK_HOME, shiftCtrl, 3, 0},
        {"HomeScrollsToTheTop", 2, 50, VK_HOME, NoShift, 2, 0},
        {"CtrlEndGoesToTheLastPage", 1, 50, VK_END, Ctrl, 3, 0},
        {"EndScrollsToTheBottom", 2, 0, VK_END, NoShift, 2, fundo},
        {"ArrowDownScrollsOneLine", 2, 0, VK_DOWN, NoShift, 2, 8},
        {"ArrowUpScrollsOneLine", 2, 16, VK_UP, NoShift, 2, 8},
        {"EnterGoesToTheTypedPage", 1, 0, VK_RETURN, NoShift, 3, 0, "3"},
        {"OtherKeysDoNothing", 2, 40, VK_F3, NoShift, 2, 40},
    };
    mostra([&](forms::TF_Preview& f) {
        report::Viewer& viewer = *f.ppViewer1;
        ASSERT_GT(viewer.verticalMax(), 200);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            viewer.gotoPage(caso.pagina);
            viewer.scrollVertical(caso.posicao == fundo ? viewer.verticalMax() : caso.posicao);
            if (caso.digitado) f.NumEdit1->setText(caso.digitado);
            f.sendKey(caso.tecla, caso.shift);
            EXPECT_EQ(viewer.absolutePageNo(), caso.paginaEsperada);
            EXPECT_EQ(viewer.vertical().position,
                      caso.posicaoEsperada == fundo ? viewer.verticalMax() : caso.posicaoEsperada);
            EXPECT_EQ(f.NumEdit1->text(), std::to_string(caso.paginaEsperada));
        }
    });
    EXPECT_EQ(errors, "");
}

TEST_F(Visualizacao, TheZoomListSetsTheZoomAndGivesTheFocusBack) {
    const std::pair<const char*, const char*> zooms[] = {
        {"Página Inteira", "whole"},
        {"Tamanho Normal", "100%"},
        {"10%", "10%"},
        {"25%", "25%"},
        {"50%", "50%"},
        {"75%", "75%"},
        {"100%", "100%"},
        {"150%", "150%"},
        {"Largura da Página", "width"},
    };
    mostra([&](forms::TF_Preview& f) {
        const auto& itens = f.ComboBox1->items();
        for (const auto& [texto, esperado] : zooms) {
            SCOPED_TRACE(texto);
            f.clickControl(*f.ComboBox1);
            const auto item = std::find(itens.begin(), itens.end(), texto);
            ASSERT_NE(item, itens.end());
            f.ComboBox1->selectItem(static_cast<int>(item - itens.begin()));
            const report::Viewer& viewer = *f.ppViewer1;
            const std::string zoom = viewer.zoomSetting() == report::ZoomSetting::pageWidth ? "width"
                                     : viewer.zoomSetting() == report::ZoomSetting::wholePage
                                         ? "whole"
                                         : std::to_string(viewer.zoomPercentage()) + "%";
            EXPECT_EQ(zoom, esperado);
            EXPECT_EQ(f.focusedControl(), f.NumEdit1);
        }
    });
    EXPECT_EQ(producoes, 1);
}

// The page has the window's client area between the tool bar and the status bar, less the vertical
// scroll bar: at page width the page and its margins take exactly that width, whole page fits that
// room, whatever the window's size.
TEST_F(Visualizacao, PageWidthFitsThePageToTheVisibleWidth) {
    EXPECT_EQ(janela->windowState(), TWindowState::wsMaximized);
    const std::pair<int, int> tamanhos[] = {{1024, 700}, {1366, 740}, {700, 500}};
    for (const auto& [largura, altura] : tamanhos) {
        SCOPED_TRACE(std::to_string(largura) + "x" + std::to_string(altura));
        janela->setBounds(0, 0, largura, altura);
        mostra([&](forms::TF_Preview& f) {
            const report::Viewer& viewer = *f.ppViewer1;
            const int visivel = largura - forms::TF_Preview::larguraBarraRolagem;
            const int alturaVisivel =
                altura - forms::TF_Preview::alturaBarraFerramentas - forms::TF_Preview::alturaBarraStatus;
            EXPECT_EQ(viewer.clientWidth(), visivel);
            EXPECT_EQ(viewer.clientHeight(), alturaVisivel);
            EXPECT_NEAR(viewer.horizontal().range, visivel, 1);
            EXPECT_EQ(viewer.horizontalMax(), 0);
            f.ComboBox1->selectItem(1); // "Página Inteira"
            EXPECT_LE(viewer.vertical().range, alturaVisivel + 1);
            EXPECT_LE(viewer.horizontal().range, visivel + 1);
        });
    }
    EXPECT_EQ(errors, "");
}

TEST_F(Visualizacao, PrintsThroughTheViewerAndSaysWhere) {
    FilaFalsa fila;
    janela->filaImpressao = &fila;
    script.window("TF_Preview", [&](TCustomForm& f) {
        f.sendKey('P', Ctrl);
        f.sendKey(VK_ESCAPE);
    });
    script.box(BoxKind::Information, "Relatório (3 páginas) enviado para a impressora \"Expedicao\".");
    janela->Execute(relatorio);
    script.verifyDone();
    EXPECT_EQ(fila.trabalhos, 1);
    EXPECT_EQ(errors, "");
}

} // namespace
