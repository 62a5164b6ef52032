// The move-container dialog of the order window.
#include "export/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

namespace exportorders {

// Moves the order window's current container to another invoice by rewriting ID_INVOICE in the
// window's own dataset. Showing the dialog clears both the typed text and what destino_ holds. The
// search button and F3 share one path into destino_, and the confirm button resolves the typed
// text through it, posts the container and refreshes the window. Refusals leave by abort or
// exception, so the inherited handler that ends the dialog runs only after a successful post.
TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(
    TF_OrdemVendaExportacaoDetalhe& ordem)
    : ordem_(ordem), destino_(ordem) {
    setName("F_OrdemVendaExportacaoDetalheMoverContainer");
    setCaption("Mover Container...");
    Label1->setCaption("Invoice Destino");
    Label1->setFocusControl(edInvoice);
    b_invoice->setHint("Pesquisa");
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    b_invoice->OnClick = [this](ui::TComponent* sender) { b_invoiceClick(sender); };
    edInvoice->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edInvoiceKeyDown(sender, key, shift);
    };
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    setActiveControl(edInvoice);
    desenha();
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::FormShow(ui::TComponent*) {
    edInvoice->setText("");
    destino_.limpa();
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::b_invoiceClick(ui::TComponent*) {
    destino_.pesquisa(*edInvoice);
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::edInvoiceKeyDown(ui::TComponent*, ui::Key& Key,
                                                                    ui::ShiftState) {
    if (Key == ui::VK_F3 && b_invoice->enabled()) b_invoice->click();
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::SpeedButton2Click(ui::TComponent* sender) {
    data::TQuery& container = *ordem_.Q_Container;
    const rtl::Variant destino = destino_.destinoOuRecusa(edInvoice->text());
    // The stored invoice: a move whose post failed left the row in edit on the target, and its retry
    // is still a move.
    const rtl::Variant atual = container.FieldByName("ID_INVOICE").OldValue();
    // A container stored without an invoice skips the comparison, so any resolved target counts as
    // a move.
    if (!atual.isNull() && atual.asDouble() == destino.asDouble()) {
        requireApplication().messageDlg("Este container já pertence a esta invoice !",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
    // The key is read before the post and the reopening, which may change the current row;
    // ReabreContainersOrdem needs it afterwards.
    const rtl::Variant idContainer = container.FieldValues("ID_CONTAINER");
    // A retry after a failed post finds the row already in edit, so Edit is called only when it is
    // not.
    if (!forms::EmEdicao(container)) container.Edit();
    container.FieldByName("ID_INVOICE").setValue(destino);
    container.Post();
    data::TQuery& invoices = *ordem_.Q_Invoice;
    invoices.Close();
    invoices.Open();
    // Reopening loses the cursor position, so the target invoice is made current before the
    // containers are reopened.
    invoices.Locate("ID_INVOICE", destino);
    ordem_.ReabreContainersOrdem(idContainer);
    requireApplication().messageDlg("Container movido de invoice com sucesso !",
                                    ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
    TFilter5::SpeedButton2Click(sender);
}

} // namespace exportorders
