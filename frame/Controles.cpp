// Enabling the editing controls of a container; focusing a control behind tab sheets.
#include "frame/Controles.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace frame {

namespace {

// Kinds enabled or disabled as a whole (each with the kinds derived from it).
constexpr std::array<std::string_view, 12> kEnabledKinds = {
    "TButton",       "TSpeedButton",      "TCustomRadioGroup", "TCheckBox",
    "TDBCheckBox",   "TcxRadioGroup",     "TcxDBRadioGroup",   "TcxDateEdit",
    "TcxDBDateEdit", "TDBLookupComboBox", "TcxGrid",           "TcxDBSpinEdit"};

void habilita(ui::TControl& controle, bool habilita) {
    if (controle.inheritsFrom("TEdit") || controle.inheritsFrom("TDBEdit")) {
        if (auto* edit = dynamic_cast<ui::TCustomEdit*>(&controle)) edit->setReadOnly(!habilita);
    } else if (controle.inheritsFrom("TCustomEdit")) {
        controle.setEnabled(habilita);
    } else if (std::any_of(kEnabledKinds.begin(), kEnabledKinds.end(),
                           [&](std::string_view kind) { return controle.inheritsFrom(kind); })) {
        controle.setEnabled(habilita);
    }
}

} // namespace

void HabilitaControles(ui::TWinControl& container, bool habilitaControles) {
    const std::vector<ui::TControl*> filhos = container.controls();
    for (ui::TControl* filho : filhos) {
        if (auto* interno = dynamic_cast<ui::TWinControl*>(filho);
            interno != nullptr && interno->controlCount() > 0)
            HabilitaControles(*interno, habilitaControles);
        habilita(*filho, habilitaControles);
    }
}

void FocaControle(ui::TWinControl& controle) {
    std::vector<ui::TWinControl*> cadeia;
    for (ui::TWinControl* c = &controle; c != nullptr && dynamic_cast<ui::TCustomForm*>(c) == nullptr;
         c = c->parent())
        cadeia.push_back(c);
    for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
        if (auto* folha = dynamic_cast<ui::TTabSheet*>(*it);
            folha != nullptr && folha->pageControl() != nullptr)
            folha->pageControl()->setActivePage(folha);
        if ((*it)->canFocus()) (*it)->setFocus();
    }
}

} // namespace frame
