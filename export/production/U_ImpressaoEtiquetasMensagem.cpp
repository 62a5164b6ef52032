// The message window of the label windows.
#include "export/production/U_ImpressaoEtiquetasMensagem.h"

#include "platform/os/Registry.h"
#include "platform/os/Sound.h"

#include <exception>

namespace exportorders {

namespace {

// Shows a message, plays a sound at each showing and turns the answer into two outcomes: a number
// in resultado and a modal result that closes the window. The sound file is looked up once, while
// the window is built, so a preference changed later reaches only windows built after it. Esc
// takes the route of a click on SpeedButton3, so key and mouse end in the same handler.
std::string mensagemEtiquetasArquivoSom() {
    try {
        os::TRegistry registro;
        if (registro.OpenKey(kChavePreferenciaSomErro, false)) {
            std::string arquivo = registro.ReadString(kValorPreferenciaSomErro);
            if (!arquivo.empty()) return arquivo;
        }
    } catch (const std::exception&) {
        // An unreadable store leaves the default sound.
    }
    return kArquivoSomErroPadrao;
}

} // namespace

void TPlayerErro::Play() const {
    os::playSound(FileName);
}

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem() {
    setName("F_ImpressaoEtiquetasMensagem");
    setBorderStyle(ui::TBorderStyle::bsNone);
    setPosition(ui::TPosition::poScreenCenter);
    // The form gets the keys before a focused control does; FormKeyDown relies on this to see Esc.
    setKeyPreview(true);
    Panel1->setBevelOuter(ui::TBevelCut::bvLowered);
    Panel1->setCaption("");
    Label1->setCaption("");
    const std::pair<ui::TSpeedButton*, const char*> botoes[] = {
        {SpeedButton2, "&Sim"},
        {SpeedButton1, "&OK"},
        {SpeedButton3, "&Não"},
    };
    for (auto [botao, texto] : botoes)
        botao->setCaption(texto);
    PlayerErro.FileName = mensagemEtiquetasArquivoSom();
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        FormKeyDown(sender, key, shift);
    };
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    SpeedButton1->OnClick = [this](ui::TComponent* sender) { SpeedButton1Click(sender); };
    SpeedButton3->OnClick = [this](ui::TComponent* sender) { SpeedButton3Click(sender); };
    desenha();
}

void TF_ImpressaoEtiquetasMensagem::FormShow(ui::TComponent*) {
    PlayerErro.Play();
}

void TF_ImpressaoEtiquetasMensagem::FormKeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key != ui::VK_ESCAPE) return;
    // Zeroed so that the key counts as handled and goes no further.
    key = 0;
    SpeedButton3->click();
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click(ui::TComponent*) {
    // "&Sim" and "&OK" both close with mrOk, so a caller that must tell them apart reads
    // resultado: 6 here, 1 there.
    resultado = 6;
    setModalResult(ui::mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click(ui::TComponent*) {
    resultado = 1;
    setModalResult(ui::mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click(ui::TComponent*) {
    resultado = 7;
    setModalResult(ui::mrCancel);
}

} // namespace exportorders
