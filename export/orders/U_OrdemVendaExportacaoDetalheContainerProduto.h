// The container item window: one item of the container window's item dataset with its producing
// company, product, planned quantity, sale, FOB and freight values, transfer discount, stuffed units and
// weight, place of shipment and the product's description for the client; its button opens the item's
// shipping criteria.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBEdits.h"

#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheContainer;

class TF_OrdemVendaExportacaoDetalheContainerProduto
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheContainerProduto", forms::TF_DetailGrid5> {
public:
    // The container window owns this window and outlives it; its item dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheContainerProduto(
        TF_OrdemVendaExportacaoDetalheContainer& container);
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

    TF_OrdemVendaExportacaoDetalheContainer& container;

    // Set by the container window before each opening: the container has a shipping order (the item's
    // main fields are then locked), and the company's trade-integration parameter (1 keeps the criteria
    // button enabled).
    bool containerLiberadoExpedicao = false;
    double Parametro_OSGT = 0;

    // The client's description of the product; the container window disables it under the trade
    // integration when containers may not be edited.
    ui::TDBEdit* edtDescricaoCliente = ui::create<ui::TDBEdit>(*this, this, "edtDescricaoCliente");

    // True when order `idOV` has an item of product `codProduto` whose column `campo` equals `valor`.
    // `campo` is "valor_unitario" or "valor_unitario_fob" (anything else is refused); every value is
    // bound.
    bool verificaValorCampoOVItem(const rtl::Variant& idOV, const rtl::Variant& codProduto,
                                  const std::string& campo, const rtl::Variant& valor);
    void habilitaCampos();
    void desabilitarCampos();
};

extern TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto;

} // namespace exportorders
