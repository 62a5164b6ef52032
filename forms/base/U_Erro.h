// The error window: the handler of every uncaught error of the library's windows. It has the database
// turn the technical message into the user's text and shows it, keeping the technical text to copy;
// an error of the online accounting ("CTB_ONLINE") lists the accounting inconsistencies instead.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"

#include <exception>
#include <string>

namespace forms {

class TF_Erro : public ui::Derive<"TF_Erro", ui::TForm> {
public:
    TF_Erro();

    ui::TImage* Image1 = ui::create<ui::TImage>(*this, this, "Image1"); // the background
    ui::TImage* Image2 = ui::create<ui::TImage>(*this, this, "Image2"); // the icon
    ui::TMemo* Memo1 = ui::create<ui::TMemo>(*this, this, "Memo1");
    ui::TSpeedButton* SpeedButton1 = ui::create<ui::TSpeedButton>(*this, this, "SpeedButton1");
    ui::TPopupMenu* PopupMenu1 = ui::create<ui::TPopupMenu>(*this, "PopupMenu1");
    ui::TMenuItem* CopiarInformacoesTecnicas1 = ui::addMenuItem(
        *this, PopupMenu1->items(), "CopiarInformacoesTecnicas1", "Copiar informações técnicas");
    ui::TMenuItem* Fechar1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Fechar1", "Fechar", ui::shortCut(ui::VK_RETURN));

    // The technical message of the error last shown.
    std::string sMensagemTecnica;

    // The handler of uncaught errors; returns once the user has closed what it showed. Catches
    // nothing: an error of its own statements reaches whoever raised the error it handles.
    void Translate(ui::TComponent* sender, const std::exception& error);

    void SpeedButton1Click(ui::TComponent* sender);
    void Fechar1Click(ui::TComponent* sender);
    // The shown and the technical texts onto the clipboard, with their headings.
    void CopiarInformacoesTecnicas1Click(ui::TComponent* sender);

private:
    void mostraMensagem(const std::string& mensagem);
    void listaInconsistencias();
};

// The library's error window (made by the start-up, emptied by the shutdown).
extern TF_Erro* F_Erro;

// The handler DBSync installs: F_Erro's Translate, or the framework's default error box once the
// shutdown has freed F_Erro (a window left open modeless may still fail).
void TraduzErro(ui::TComponent* sender, const std::exception& error);

} // namespace forms
