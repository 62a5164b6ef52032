// The copy-container dialog: copies the order window's current container one or more times into an
// invoice of the open order.
#pragma once

#include "export/containers/InvoiceDestinoContainer.h"
#include "forms/base/C_Filter5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/SpinEdit.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheCopiarContainer
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheCopiarContainer", forms::TFilter5> {
public:
    // The order window outlives the dialog (it owns it).
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(TF_OrdemVendaExportacaoDetalhe& ordem);

    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, this, "Label1");
    ui::TEdit* edInvoice = ui::create<ui::TEdit>(*this, this, "edInvoice");
    ui::TSpeedButton* b_invoice = ui::create<ui::TSpeedButton>(*this, this, "b_invoice");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, this, "Label2");
    // 1 to 9999: a value outside is taken at the nearer bound, a text that is no number as 1.
    ui::TSpinEdit* edQuantidade = ui::create<ui::TSpinEdit>(*this, this, "edQuantidade");

    // Empties "Invoice Destino" and sets the quantity to 1.
    void FormShow(ui::TComponent* sender);
    void b_invoiceClick(ui::TComponent* sender);
    void edInvoiceKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // An unknown target is refused with its message and the dialog stays open. The copy block's error
    // propagates with nothing reopened and the dialog open. Otherwise the order window moves to the
    // target invoice, recomputes its totals, reopens the containers, shows the success and closes.
    void SpeedButton2Click(ui::TComponent* sender);

private:
    // The dialog's design: places, sizes and tab order (with the other dialog's, in a file of their own).
    void desenha();
    TF_OrdemVendaExportacaoDetalhe& ordem_;
    TInvoiceDestinoContainer destino_;
};

} // namespace exportorders
