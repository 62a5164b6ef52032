// The current company's logo on the reports' image items.
#include "forms/base/LogotipoRelatorio.h"

#include "frame/RotinasBanco.h"

#include <memory>
#include <utility>

namespace forms {

report::PictureRef LogotipoRelatorio() {
    std::unique_ptr<ui::TPicture> imagem = frame::LogotipoEmpresa();
    return imagem ? report::makePicture(std::move(imagem->data)) : nullptr;
}

void CarregaLogotipoUmaVez(report::Item& logo) {
    if (!logo.visible || logo.tag != 0) return;
    logo.tag = 1;
    try {
        logo.picture = LogotipoRelatorio();
    } catch (...) {
        // No logo: the band prints without one.
        logo.picture = nullptr;
    }
}

} // namespace forms
