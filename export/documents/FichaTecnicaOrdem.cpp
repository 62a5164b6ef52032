// The technical sheet as the order windows drive it.
#include "export/documents/FichaTecnicaOrdem.h"

#include "export/technical_sheet/U_RFichaTecnica.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/ui/ComponentRef.h"

namespace exportorders {

// Runs the technical sheet window without showing its form to the user for input: it fills the
// product, calls the lookup, sets the layout and presses preview or print through the window's own
// handlers. Key 1 is emptied first, so that only what preencheChaves adds is in it when the sheet
// runs.
void ExecutaFichaTecnicaExportacao(const rtl::Variant& codigo, bool visualiza,
                                   const std::function<void()>& preencheChaves) {
    frame::LimpaClausulaIn(1);
    // Held by the library's application only while this runs.
    ui::ComponentRef<exportsettings::TF_RFichaTecnica> ficha(
        ui::createForm<exportsettings::TF_RFichaTecnica>(frame::Application()));
    // Declared after ficha, so it is destroyed first, while the reference is still valid. The test
    // covers a window that is already gone.
    struct Libera {
        ui::ComponentRef<exportsettings::TF_RFichaTecnica>& janela;
        ~Libera() {
            if (janela) ui::freeComponent(janela.get());
        }
    } libera{ficha};
    ficha->edtProduto->setValue(codigo.isNull() || codigo.isEmpty() ? 0 : codigo.asDouble());
    // The exit handler is called by hand, because no focus change occurs to trigger the lookup.
    ficha->edtProdutoExit(ficha->edtProduto);
    if (preencheChaves) preencheChaves();
    ficha->ckbLayoutComercial->setChecked(false);
    ficha->ckbLayoutExportacao->setChecked(true);
    ficha->B_VisualizaClick(visualiza ? ficha->B_Visualiza : ficha->B_Imprime);
}

} // namespace exportorders
