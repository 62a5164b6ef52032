// The shipping criteria window of a container item: the periods in which a quantity of the item may be
// shipped, the item's three shipping switches, and the copying of a criterion to the container's other
// products.
#pragma once

#include "forms/base/C_Form5.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheContainerProduto;

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer
    : public ui::Derive<"TF_OrdemVendaExportacaoCriterioExpedicaoContainer", forms::TF_Single_Form5> {
public:
    // Made by the item window (its owner) for one showing on the container window's current item.
    explicit TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
        TF_OrdemVendaExportacaoDetalheContainerProduto& item);
    ~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() override;

    TF_OrdemVendaExportacaoDetalheContainerProduto& item;
};

extern TF_OrdemVendaExportacaoCriterioExpedicaoContainer* F_OrdemVendaExportacaoCriterioExpedicaoContainer;

} // namespace exportorders
