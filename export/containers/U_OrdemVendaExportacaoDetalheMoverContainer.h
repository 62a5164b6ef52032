// The move-container dialog: moves the order window's current container to another invoice of the
// open order.
#pragma once

#include "export/containers/InvoiceDestinoContainer.h"
#include "forms/base/C_Filter5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheMoverContainer
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheMoverContainer", forms::TFilter5> {
public:
    // The order window outlives the dialog (it owns it).
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(TF_OrdemVendaExportacaoDetalhe& ordem);

    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, this, "Label1");
    ui::TEdit* edInvoice = ui::create<ui::TEdit>(*this, this, "edInvoice");
    ui::TSpeedButton* b_invoice = ui::create<ui::TSpeedButton>(*this, this, "b_invoice");

    // Empties "Invoice Destino".
    void FormShow(ui::TComponent* sender);
    void b_invoiceClick(ui::TComponent* sender);
    // F3 presses the search button while it is enabled.
    void edInvoiceKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // An unknown target or the container's own invoice is refused with its message and the dialog
    // stays open; a refused or failing post leaves the container in edit and the dialog open.
    // Otherwise the invoices and containers are reopened, the success shown, and the dialog closes.
    void SpeedButton2Click(ui::TComponent* sender);

private:
    // The dialog's design: places, sizes and tab order (with the other dialog's, in a file of their own).
    void desenha();
    TF_OrdemVendaExportacaoDetalhe& ordem_;
    TInvoiceDestinoContainer destino_;
};

} // namespace exportorders
