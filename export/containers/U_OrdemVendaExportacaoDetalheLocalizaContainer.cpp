// The advanced search's container hand-over to the order window's container window.
#include "export/containers/U_OrdemVendaExportacaoDetalheLocalizaContainer.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/MessageBox.h"

#include <string>
#include <utility>

namespace exportorders {

namespace {

void avisoContainerLocalizado(const std::string& texto) {
    frame::Application().messageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
}

// Holds the container window's "&Novo" disabled for the hand-over; a window made for the call (the
// order window normally has one) is released with it, and the order window's opener it installed is
// given back.
class EntregaContainerLocalizado {
public:
    EntregaContainerLocalizado(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista)
        : ordem_(ordem) {
        janela_ = ordem.F_OrdemVendaExportacaoDetalheContainer;
        if (janela_ == nullptr) {
            abreAntes_ = ordem.AbreJanelaContainer;
            criada_ = ui::createForm<TF_OrdemVendaExportacaoDetalheContainer>(lista, ordem);
            janela_ = criada_.get();
        }
        janela_->B_Novo->setEnabled(false);
    }
    ~EntregaContainerLocalizado() {
        if (criada_) {
            ordem_.AbreJanelaContainer = std::move(abreAntes_);
            ui::freeComponent(criada_.get());
            return;
        }
        janela_->B_Novo->setEnabled(true);
        // The read-only mode remembers the button as this hand-over left it.
        for (forms::TSavedObject& salvo : janela_->SavedObjects)
            if (salvo.SavedObject.get() == janela_->B_Novo) salvo.Enabled = true;
    }
    EntregaContainerLocalizado(const EntregaContainerLocalizado&) = delete;
    EntregaContainerLocalizado& operator=(const EntregaContainerLocalizado&) = delete;

    TF_OrdemVendaExportacaoDetalheContainer& janela() { return *janela_; }

private:
    TF_OrdemVendaExportacaoDetalhe& ordem_;
    TF_OrdemVendaExportacaoDetalheContainer* janela_ = nullptr;
    ui::ComponentRef<TF_OrdemVendaExportacaoDetalheContainer> criada_;
    std::function<void(const TF_OrdemVendaExportacaoDetalhe::TAberturaContainer&)> abreAntes_;
};

void reabreContainerLocalizado(data::TQuery& q, const char* parametro, const rtl::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).setValue(valor);
    q.Open();
}

} // namespace

void AbreContainerLocalizado(TF_OrdemVendaExportacaoDetalhe& ordem, TF_OrdemVendaExportacao& lista,
                             const TEscolhaLocalizador& escolha) {
    // The container window reads the list's current header: it must be the container's own order.
    if (!lista.localizaOrdem(escolha.idOrdemVenda)) {
        avisoContainerLocalizado("A Ordem de Venda " + escolha.idOrdemVenda.asString() +
                                 " do Container não está na lista com a empresa, a situação e a categoria "
                                 "escolhidas.");
        return;
    }
    ordem.MainTable = lista.MainTable.get();
    EntregaContainerLocalizado entrega(ordem, lista);
    data::TQuery& parametros = *ordem.Q_ParametroExportacao;
    reabreContainerLocalizado(parametros, "codigo_empresa", escolha.codigoEmpresa);
    data::TQuery& invoice = *ordem.Q_Invoice;
    invoice.Close();
    invoice.ParamByName("id_ordem_venda").setValue(escolha.idOrdemVenda);
    if (data::TParam* uma = invoice.Params().FindParam("id_invoice")) uma->setValue(rtl::Null());
    invoice.ParamByName("utiliza_valor_base_fob")
        .setValue(parametros.IsEmpty() ? rtl::Null() : parametros.FieldValues("UTILIZA_VALOR_BASE_FOB"));
    invoice.Open();
    data::TQuery& container = *ordem.Q_Container;
    reabreContainerLocalizado(container, "id_ordem_venda", escolha.idOrdemVenda);
    reabreContainerLocalizado(*ordem.Q_ContainerProduto, "id_ordem_venda", escolha.idOrdemVenda);
    // Editing whatever row happens to be current would change another container: a container the
    // order no longer has opens nothing.
    if (container.IsEmpty() || !container.Locate("ID_CONTAINER", escolha.idContainer)) {
        avisoContainerLocalizado("O Container não pertence mais à Ordem de Venda " +
                                 escolha.idOrdemVenda.asString() + ".");
        return;
    }
    invoice.Locate("ID_INVOICE", container.FieldValues("ID_INVOICE"));
    entrega.janela().AlteraRegistro(container);
}

} // namespace exportorders
