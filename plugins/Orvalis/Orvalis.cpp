// The library Orvalis, the export module: its start-up at load, and the exports of its frame.
#include "export/parameters/U_ParametroExportacao.h"
#include "export/parameters/U_ParametroExportacaoDetalhe.h"
#include "forms/base/U_Erro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/Application.h"
#include "frame/Binding.h"
#include "frame/DataModule_Library.h"
#include "frame/ExibeFormulario.h"
#include "frame/Exports.h"
#include "mail/VentrelBinding.h"
#include "platform/rtl/FormatSettings.h"

#include <iostream>

namespace {

// The objects of the start-up, owned by the application object in this order: the search windows
// (F_PesquisaGlobal5, F_PesquisaGlobalXE), F_Erro, DataModule_Library; then the mail library is bound.
// No database work happens here.
void InicializaBiblioteca() {
    frame::LibraryEntry entrada;
    ui::TApplication& application = frame::CreateLibraryApplication("Orvalis");
    application.createForm(forms::F_PesquisaGlobal5);
    application.createForm(forms::F_PesquisaGlobalXE);
    application.createForm(forms::F_Erro);
    frame::CreateDataModule(application, frame::DataModule_Library);
    rtl::formatSettings().ShortDateFormat = "dd/mm/yyyy";
    // The mail library beside this one; without it the plug-in still starts and only a send fails.
    mail::BindVentrel();
}

// Runs as the library is loaded; nothing may escape into the loader.
[[gnu::constructor]] void carrega() {
    try {
        InicializaBiblioteca();
    } catch (const std::exception& error) {
        std::cerr << "libOrvalis: start-up failed: " << error.what() << '\n';
    }
}

} // namespace

void DBSync(void*, void* bancoHost, void*) {
    frame::LibraryEntry entrada;
    frame::DBSync(frame::Application(), *frame::DataModule_Library, static_cast<db::Connection*>(bancoHost),
                  forms::TraduzErro);
}

void LibExit() {
    frame::LibraryEntry entrada;
    frame::FreeGlobal(forms::F_PesquisaGlobal5);
    frame::FreeGlobal(forms::F_PesquisaGlobalXE);
    frame::FreeGlobal(forms::F_Erro);
    frame::FreeGlobal(frame::DataModule_Library);
}

extern "C" {
// The export parameter list window, modal (freed when it closes) or modeless; the first argument is not
// used.
void Ex_F_ParametroExportacao(void*, bool modal);
}

void Ex_F_ParametroExportacao(void*, bool modal) {
    frame::LibraryEntry entrada;
    // The list's record window is the parameter detail window.
    exportsettings::InstalaParametroExportacaoDetalhe();
    frame::Application().createForm(exportsettings::F_ParametroExportacao);
    frame::ExibeFormulario(exportsettings::F_ParametroExportacao, modal);
}

ui::TApplication* LibApplication() {
    return frame::ApplicationOrNull();
}
