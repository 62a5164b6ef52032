// The target invoice of a container's move or copy: the search over the open order's invoices and the
// resolution of the typed number to an invoice key of that order only.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/Edit.h"

#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TInvoiceDestinoContainer {
public:
    explicit TInvoiceDestinoContainer(TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {}

    // Forgets the invoice the last search chose.
    void limpa();
    // The search window on the open order's invoices; the chosen invoice's number is written as text
    // into `edit` and its key remembered. A cancelled search changes nothing.
    void pesquisa(ui::TEdit& edit);
    // The key of the open order's invoice that `numero` names: the one the search chose while the text
    // still is its number, else the only invoice of the order with that number. Null for a number of
    // no invoice of the order, or of several.
    rtl::Variant resolve(const std::string& numero) const;
    // The dialogs' first step: the key `numero` resolves to; without one, "Invoice inválida !" and
    // the silent abort. Also aborts (silently) when the order window has no current container.
    rtl::Variant destinoOuRecusa(const std::string& numero) const;

private:
    rtl::Variant ordemAberta() const;

    TF_OrdemVendaExportacaoDetalhe& ordem_;
    std::string numeroEscolhido_;
    rtl::Variant chaveEscolhida_;
};

} // namespace exportorders
