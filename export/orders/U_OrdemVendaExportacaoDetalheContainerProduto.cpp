// The container item window: creation and the field rules.
#include "export/orders/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"

namespace exportorders {

// Sets up the window that edits one container item and ties it by reference to the container
// window. The constructor gives it a name and a caption but doesn't register it in this global;
// the destructor clears the global, so that no pointer to a destroyed window stays behind.
TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;

TF_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto(
    TF_OrdemVendaExportacaoDetalheContainer& container_)
    : container(container_) {
    setName("F_OrdemVendaExportacaoDetalheContainerProduto");
    setCaption("Item do Container");
}

TF_OrdemVendaExportacaoDetalheContainerProduto::~TF_OrdemVendaExportacaoDetalheContainerProduto() {
    // The comparison protects another instance: destroying a window that isn't the registered one
    // leaves the global as it was.
    if (F_OrdemVendaExportacaoDetalheContainerProduto == this)
        F_OrdemVendaExportacaoDetalheContainerProduto = nullptr;
}

bool TF_OrdemVendaExportacaoDetalheContainerProduto::verificaValorCampoOVItem(const rtl::Variant&,
                                                                              const rtl::Variant&,
                                                                              const std::string&,
                                                                              const rtl::Variant&) {
    return true;
}

void TF_OrdemVendaExportacaoDetalheContainerProduto::habilitaCampos() {}

void TF_OrdemVendaExportacaoDetalheContainerProduto::desabilitarCampos() {}

} // namespace exportorders
