// Saving the order, save-and-new, leaving and closing the order window.
#include "export/orders/ConsultasGravacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::ligaGravacao() {
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    Q_VerificaIntegracaoFila->SQL().setText(SelectVerificaIntegracaoFila());
}

// A child row that its own rules refuse raises here, before anything of the header is posted. The
// production companies are posted by "&Novo" as well: a save that left them out would lose them when
// the next order replaces the window's rows.
void TF_OrdemVendaExportacaoDetalhe::gravaPendentes() {
    for (data::TQuery* filho : {Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(),
                                Q_Desconto.get(), Q_OrdemLinhaOP.get()})
        if (filho->Active() && forms::EmEdicao(*filho)) filho->Post();
    enfileiraAtualizacao();
}

// The update row is written at once, before the header's save: a save that then fails leaves it
// queued, and the retry finds it pending and queues no second one.
void TF_OrdemVendaExportacaoDetalhe::enfileiraAtualizacao() {
    data::TQuery& h = cabecalho();
    if (h.State() != data::dsEdit || ordemNaoGravada() || forms::EmEdicao(*Q_Integracao_OSGT)) return;
    const rtl::Variant id = h.FieldValues("ID_ORDEM_VENDA");
    auto inclusao = consulta<data::TQuery>("Q_InclusaoRealizada");
    inclusao->SQL().setText(SelectInclusaoRealizada());
    inclusao->ParamByName("CODIGO_EMPRESA").setValue(h.FieldValues("CODIGO_EMPRESA"));
    inclusao->ParamByName("CHAVE").setValue(id);
    inclusao->Open();
    if (inclusao->IsEmpty() || !SemAtualizacaoPendente(id)) return;
    EnfileiraIntegracao("U");
}

bool TF_OrdemVendaExportacaoDetalhe::ordemNaoGravada() const {
    const data::TQuery& h = cabecalho();
    return h.State() == data::dsInsert || h.UpdateStatus() == data::TUpdateStatus::usInserted;
}

bool TF_OrdemVendaExportacaoDetalhe::SemAtualizacaoPendente(const rtl::Variant& idOrdemVenda) {
    data::TQuery& fila = *Q_VerificaIntegracaoFila;
    fila.Close();
    fila.ParamByName("CHAVE").setValue(idOrdemVenda);
    fila.Open();
    return fila.IsEmpty();
}

void TF_OrdemVendaExportacaoDetalhe::Grava() {
    // A read-only window saves nothing, whichever step asks.
    if (!permiteAlterar()) rtl::abort();
    // The header's number changed since the link (a declined rebuild put the previous one back): the
    // remembered companies are no longer the order's.
    if (empresasProformaPendentes != cabecalho().FieldByName("NUMERO_PROFORMA").AsString())
        empresasProformaPendentes.clear();
    if (empresasProformaPendentes.empty()) {
        TF_DetailGrid5::Grava();
        return;
    }
    data::TDatabase& banco = cabecalho().database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        substituiEmpresasProducao();
        TF_DetailGrid5::Grava();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    empresasProformaPendentes.clear();
}

void TF_OrdemVendaExportacaoDetalhe::B_GravaClick(ui::TComponent* sender) {
    if (DBEdit1->canFocus()) DBEdit1->setFocus();
    gravaPendentes();
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::B_NovoClick(ui::TComponent* sender) {
    if (DBEdit1->canFocus()) DBEdit1->setFocus();
    gravaPendentes();
    TF_DetailGrid5::B_NovoClick(sender);
    rgCategoria->setEnabled(true);
    rdgTipo->setEnabled(true);
    rgCategoriaClick(rgCategoria);
    rdgTipoClick(rdgTipo);
}

void TF_OrdemVendaExportacaoDetalhe::B_SairClick(ui::TComponent* sender) {
    if (DBEdit1->canFocus()) DBEdit1->setFocus();
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemVendaExportacaoDetalhe::FormClose(ui::TComponent* sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(sender, Action);
    if (Action == ui::TCloseAction::caNone) return;
    empresasProformaPendentes.clear();
    Q_Invoice->Close();
    Q_Container->Close();
    Q_ContainerProduto->Close();
    data::TQuery& documentos = *Q_OrdemVendaDocumento;
    if (documentos.Active() && forms::EmEdicao(documentos)) documentos.CommitUpdates();
    documentos.Close();
}

} // namespace exportorders
