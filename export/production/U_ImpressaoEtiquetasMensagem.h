// The large borderless message window of the label windows: a one-line message in its panel or a
// longer one in its label, the answers "&Sim", "&OK" and "&Não", and the error sound on every showing.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

#include <string>

namespace exportorders {

// Where the error sound's file is set: this preference value under the order windows' preference key;
// the default when it is missing, empty or cannot be read.
inline constexpr const char* kChavePreferenciaSomErro =
    "\\Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao";
inline constexpr const char* kValorPreferenciaSomErro = "ArquivoSomErro";
inline constexpr const char* kArquivoSomErroPadrao = "C:\\Work\\Erro.wav";

// The sound player of the window: plays its file when it exists, else the system's beep; never raises.
struct TPlayerErro {
    std::string FileName;
    void Play() const;
};

class TF_ImpressaoEtiquetasMensagem : public ui::Derive<"TF_ImpressaoEtiquetasMensagem", ui::TForm> {
public:
    TF_ImpressaoEtiquetasMensagem();
    // Each control's place, the labels and the tab order.
    void desenha();

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }

public:
    ui::TPanel* Panel1 = cria<ui::TPanel>(this, "Panel1");
    ui::TLabel* Label1 = cria<ui::TLabel>(Panel1, "Label1");
    ui::TSpeedButton* SpeedButton2 = cria<ui::TSpeedButton>(this, "SpeedButton2");
    ui::TSpeedButton* SpeedButton1 = cria<ui::TSpeedButton>(this, "SpeedButton1");
    ui::TSpeedButton* SpeedButton3 = cria<ui::TSpeedButton>(this, "SpeedButton3");
    TPlayerErro PlayerErro;

    // 6 after "&Sim", 7 after "&Não", 1 after "&OK".
    int resultado = 0;
    bool montagem_pallet = false;

    void FormShow(ui::TComponent* sender);
    // Esc answers "&Não".
    void FormKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void SpeedButton2Click(ui::TComponent* sender);
    void SpeedButton1Click(ui::TComponent* sender);
    void SpeedButton3Click(ui::TComponent* sender);
};

} // namespace exportorders
