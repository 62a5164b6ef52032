// Exports of the test build of Orvalis for the host's tests: a window run by the window runner (with
// tabs, a grid of eight rows, controls a person cannot reach, and a button that ends a modal run with
// mrOk), the binding's state shown in a box (never a parameter's value), and the two clocks fixed apart.
#include "forms/base/C_Form5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/ExibeFormulario.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"

#include <cstdint>
#include <memory>

namespace {

class TF_Teste : public ui::Derive<"TF_Teste", forms::TF_Single_Form5> {
public:
    ui::TEdit* Edit1 = ui::create<ui::TEdit>(*this, this, "Edit1");
    ui::TSpeedButton* B_Erro = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Erro");
    ui::TButton* B_Ok = ui::create<ui::TButton>(*this, this, "B_Ok");
    ui::TButton* B_Bloqueado = ui::create<ui::TButton>(*this, this, "B_Bloqueado");
    ui::TEdit* EdtOculto = ui::create<ui::TEdit>(*this, this, "EdtOculto");
    ui::TPageControl* Paginas = ui::create<ui::TPageControl>(*this, this, "Paginas");
    ui::TTabSheet* TabGeral = ui::create<ui::TTabSheet>(*this, Paginas, "TabGeral");
    ui::TTabSheet* TabItens = ui::create<ui::TTabSheet>(*this, Paginas, "TabItens");
    ui::TEdit* EdtItem = ui::create<ui::TEdit>(*this, TabItens, "EdtItem");
    std::unique_ptr<data::TQuery> Q_Linhas = std::make_unique<data::TQuery>("Q_Linhas");
    std::unique_ptr<data::TDataSource> DS_Linhas = std::make_unique<data::TDataSource>(*Q_Linhas);
    ui::TDBGrid* Grade = ui::create<ui::TDBGrid>(*this, TabGeral, "Grade");
    TF_Teste() {
        setName("F_Teste");
        setCaption("Teste");
        B_Erro->setCaption("&Erro");
        B_Erro->OnClick = [](ui::TComponent*) {
            throw rtl::DatabaseError("ORA-00001: unique constraint (NOVRA_FIS.PK_EMPRESA) violated", 1);
        };
        B_Ok->setCaption("OK");
        B_Ok->setModalResult(ui::mrOk);
        B_Bloqueado->setCaption("Bloqueado");
        B_Bloqueado->setEnabled(false);
        B_Bloqueado->OnClick = [this](ui::TComponent*) { setCaption("clicado"); };
        EdtOculto->setVisible(false);
        TabGeral->setPageControl(Paginas);
        TabGeral->setCaption("Geral");
        TabItens->setPageControl(Paginas);
        TabItens->setCaption("Itens");
        // The tab's own event: what a click on the tab runs, and code setting the page does not.
        Paginas->OnChange = [this](ui::TComponent*) {
            EdtItem->setText("aba " + Paginas->activePage()->caption());
        };
        Grade->setDataSource(DS_Linhas.get());
        Q_Linhas->setDatabase(&frame::Database1());
        std::string linhas;
        for (int n = 1; n <= 8; ++n)
            linhas += (n > 1 ? " UNION ALL " : "") + std::string("SELECT ") + std::to_string(n) +
                      " N, 'linha " + std::to_string(n) + "' TEXTO FROM DUAL";
        Q_Linhas->SQL().Add(linhas + " ORDER BY 1");
        Q_Linhas->Open();
    }
};

TF_Teste* F_Teste = nullptr;
std::unique_ptr<rtl::FixedClock> relogio;

} // namespace

extern "C" {

void Ex_F_Teste(void*, bool modal) {
    frame::LibraryEntry entrada;
    frame::Application().createForm(F_Teste);
    frame::ExibeFormulario(F_Teste, modal);
}

// The local clock fixed at 17/05/2024 12:00 and the server's `milesimos` thousandths of a day ahead.
void Ex_Teste_Relogio(void*, std::intptr_t milesimos) {
    frame::LibraryEntry entrada;
    const rtl::TDateTime local = rtl::encodeDateTime(2024, 5, 17, 12, 0, 0);
    relogio.reset(); // fixed clocks nest: the previous one ends first
    relogio = std::make_unique<rtl::FixedClock>(local);
    frame::Database1().connection().server().setFixedTime(local + static_cast<double>(milesimos) / 1000);
}

void Ex_Teste_Estado(void*, bool) {
    frame::LibraryEntry entrada;
    data::TDatabase& database = frame::Database1();
    std::string nomes;
    for (int i = 0; i < database.Params().Count(); ++i)
        nomes += (i ? ", " : "") + database.Params().Names(i);
    data::TQuery sessao;
    sessao.setDatabase(&database);
    sessao.SQL().Add("select count(*) linhas from novra.novra_session");
    sessao.Open();
    frame::Application().messageBox(
        "idioma " + std::to_string(frame::DataModule_Library->siLangDispatcher_Main().activeLanguage()) +
            "; parâmetros: " + nomes + "; linhas de sessão: " + sessao.Fields()[0].AsString(),
        "Estado", ui::MB_OK | ui::MB_ICONINFORMATION);
}
}
