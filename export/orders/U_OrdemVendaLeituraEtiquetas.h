// The label reading window: moves boxes and pallets of the origin export order to the destination order
// one label at a time, as their bar codes come from the serial reader or are typed by hand; every
// problem shows in the message window.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/ui/Graphics.h"

#include <functional>
#include <string>

namespace exportorders {

class TF_OrdemVendaLeituraEtiquetas
    : public ui::Derive<"TF_OrdemVendaLeituraEtiquetas", forms::TF_DetailGrid5> {
public:
    TF_OrdemVendaLeituraEtiquetas();

    // Set by the caller before the window shows.
    double OrdemVendaOrigem = 0;
    double OrdemVendaDestino = 0;
    ui::TLabel* lblProduto = ui::create<ui::TLabel>(*this, this, "lblProduto");
    // The product code typed in the transfer window, read for every label.
    std::function<std::string()> codigoProdutoTransferencia;
};

} // namespace exportorders
