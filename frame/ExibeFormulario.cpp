// The window runner.
#include "frame/ExibeFormulario.h"

#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/ComponentRef.h"

namespace frame {

namespace {

// Frees the window when the modal call ends, unless it is gone already.
class FreeAtEnd {
public:
    explicit FreeAtEnd(ui::TCustomForm* form) : form_(form) {}
    ~FreeAtEnd() {
        if (form_) ui::freeComponent(form_.get());
    }
    FreeAtEnd(const FreeAtEnd&) = delete;
    FreeAtEnd& operator=(const FreeAtEnd&) = delete;

private:
    ui::ComponentRef<ui::TCustomForm> form_;
};

} // namespace

void ExibeFormulario(ui::TCustomForm* formulario, bool modal) {
    const rtl::TDateTime servidor = DataHoraServidor();
    const rtl::TDateTime local = rtl::Now();
    if (!modal) {
        formulario->show();
        return;
    }
    FreeAtEnd liberacao(formulario);
    if (servidor - 0.125 > local || servidor + 0.125 < local)
        Application().messageDlg("Data/hora do servidor é muito diferente do computador local.",
                                 ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    else
        formulario->showModal();
}

} // namespace frame
