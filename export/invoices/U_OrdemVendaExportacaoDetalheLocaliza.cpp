// The advanced search's invoice hand-over to the order window's invoice window.
#include "export/invoices/U_OrdemVendaExportacaoDetalheLocaliza.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/MessageBox.h"

#include <string>

namespace exportorders {

namespace {

void avisoInvoiceLocalizada(const std::string& texto) {
    frame::Application().messageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
}

// Holds the invoice window's "&Novo" disabled and Q_Invoice on one invoice for the hand-over; the
// window made for the call, if any, is released with it.
class EntregaInvoiceLocalizada {
public:
    EntregaInvoiceLocalizada(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista)
        : ordem_(ordem) {
        janela_ = ordem.F_OrdemVendaExportacaoDetalheInvoice;
        if (janela_ == nullptr) {
            criada_ = ui::createForm<TF_OrdemVendaExportacaoDetalheInvoice>(lista, ordem);
            janela_ = criada_.get();
        }
        janela_->B_Novo->setEnabled(false);
    }
    ~EntregaInvoiceLocalizada() {
        ordem_.Q_Invoice->ParamByName("id_invoice").setValue(rtl::Null());
        if (criada_) {
            ui::freeComponent(criada_.get());
            return;
        }
        janela_->B_Novo->setEnabled(true);
        // The read-only mode remembers the button as this hand-over left it; what it gives back later
        // is the enabled button.
        for (forms::TSavedObject& salvo : janela_->SavedObjects)
            if (salvo.SavedObject.get() == janela_->B_Novo) salvo.Enabled = true;
    }
    EntregaInvoiceLocalizada(const EntregaInvoiceLocalizada&) = delete;
    EntregaInvoiceLocalizada& operator=(const EntregaInvoiceLocalizada&) = delete;

    TF_OrdemVendaExportacaoDetalheInvoice& janela() { return *janela_; }

private:
    TF_OrdemVendaExportacaoDetalhe& ordem_;
    TF_OrdemVendaExportacaoDetalheInvoice* janela_ = nullptr;
    ui::ComponentRef<TF_OrdemVendaExportacaoDetalheInvoice> criada_;
};

} // namespace

void AbreInvoiceLocalizada(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista,
                           const TEscolhaLocalizador& escolha) {
    // The invoice window shows the list's current header: it must be the invoice's own order.
    if (!lista.localizaOrdem(escolha.idOrdemVenda)) {
        avisoInvoiceLocalizada("A Ordem de Venda " + escolha.idOrdemVenda.asString() +
                               " da Invoice não está na lista com a empresa, a situação e a categoria "
                               "escolhidas.");
        return;
    }
    // The order window is not shown: its header is the list's row, as every opening of it makes it.
    ordem.MainTable = lista.MainTable.get();
    EntregaInvoiceLocalizada entrega(ordem, lista);
    data::TQuery& parametros = *ordem.Q_ParametroExportacao;
    parametros.Close();
    parametros.ParamByName("codigo_empresa").setValue(escolha.codigoEmpresa);
    parametros.Open();
    data::TQuery& invoice = *ordem.Q_Invoice;
    invoice.Close();
    invoice.ParamByName("id_ordem_venda").setValue(escolha.idOrdemVenda);
    invoice.ParamByName("id_invoice").setValue(escolha.idInvoice);
    invoice.ParamByName("utiliza_valor_base_fob")
        .setValue(parametros.IsEmpty() ? rtl::Null() : parametros.FieldValues("UTILIZA_VALOR_BASE_FOB"));
    invoice.Open();
    if (invoice.IsEmpty()) {
        avisoInvoiceLocalizada("A Invoice não pertence mais à Ordem de Venda " +
                               escolha.idOrdemVenda.asString() + ".");
        return;
    }
    entrega.janela().AlteraRegistro(invoice);
}

} // namespace exportorders
