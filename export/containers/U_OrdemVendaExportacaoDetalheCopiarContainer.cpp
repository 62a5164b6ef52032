// The copy-container dialog of the order window.
#include "export/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"

#include "export/containers/ConsultasLiberacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

namespace exportorders {

// Asks for a target invoice and a number of copies, then has the database copy the order window's
// current container. The typed text and the search button both work through destino_, which turns
// the invoice text into the target id when the copy is confirmed. FormShow resets the dialog at
// each showing, and the confirm step works directly on the order window's datasets, so that window
// needs a current container.
TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(
    TF_OrdemVendaExportacaoDetalhe& ordem)
    : ordem_(ordem), destino_(ordem) {
    setName("F_OrdemVendaExportacaoDetalheCopiarContainer");
    setCaption("Copiar Container...");
    Label1->setCaption("Invoice Destino");
    Label1->setFocusControl(edInvoice);
    Label2->setCaption("Quantidade Ocorrências");
    Label2->setFocusControl(edQuantidade);
    b_invoice->setHint("Pesquisa");
    edQuantidade->setMinValue(1);
    edQuantidade->setMaxValue(9999);
    edQuantidade->setValue(1);
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    b_invoice->OnClick = [this](ui::TComponent* sender) { b_invoiceClick(sender); };
    edInvoice->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edInvoiceKeyDown(sender, key, shift);
    };
    SpeedButton2->OnClick = [this](ui::TComponent* sender) { SpeedButton2Click(sender); };
    setActiveControl(edInvoice);
    desenha();
}

// Clearing destino_ along with the edit keeps a target from an earlier showing from being reused.
void TF_OrdemVendaExportacaoDetalheCopiarContainer::FormShow(ui::TComponent*) {
    edInvoice->setText("");
    edQuantidade->setValue(1);
    destino_.limpa();
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::b_invoiceClick(ui::TComponent*) {
    destino_.pesquisa(*edInvoice);
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::edInvoiceKeyDown(ui::TComponent*, ui::Key& Key,
                                                                     ui::ShiftState) {
    if (Key == ui::VK_F3 && b_invoice->enabled()) b_invoice->click();
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::SpeedButton2Click(ui::TComponent* sender) {
    data::TQuery& container = *ordem_.Q_Container;
    // Resolved before anything is written. No result is tested afterwards, so a refusal must leave
    // the method by an exception.
    const rtl::Variant destino = destino_.destinoOuRecusa(edInvoice->text());
    // Taken before the reload below, which needs it to return to the source container.
    const rtl::Variant idContainer = container.FieldValues("ID_CONTAINER");
    data::TQuery copia("Q_CopiarContainer");
    copia.setDatabaseName("Data_Base");
    copia.SQL().setText(BlocoCopiarContainer());
    copia.ParamByName("id_container").setValue(idContainer);
    copia.ParamByName("id_invoice_destino").setValue(destino);
    // The block runs once and receives the count, so 3 means one execution with quantity 3, not
    // three calls.
    copia.ParamByName("quantidade").setValue(rtl::Variant(static_cast<int>(edQuantidade->value())));
    copia.ExecSQL();
    ordem_.Q_Invoice->Locate("ID_INVOICE", destino);
    ordem_.RecalculaTotalInvoice();
    ordem_.ReabreContainersOrdem(idContainer);
    requireApplication().messageDlg("Cópia efetuada com sucesso !", ui::TMsgDlgType::mtInformation,
                                    ui::mbOKOnly);
    TFilter5::SpeedButton2Click(sender);
}

} // namespace exportorders
