// The report window base: the two buttons run the derived window's handler with the pressed button
// as sender, drop a second press while one runs, and stay usable after a handler raises.
#include "forms/base/C_Print_Form5.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Edit.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui;

// A derived report window that binds both buttons to its one handler, as the derived forms do.
class JanelaRelatorio : public Derive<"TF_JanelaRelatorio", forms::TF_Print_Form5> {
public:
    std::string chamadas;
    std::function<void()> durante;

    JanelaRelatorio() {
        B_Visualiza->OnClick = [this](TComponent* sender) { B_VisualizaClick(sender); };
        B_Imprime->OnClick = [this](TComponent* sender) { B_VisualizaClick(sender); };
    }
    void B_VisualizaClick(TComponent* sender) {
        chamadas += (chamadas.empty() ? "" : ";") + sender->name() + (BotaoClicado ? "+" : "-");
        if (durante) durante();
    }
};

class JanelaImpressao : public uitest::AppFixture {
protected:
    JanelaRelatorio* janela = createForm<JanelaRelatorio>(app);

    ~JanelaImpressao() override { freeComponent(janela); }

    // Shows the window modally, runs `action` in it and leaves by "&Sair".
    void mostra(const std::function<void()>& action) {
        script.window("TF_JanelaRelatorio", [&](TCustomForm&) {
            action();
            janela->clickControl(*janela->B_Sair);
        });
        janela->showModal();
        script.verifyDone();
    }
};

TEST_F(JanelaImpressao, RunsTheDerivedHandlerWithThePressedButton) {
    mostra([&] {
        janela->clickControl(*janela->B_Visualiza);
        janela->clickControl(*janela->B_Imprime);
    });
    EXPECT_EQ(janela->chamadas, "B_Visualiza+;B_Imprime+");
    EXPECT_FALSE(janela->BotaoClicado);
    EXPECT_EQ(janela->caption(), "Relatorio");
    EXPECT_FALSE(janela->B_Exportar->visible());
    EXPECT_FALSE(janela->B_Envia->visible());
}

TEST_F(JanelaImpressao, ASecondPressWhileAReportRunsIsDroppedSilently) {
    for (TSpeedButton* segundo : {janela->B_Visualiza, janela->B_Imprime}) {
        SCOPED_TRACE(segundo->name());
        janela->chamadas.clear();
        janela->durante = [&] {
            janela->durante = nullptr;
            EXPECT_THROW(segundo->click(), rtl::Abort);
        };
        mostra([&] { janela->clickControl(*janela->B_Visualiza); });
        EXPECT_EQ(janela->chamadas, "B_Visualiza+");
    }
    EXPECT_EQ(errors, "");
}

TEST_F(JanelaImpressao, AHandlerThatRaisesLeavesBothButtonsUsable) {
    janela->durante = [&] {
        janela->durante = nullptr;
        throw rtl::Error("Falha ao montar o relatório");
    };
    mostra([&] {
        janela->clickControl(*janela->B_Imprime);
        EXPECT_EQ(errors, "Falha ao montar o relatório");
        EXPECT_FALSE(janela->BotaoClicado);
        janela->clickControl(*janela->B_Visualiza);
        janela->clickControl(*janela->B_Imprime);
    });
    EXPECT_EQ(janela->chamadas, "B_Imprime+;B_Visualiza+;B_Imprime+");
}

TEST_F(JanelaImpressao, ThePendingTextReachesItsControlBeforeTheReportRuns) {
    auto* filtro = create<TEdit>(*janela, janela, "edtFiltro");
    std::string ordem;
    filtro->OnExit = [&](TComponent*) { ordem += "Exit;"; };
    janela->durante = [&] { ordem += "Report"; };
    mostra([&] {
        janela->focusControl(filtro);
        janela->clickControl(*janela->B_Visualiza);
    });
    EXPECT_EQ(ordem, "Exit;Report");
}

TEST_F(JanelaImpressao, TextsFollowTheLanguage) {
    struct Caso {
        int idioma;
        const char* visualiza;
        const char* dicaVisualiza;
        const char* sair;
    };
    for (const Caso& caso : {Caso{2, "&Ver", "Vea el informe en video", "&Salir"},
                             Caso{3, "&View", "View the report on video", "E&xit"},
                             Caso{1, "&Visualiza", "Exibir o relatório em vídeo", "&Sair"}}) {
        SCOPED_TRACE(caso.idioma);
        janela->siLang_F_Print_Form5->table().setLanguage(caso.idioma);
        EXPECT_EQ(janela->B_Visualiza->caption(), caso.visualiza);
        EXPECT_EQ(janela->B_Visualiza->hint(), caso.dicaVisualiza);
        EXPECT_EQ(janela->B_Sair->caption(), caso.sair);
    }
}

} // namespace
