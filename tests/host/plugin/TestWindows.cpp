// Exports of the test build of Orvalis for the host's tests: a window run by the window runner, the
// binding's state shown in a box (never a parameter's value), and the two clocks fixed apart.
#include "forms/base/C_Form5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/ExibeFormulario.h"
#include "platform/data/Query.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <memory>

namespace {

class TF_Teste : public ui::Derive<"TF_Teste", forms::TF_Single_Form5> {
public:
    ui::TEdit* Edit1 = ui::create<ui::TEdit>(*this, this, "Edit1");
    ui::TSpeedButton* B_Erro = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Erro");
    TF_Teste() {
        setName("F_Teste");
        setCaption("Teste");
        B_Erro->setCaption("&Erro");
        B_Erro->OnClick = [](ui::TComponent*) {
            throw rtl::DatabaseError("ORA-00001: unique constraint (NOVRA_FIS.PK_EMPRESA) violated", 1);
        };
    }
};

TF_Teste* F_Teste = nullptr;
std::unique_ptr<rtl::FixedClock> relogio;

} // namespace

extern "C" {

void Ex_F_Teste(void*, bool modal) {
    frame::Application().createForm(F_Teste);
    frame::ExibeFormulario(F_Teste, modal);
}

// The local clock fixed at 17/05/2024 12:00 and the server's `milesimos` thousandths of a day ahead.
void Ex_Teste_Relogio(void*, std::intptr_t milesimos) {
    const rtl::TDateTime local = rtl::encodeDateTime(2024, 5, 17, 12, 0, 0);
    relogio.reset(); // fixed clocks nest: the previous one ends first
    relogio = std::make_unique<rtl::FixedClock>(local);
    frame::Database1().connection().server().setFixedTime(local + static_cast<double>(milesimos) / 1000);
}

void Ex_Teste_Estado(void*, bool) {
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
