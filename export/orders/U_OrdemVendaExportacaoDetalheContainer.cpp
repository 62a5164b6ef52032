// The container window: creation, the opening and the rules of its header and tabs.
#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "platform/ui/Application.h"

namespace exportorders {

// Builds the container window on top of the order window it is given. The constructor attaches the
// tabs and the item grid, creates the item window, and only then runs `ligaItens` and
// `ligaJanela`, so both can count on those being there. The pointer below is shared by the
// namespace and is reset when the window it refers to is destroyed.
TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer = nullptr;

TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(
    TF_OrdemVendaExportacaoDetalhe& ordem_)
    : ordem(ordem_) {
    setName("F_OrdemVendaExportacaoDetalheContainer");
    setCaption("Detalhes Container");
    for (Aba* aba :
         {tabProdutos, tabCertificados, tabExportacaoIndireta, tabShipingMarks, tabObservacaoExpedicao})
        aba->setPageControl(PageControl1);
    cxGridProduto->createLevel()->setGridView(DTVProduto);
    DTVProduto->dataController().setDataSource(DS_ContainerProduto.get());
    F_OrdemVendaExportacaoDetalheContainerProduto =
        ui::createForm<TF_OrdemVendaExportacaoDetalheContainerProduto>(*this, *this);
    // The member has the same name as the namespace pointer and hides it here, so the qualified
    // name is needed to set both.
    exportorders::F_OrdemVendaExportacaoDetalheContainerProduto =
        F_OrdemVendaExportacaoDetalheContainerProduto;
    ligaItens();
    ligaJanela();
}

TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer() {
    if (exportorders::F_OrdemVendaExportacaoDetalheContainer == this)
        exportorders::F_OrdemVendaExportacaoDetalheContainer = nullptr;
}

void TF_OrdemVendaExportacaoDetalheContainer::ligaJanela() {}

} // namespace exportorders
