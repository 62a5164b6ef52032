// The base of the small report windows: "&Visualiza" and "&Imprime" above the derived window's own
// filter controls. The derived window binds its report handler to the buttons before creation ends;
// the base then wraps them so that a second press while a report is being built is dropped.
#pragma once

#include "forms/base/C_Global_Form5.h"
#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Translator.h"

namespace forms {

class TF_Print_Form5 : public ui::Derive<"TF_Print_Form5", TF_Global_Form5> {
public:
    TF_Print_Form5();

    ui::TSpeedButton* B_Visualiza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Visualiza");
    ui::TSpeedButton* B_Imprime = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Imprime");
    ui::TSpeedButton* B_Exportar = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Exportar");
    ui::TSpeedButton* B_Envia = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Envia");
    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    // The window's texts in Portuguese, Spanish and English; follows the library's language.
    ui::TTranslator* siLang_F_Print_Form5 = ui::create<ui::TTranslator>(*this, "siLang_F_Print_Form5");

    // The handlers the derived window bound to the two buttons, run by the guard.
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
    // True only while a stored handler runs.
    bool BotaoClicado = false;

    // Lets pending messages run, then wraps the two buttons' handlers in the guard.
    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent*) {}
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void B_VisualizaClick(ui::TComponent*) {}
    void B_ImprimeClick(ui::TComponent*) {}
    void B_SairClick(ui::TComponent* sender);
    void ExecutaVisualizaFilho(ui::TComponent* sender);
    void ExecutaImprimeFilho(ui::TComponent* sender);

    // The report produced by the pressed button: B_Visualiza previews it in a TF_Preview owned by this
    // window (held in F_Preview while it shows, released afterwards, also on an error); B_Imprime prints
    // it and tells where the pages went. Any other sender does nothing.
    void ProduzRelatorio(report::Report& relatorio, ui::TComponent* sender);

private:
    // The active control lets its value go; a second press while one runs is a silent abort.
    void executa(const ui::TNotifyEvent& evento, ui::TComponent* sender);
};

} // namespace forms
