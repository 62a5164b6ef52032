// The label windows' message window: its shape, answers and sound, and the reading window's messages
// that close themselves.
#include "tests/export_production/LeituraEtiquetasFixture.h"

#include "tests/common/TempFolder.h"

#include "platform/os/Registry.h"
#include "platform/os/Sound.h"

#include <functional>

namespace leituratest {
namespace {

using exportorders::TF_ImpressaoEtiquetasMensagem;

class LeituraEtiquetasMensagemTest : public LeituraEtiquetasFixture {};

// One window is shown four times and answered in four ways, then a second window is opened under a
// changed preference. The recorder runs through both parts.
TEST_F(LeituraEtiquetasMensagemTest, TheMessageWindowAnswersAndSoundsOnEveryShowing) {
    testfiles::TempFolder pasta("leitura-");
    // Preferences go to a file in the temporary folder, so the first part starts with no sound set
    // and the write further down stays inside the test. Being declared after the folder, the
    // override is also destroyed before it.
    os::PreferencesFileOverride preferencias(pasta.file("preferencias.ini"));
    os::SoundRecorder som;

    // resultado is what tells Sim (6) from OK (1), since both close with mrOk. Não and Esc share 7
    // and mrCancel.
    struct Caso {
        const char* nome;
        std::function<void(TF_ImpressaoEtiquetasMensagem&)> responde;
        int resultado;
        ui::TModalResult modal;
    };
    const Caso casos[] = {
        {"Sim", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton2->click(); }, 6, ui::mrOk},
        {"OK", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton1->click(); }, 1, ui::mrOk},
        {"Não", [](TF_ImpressaoEtiquetasMensagem& m) { m.SpeedButton3->click(); }, 7, ui::mrCancel},
        {"Esc", [](TF_ImpressaoEtiquetasMensagem& m) { m.sendKey(ui::VK_ESCAPE); }, 7, ui::mrCancel},
    };
    TF_ImpressaoEtiquetasMensagem* m = nullptr;
    app.createForm(m);
    EXPECT_EQ(m->borderStyle(), ui::TBorderStyle::bsNone);
    EXPECT_EQ(m->position(), ui::TPosition::poScreenCenter);
    EXPECT_EQ(m->width(), 721);
    EXPECT_EQ(m->height(), 130);
    EXPECT_EQ(m->resultado, 0);
    EXPECT_FALSE(m->montagem_pallet);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // showModal() returns only when the window is answered, so the answer has to be registered
        // first.
        script.window("TF_ImpressaoEtiquetasMensagem", [&](ui::TCustomForm&) { caso.responde(*m); });
        EXPECT_EQ(m->showModal(), caso.modal);
        EXPECT_EQ(m->resultado, caso.resultado);
    }
    // Four showings give four entries, all with the path used when no preference is set.
    EXPECT_EQ(som.played(), std::vector<std::string>(4, "C:\\Work\\Erro.wav"));

    // The sound's file comes from the order windows' preferences when set there.
    os::TRegistry registro;
    // The second argument lets the key be created, as the preferences file is still empty.
    registro.OpenKey(exportorders::kChavePreferenciaSomErro, true);
    registro.WriteString(exportorders::kValorPreferenciaSomErro, pasta.file("erro.wav"));
    TF_ImpressaoEtiquetasMensagem* outra = nullptr;
    app.createForm(outra);
    script.window("TF_ImpressaoEtiquetasMensagem", [&](ui::TCustomForm&) { outra->SpeedButton1->click(); });
    outra->showModal();
    // The four earlier sounds are still in the list, so only the last is compared.
    EXPECT_EQ(som.played().back(), pasta.file("erro.wav"));
}

TEST_F(LeituraEtiquetasMensagemTest, MessagesCloseThemselvesAfterThreeSecondsWhenTheCompanySaysSo) {
    // Changed before abre(), so the window opens with the setting on.
    exec("UPDATE NOVRA_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = 1");
    TF_OrdemVendaLeituraEtiquetas& w = abre();
    bool abertaAntes = false;
    script.window("TF_ImpressaoEtiquetasMensagem", [&](ui::TCustomForm& f) {
        auto& m = static_cast<TF_ImpressaoEtiquetasMensagem&>(f);
        EXPECT_EQ(m.Panel1->caption(), "Etiqueta não localizada!");
        EXPECT_EQ(m.Label1->caption(), "");
        EXPECT_TRUE(m.SpeedButton1->visible());
        EXPECT_FALSE(m.SpeedButton2->visible());
        EXPECT_FALSE(m.SpeedButton3->visible());
        // The handler presses nothing. At 2999 ms the message must still be open, and one more
        // millisecond completes the 3000 that close it.
        app.advanceTime(2999);
        abertaAntes = m.modalResult() == ui::mrNone;
        app.advanceTime(1);
    });
    w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigoCaixa("999999"));
    script.verifyDone();
    EXPECT_TRUE(abertaAntes);
    // Closing by itself leaves the same result as pressing OK.
    EXPECT_EQ(w.F_ImpressaoEtiquetasMensagem->resultado, 1);
    EXPECT_FALSE(w.Timer2->enabled());

    // Without the setting the message waits for its answer, however long.
    exec("UPDATE NOVRA_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = 0");
    ui::freeComponent(janela);
    TF_OrdemVendaLeituraEtiquetas& outra = abre();
    script.window("TF_ImpressaoEtiquetasMensagem", [&](ui::TCustomForm& f) {
        app.advanceTime(10000);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        // Nothing else would close this message, so the handler answers it after ten simulated
        // seconds.
        static_cast<TF_ImpressaoEtiquetasMensagem&>(f).SpeedButton3->click();
    });
    outra.ComDataPacketLeitorPacket(outra.ComDataPacketLeitor, codigoCaixa("999999"));
    script.verifyDone();
}

} // namespace
} // namespace leituratest
