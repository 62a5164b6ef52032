// The order item window: one item of the order window's item dataset with its unit, quantity and
// prices and the export specification production needs (packaging, label texts and layouts, the label
// file, the print image, the technical sheet, dates), filled from the product's export template for a
// new item.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheProduto
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheProduto", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its item dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheProduto(TF_OrdemVendaExportacaoDetalhe& ordem);

    TF_OrdemVendaExportacaoDetalhe& ordem;

    // Run by the order window after an item is posted and written: stores the label file a template
    // supplied, into the item that received the template only.
    void aposGravarItem();
};

} // namespace exportorders
