// The library Orvalis_2, the dispatcher report: its start-up at load, and the exports of its frame.
#include "forms/base/U_Erro.h"
#include "forms/base/U_PesquisaGlobal.h"
#include "forms/base/U_PesquisaGlobal2.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/Binding.h"
#include "frame/DataModule_Library.h"
#include "frame/ExibeFormulario.h"
#include "frame/Exports.h"
#include "platform/rtl/FormatSettings.h"
#include "reports/dispatcher/C_PesquisaGlobal5Report.h"
#include "reports/dispatcher/U_RDavroSif.h"

#include <iostream>

namespace {

// The objects of the start-up, owned by the application object in this order: F_PesquisaGlobal,
// F_PesquisaGlobal2, the report's search windows (F_PesquisaGlobal5, F_PesquisaGlobal5Report), F_Erro,
// DataModule_Library. No database work happens here.
void InicializaBiblioteca() {
    frame::LibraryEntry entrada;
    ui::TApplication& application = frame::CreateLibraryApplication("Orvalis_2");
    application.createForm(forms::F_PesquisaGlobal);
    application.createForm(forms::F_PesquisaGlobal2);
    application.createForm(forms::F_PesquisaGlobal5);
    application.createForm(dispatcher::F_PesquisaGlobal5Report);
    application.createForm(forms::F_Erro);
    frame::CreateDataModule(application, frame::DataModule_Library);
    rtl::formatSettings().ShortDateFormat = "dd/mm/yyyy";
}

// Runs as the library is loaded; nothing may escape into the loader.
[[gnu::constructor]] void carrega() {
    try {
        InicializaBiblioteca();
    } catch (const std::exception& error) {
        std::cerr << "libOrvalis_2: start-up failed: " << error.what() << '\n';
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
    frame::FreeGlobal(forms::F_PesquisaGlobal);
    frame::FreeGlobal(forms::F_PesquisaGlobal2);
    frame::FreeGlobal(forms::F_PesquisaGlobal5);
    frame::FreeGlobal(dispatcher::F_PesquisaGlobal5Report);
    frame::FreeGlobal(forms::F_Erro);
    frame::FreeGlobal(frame::DataModule_Library);
}

extern "C" {
// The dispatcher report window, modal (freed when it closes) or modeless; the first argument is not used.
void Ex_F_RDavroSif(void*, bool modal);
}

void Ex_F_RDavroSif(void*, bool modal) {
    frame::LibraryEntry entrada;
    frame::Application().createForm(dispatcher::F_RDavroSif);
    frame::ExibeFormulario(dispatcher::F_RDavroSif, modal);
}

ui::TApplication* LibApplication() {
    return frame::ApplicationOrNull();
}
