// The base of the small report windows.
#include "forms/base/C_Print_Form5.h"

#include "forms/base/EnterRules.h"
#include "forms/base/U_Preview.h"
#include "frame/DataModule_Library.h"
#include "platform/report/Devices.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"

#include <tuple>

namespace forms {

namespace {

void botao(ui::TSpeedButton& botao, const char* caption, const char* hint, bool visivel = true) {
    botao.setCaption(caption);
    botao.setHint(hint);
    botao.setShowHint(true);
    botao.setVisible(visivel);
}

void traducoesC_Print_Form5(lang::StringTable& t) {
    using lang::Property;
    t.set("F_Print_Form5", Property::Caption, {"Relatorio", "Reporte", "Report"});
    const std::tuple<const char*, lang::Texts, lang::Texts> botoes[] = {
        {"B_Visualiza",
         {"&Visualiza", "&Ver", "&View"},
         {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"}},
        {"B_Imprime",
         {"&Imprime", "&Imprime", "&Print"},
         {"Imprimir o relatório", "Imprimir el informe", "Print the report"}},
        {"B_Envia", {"&Envia", "&Envia", "&Send"}, {"Enviar E-mail", "Enviar correo", "Send E-mail"}},
        {"B_Sair",
         {"&Sair", "&Salir", "E&xit"},
         {"Fechar a janela", "Cierre la ventana", "Close the window"}},
    };
    for (const auto& [nome, caption, dica] : botoes) {
        t.set(nome, Property::Caption, caption);
        t.set(nome, Property::Hint, dica);
    }
    // Box titles and buttons: English words, Spanish ones in the Spanish column.
    t.setTitle(lang::DialogTitle::Warning, {"Warning", "Advertencia", "Warning"});
    t.setTitle(lang::DialogTitle::Error, {"Error", "Error", "Error"});
    t.setTitle(lang::DialogTitle::Information, {"Information", "Información", "Information"});
    t.setTitle(lang::DialogTitle::Confirmation, {"Confirm", "Confirmar", "Confirm"});
    t.setButton(lang::DialogButton::Yes, {"&Yes", "&Sí", "&Yes"});
    t.setButton(lang::DialogButton::No, {"&No", "&No", "&No"});
    t.setButton(lang::DialogButton::OK, {"OK", "OK", "OK"});
    t.setButton(lang::DialogButton::Cancel, {"Cancel", "Cancelar", "Cancel"});
    t.setButton(lang::DialogButton::Abort, {"&Abort", "&Abortar", "&Abort"});
    t.setButton(lang::DialogButton::Retry, {"&Retry", "&Reintente", "&Retry"});
}

// Resets the running flag when the handler ends, also when it raises.
class Ocupado {
public:
    explicit Ocupado(bool& flag) : flag_(flag) { flag_ = true; }
    ~Ocupado() { flag_ = false; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& flag_;
};

} // namespace

TF_Print_Form5::TF_Print_Form5() {
    setName("F_Print_Form5");
    setCaption("Relatorio");
    setBorderStyle(ui::TBorderStyle::bsSingle);
    setPosition(ui::TPosition::poScreenCenter);
    setKeyPreview(true);
    botao(*B_Visualiza, "&Visualiza", "Exibir o relatório em vídeo");
    botao(*B_Imprime, "&Imprime", "Imprimir o relatório");
    botao(*B_Exportar, "E&xportar", "Exportar", false);
    botao(*B_Envia, "&Envia", "Enviar E-mail", false);
    botao(*B_Sair, "&Sair", "Fechar a janela");
    traducoesC_Print_Form5(siLang_F_Print_Form5->table());
    if (frame::DataModule_Library != nullptr)
        siLang_F_Print_Form5->follow(frame::DataModule_Library->siLangDispatcher_Main());
    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    B_Visualiza->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    B_Imprime->OnClick = [this](ui::TComponent* sender) { B_ImprimeClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
}

void TF_Print_Form5::FormCreate(ui::TComponent*) {
    requireApplication().processMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::TComponent* sender) { ExecutaVisualizaFilho(sender); };
    B_Imprime->OnClick = [this](ui::TComponent* sender) { ExecutaImprimeFilho(sender); };
    BotaoClicado = false;
}

void TF_Print_Form5::FormKeyPress(ui::TComponent*, char32_t& key) {
    ApplyEnterRule(EnterRule::SingleWindow, *this, key);
}

void TF_Print_Form5::B_SairClick(ui::TComponent*) {
    close();
}

void TF_Print_Form5::ExecutaVisualizaFilho(ui::TComponent* sender) {
    executa(EventoVisualizaFilho, sender);
}

void TF_Print_Form5::ExecutaImprimeFilho(ui::TComponent* sender) {
    executa(EventoImprimeFilho, sender);
}

void TF_Print_Form5::executa(const ui::TNotifyEvent& evento, ui::TComponent* sender) {
    setActiveControl(nullptr);
    if (BotaoClicado) rtl::abort();
    Ocupado ocupado(BotaoClicado);
    if (evento) evento(sender);
}

void TF_Print_Form5::ProduzRelatorio(report::Report& relatorio, ui::TComponent* sender) {
    if (sender == B_Visualiza) {
        relatorio.deviceType = report::DeviceType::screen;
        F_Preview = ui::createForm<TF_Preview>(*this);
        struct Libera {
            ~Libera() {
                ui::freeComponent(F_Preview);
                F_Preview = nullptr;
            }
        } libera;
        F_Preview->Execute(relatorio);
    } else if (sender == B_Imprime) {
        relatorio.deviceType = report::DeviceType::printer;
        const report::PrintOutcome resultado = report::print(relatorio);
        // Never a silent loss: the user learns where the pages went.
        requireApplication().messageDlg(resultado.message, ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
    }
}

} // namespace forms
