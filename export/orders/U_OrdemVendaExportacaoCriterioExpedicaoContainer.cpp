// The shipping criteria window: creation, opening, the criteria's checks and writes, and closing.
#include "export/orders/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"

#include "export/orders/U_OrdemVendaExportacaoDetalheContainerProduto.h"

namespace exportorders {

// The constructor does not set this pointer; the destructor clears it.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer* F_OrdemVendaExportacaoCriterioExpedicaoContainer = nullptr;

// The item window is kept by reference, so it must outlive this window.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    TF_OrdemVendaExportacaoDetalheContainerProduto& item_)
    : item(item_) {
    setName("F_OrdemVendaExportacaoCriterioExpedicaoContainer");
    setCaption("Critério Expedição Container");
}

TF_OrdemVendaExportacaoCriterioExpedicaoContainer::~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() {
    // An instance clears the pointer only when it is the one named there, so destroying another
    // instance leaves it alone.
    if (F_OrdemVendaExportacaoCriterioExpedicaoContainer == this)
        F_OrdemVendaExportacaoCriterioExpedicaoContainer = nullptr;
}

} // namespace exportorders
