// Container rows of the order: the container and container-product datasets' statements, defaults,
// checks before a post, the after-post steps (freight apportionment, remittance products, invoice
// totals) written in one transaction, and the product rows written as each is posted or deleted.
#include "export/containers/ConsultasContainers.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <utility>

namespace exportorders {

namespace {

// Text made only of spaces counts as blank, so a required field cannot be satisfied with the space
// bar.
bool preenchidoContainers(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// Turns a blank into 0, which lets callers compare flags and codes with 0 or 1 without testing for
// null first.
double numeroContainers(const rtl::Variant& valor) {
    return preenchidoContainers(valor) ? valor.asDouble() : 0.0;
}

// Called from the before-post checks, where the abort stops the post: nothing reaches the cache
// and the user can correct the row.
[[noreturn]] void recusaContainer(const ui::TComponent& janela, const std::string& texto) {
    janela.requireApplication().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

// A partner code other than null and 0 must belong to an active entity; a code without an entity
// counts as inactive.
void verificaEntidadeContainer(const ui::TComponent& janela, const rtl::Variant& codigo, const char* tabela,
                               const char* chave, const char* mensagem) {
    if (numeroContainers(codigo) == 0) return;
    // Activity is recorded by entity, not by partner code, so the code is first translated to its
    // id_entidade through the partner's own table.
    const rtl::Variant entidade = frame::BuscaCampo(tabela, "id_entidade", chave, "", codigo);
    if (preenchidoContainers(entidade) && frame::EntidadeAtiva(entidade.asDouble()) != 0) return;
    recusaContainer(janela, mensagem);
}

void rollbackContainers(data::TDatabase& banco) {
    try {
        banco.Rollback();
    } catch (...) { // the step's own error is the one to report
    }
}

} // namespace

// Has to run before either query is opened, since the statements, the update objects and the open
// handlers must already be in place. The handlers capture `this`, so the datasets must not fire
// events after the form is gone.
void TF_OrdemVendaExportacaoDetalhe::ligaContainers() {
    data::TQuery& q = *Q_Container;
    q.SQL().setText(SelectContainerOrdem());
    q.setUpdateObject(Upd_Container.get());
    Upd_Container->InsertSQL().setText(InsertContainerOrdem());
    Upd_Container->ModifySQL().setText(ModifyContainerOrdem());
    Upd_Container->DeleteSQL().setText(DeleteContainerOrdem());
    q.AfterOpen = [this](data::TDataSet& d) { Q_ContainerAfterOpen(d); };
    q.BeforeInsert = [this](data::TDataSet& d) { Q_ContainerBeforeInsert(d); };
    q.AfterInsert = [this](data::TDataSet& d) { Q_ContainerAfterInsert(d); };
    q.BeforePost = [this](data::TDataSet& d) { Q_ContainerBeforePost(d); };
    // The after-post and after-delete handlers are what carry a cached change to the database;
    // without them a posted container would stay in the cache.
    q.AfterPost = [this](data::TDataSet& d) { Q_ContainerAfterPost(d); };
    q.BeforeDelete = [this](data::TDataSet& d) { Q_ContainerBeforeDelete(d); };
    q.AfterDelete = [this](data::TDataSet& d) { Q_ContainerAfterDelete(d); };
    q.AfterScroll = [this](data::TDataSet& d) { Q_ContainerAfterScroll(d); };

    data::TQuery& p = *Q_ContainerProduto;
    p.SQL().setText(SelectContainerProdutoOrdem());
    p.setUpdateObject(Upd_ContainerProduto.get());
    Upd_ContainerProduto->InsertSQL().setText(InsertContainerProdutoOrdem());
    Upd_ContainerProduto->ModifySQL().setText(ModifyContainerProdutoOrdem());
    Upd_ContainerProduto->DeleteSQL().setText(DeleteContainerProdutoOrdem());
    p.AfterOpen = [this](data::TDataSet& d) { Q_ContainerProdutoAfterOpen(d); };
    p.AfterInsert = [this](data::TDataSet& d) { Q_ContainerProdutoAfterInsert(d); };
    p.AfterPost = [this](data::TDataSet& d) { Q_ContainerProdutoAfterPost(d); };
    p.AfterDelete = [this](data::TDataSet& d) { Q_ContainerProdutoAfterDelete(d); };
    // A product row still being typed is stored before the dataset closes or reloads (the window
    // closing, a container's post): nothing typed is lost.
    p.BeforeClose = [](data::TDataSet& d) {
        // This Post fires Q_ContainerProdutoAfterPost, which writes the row at once. A row that is
        // only being browsed has nothing to store and is passed over.
        if (forms::EmEdicao(d)) d.Post();
    };

    Q_VerificaProduto->SQL().setText(SelectVerificaProdutoContainer());
    Q_LocalizaItem->SQL().setText(SelectLocalizaItemContainer());
    Q_LocalizaProduto->SQL().setText(SelectLocalizaProdutoContainer());
    // The values bound later can be null, for instance when no product was found, and a null
    // carries no type of its own; the type is therefore declared here.
    for (data::TQuery* lista : {Q_LocalizaItem.get(), Q_LocalizaProduto.get()})
        for (const char* nome : {"id_ordem_venda", "sequencial_produto"})
            lista->ParamByName(nome).setDataType(data::TFieldType::ftFloat);
    ligaColunasContainers();
}

// Display formats are set even for an empty result, so they already hold for the first row
// inserted. The edit masks wait until there is a row and the export parameters are at hand.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterOpen(data::TDataSet& d) {
    d.FieldByName("valor_taxa_cambio").setDisplayFormat(",0.0000");
    for (const char* campo : {"valor_previsto", "valor_adiantamento", "valor_fechamento", "valor_seguro"})
        d.FieldByName(campo).setDisplayFormat(",0.00");
    for (const char* campo : {"valor_frete", "frete_companhia"})
        d.FieldByName(campo).setDisplayFormat(",0.000");
    if (d.IsEmpty()) return;
    // The parameters are loaded on first need. If they are still closed or empty after that, the
    // fields keep the masks they have.
    if (!Q_ParametroExportacao->Active()) buscaParametrosExp();
    if (!Q_ParametroExportacao->Active() || Q_ParametroExportacao->IsEmpty()) return;
    const data::TQuery& par = *Q_ParametroExportacao;
    d.FieldByName("NUMERO_RE").setEditMask(rtl::Trim(par.FieldByName("MASCARA_NUMERO_RE").AsString()));
    d.FieldByName("NUMERO_SD").setEditMask(rtl::Trim(par.FieldByName("MASCARA_NUMERO_SD").AsString()));
    const std::string mascara = par.FieldByName("mascara_numero_container").AsString();
    // A blank parameter leaves the container number's present mask alone, unlike the two masks
    // above, which are replaced by whatever the parameter holds.
    if (!mascara.empty()) d.FieldByName("NUMERO_CONTAINER").setEditMask(mascara);
}

// Before the first container of an order whose header is being edited, the header is saved and
// then put back in edit, so the user can go on typing in it. With containers already present, or a
// header not in edit, nothing is done. An error in the save leaves before the insert.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforeInsert(data::TDataSet&) {
    if (!cabecalhoEmEdicao() || !Q_Container->IsEmpty()) return;
    Grava();
    cabecalho().Edit();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterInsert(data::TDataSet& d) {
    // The key is drawn at insert and not at post, so product rows can copy ID_CONTAINER from the
    // row straight away.
    d.FieldByName("id_container").setValue(frame::ProximoSequencial("novra_ven.sq_container"));
    d.FieldByName("id_invoice")
        .setValue(Q_Invoice->Active() ? Q_Invoice->FieldValues("ID_INVOICE") : rtl::Null());
    // Amounts and flags start at 0 instead of null; EXPORTACAO_INDIRETA, for one, only demands a
    // supplier once it is 1.
    for (const char* campo : {"valor_taxa_cambio", "valor_previsto", "valor_adiantamento",
                              "iniciou_expedicao", "sd_re_diferente_invoice", "valor_frete", "VALOR_SEGURO",
                              "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"})
        d.FieldByName(campo).setValue(0);
    // The code and its description must be set as a pair: the before-post step derives the code
    // from the description, so a code set alone would be overwritten.
    d.FieldByName("tipo_estufagem").setAsString("L");
    d.FieldByName("desc_tipo_estufagem").setAsString("Local");
    d.FieldByName("CAMBIO").setAsString("M");
}

// Brings the stuffing code in line with the description chosen, then runs the checks that depend
// on it. Every refusal aborts the post.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforePost(data::TDataSet& d) {
    const std::string descricao = d.FieldByName("DESC_TIPO_ESTUFAGEM").AsString();
    if (descricao == "Local") {
        d.FieldByName("TIPO_ESTUFAGEM").setAsString("L");
        // A locally stuffed container has no warehouse, remittance or carrier. Values left from an
        // earlier choice are cleared here, before the checks below can read them.
        for (const char* campo :
             {"ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM", "NOTA_SAIDA", "SEQUENCIAL_NOTA_REMESSA",
              "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
            d.FieldByName(campo).Clear();
    } else if (descricao == "Armazem" || descricao == "Terceirizado") {
        // Two descriptions share the code "T", so the code alone does not tell them apart.
        d.FieldByName("TIPO_ESTUFAGEM").setAsString("T");
    } else {
        // Any other description, a blank one included, becomes "A".
        d.FieldByName("TIPO_ESTUFAGEM").setAsString("A");
    }
    // The first blank among the four fields stops the post, with one message for all of them. A
    // row with LACRE empty is thus refused for "Armazem" but accepted for "Local".
    if (d.FieldByName("TIPO_ESTUFAGEM").AsString() == "T")
        for (const char* campo :
             {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "LACRE"})
            if (!preenchidoContainers(d.FieldValues(campo)))
                recusaContainer(*this, "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são "
                                       "obrigatórios! Verifique se todos estão preenchidos! ");
    // The supplier is required only when the flag is exactly 1; a null flag reads as 0 and passes.
    if (numeroContainers(d.FieldValues("EXPORTACAO_INDIRETA")) == 1 &&
        !preenchidoContainers(d.FieldValues("CODIGO_FORNECEDOR_IND")))
        recusaContainer(*this, "Este Container está marcado como Exportação Indireta e não foi informado o "
                               "Fornecedor! Por favor, verifique! ");
    // For "Local" the carrier was cleared above, so it arrives here null and passes.
    verificaEntidadeContainer(*this, d.FieldValues("SEQUENCIAL_TRANSPORTADORA"), "novra_ven.transportadora",
                              "sequencial_transportadora",
                              "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                              "Cadastro de Entidades! ");
    // A supplier code, once filled, is checked for activity even when the container is not marked
    // as indirect export.
    verificaEntidadeContainer(
        *this, d.FieldValues("CODIGO_FORNECEDOR_IND"), "novra_mat.fornecedor", "codigo_fornecedor",
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ");
    validaCambio(d);
}

// The steps are handed to gravaContainerJa as a function, so they run after the container row has
// been applied and inside the same transaction: the statements below can find the row they refer
// to.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterPost(data::TDataSet& d) {
    gravaContainerJa(false, [this, &d] {
        // Freight is apportioned only when both parameters are 1; either one alone leaves the
        // freight values untouched.
        if (parametro("ativa_calculo_frete_maritimo") == 1 && parametro("utiliza_valor_base_fob") == 1) {
            auto rateio = consulta<data::TQuery>("Q_RateioFreteMaritimo");
            rateio->SQL().setText(BlocoRateioFreteMaritimo());
            rateio->ParamByName("codigo_empresa").setValue(cabecalho().FieldValues("CODIGO_EMPRESA"));
            rateio->ParamByName("id_container").setValue(d.FieldValues("ID_CONTAINER"));
            rateio->ParamByName("id_container_produto").setValue(0);
            rateio->ExecSQL();
        }
        // Counted before the import below, since it decides whether the import may happen.
        const int produtos = produtosContainer();
        if (d.FieldByName("TIPO_ESTUFAGEM").AsString() == "T") {
            // The zero count keeps products from being taken twice. The first post with a
            // remittance finds 0 products and imports them; a later post finds, say, 3 and only
            // reloads the grid.
            if (produtos == 0 && !d.FieldByName("SEQUENCIAL_NOTA_REMESSA").IsNull())
                BuscaDadosProdutoNFRemessa();
            else
                reabrePorOrdem(*Q_ContainerProduto, "id_ordem_venda");
        }
        // Kept last so that the invoice totals take in the apportioned freight and any products
        // just imported.
        RecalculaTotalInvoice();
    });
}

// A filled SEQUENCIAL_PEDIDO marks the container as released. Aborting in the before-delete event
// keeps the row, so no delete enters the cache.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerBeforeDelete(data::TDataSet& d) {
    if (!preenchidoContainers(d.FieldValues("SEQUENCIAL_PEDIDO"))) return;
    requireApplication().messageDlg("Container liberado para expedição/faturamento não pode ser excluído! "
                                    "Desfaça a liberação antes de excluí-lo.",
                                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

// A deleted container has no freight or products to work out, so the totals are the only step. The
// true makes a failure bring the row back instead of opening it for editing.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterDelete(data::TDataSet&) {
    gravaContainerJa(true, [this] { RecalculaTotalInvoice(); });
}

// The container's own write stays in the cache until every step has run: a failure rolls the whole
// post back and the cache still holds the change for the retry.
void TF_OrdemVendaExportacaoDetalhe::gravaContainerJa(bool excluindo, const std::function<void()>& passos) {
    data::TQuery& q = *Q_Container;
    // With nothing cached the steps are skipped too, so `passos` must not hold work that is needed
    // regardless of a change.
    if (!q.UpdatesPending()) return;
    data::TDatabase& banco = q.database();
    // Inside a transaction that is already open this only joins in: commit and rollback are left
    // to whoever started it.
    const bool propria = !banco.InTransaction();
    try {
        if (propria) banco.StartTransaction();
        // The row goes first because the steps query and update by its key.
        q.ApplyUpdates();
        passos();
        if (propria) banco.Commit();
    } catch (...) {
        if (propria) rollbackContainers(banco);
        // Products the remittance gave the container window are gone with the rollback.
        if (F_OrdemVendaExportacaoDetalheContainer != nullptr)
            F_OrdemVendaExportacaoDetalheContainer->Q_ContainerProduto->Close();
        // A failed delete is undone so that the row shows again; a failed post returns the row to
        // edit, with the typed values ready for another try.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        // The rethrow lets the caller know that the post or delete did not go through.
        throw;
    }
    // Emptying the cache comes last: done any earlier, a failing step would find no pending change
    // left to retry.
    q.CommitUpdates();
}

// Asks the database for the count instead of trusting the grid's dataset, which may be closed or
// hold another container's rows. The query is closed first so that the new container key takes
// effect, and a blank result counts as 0.
int TF_OrdemVendaExportacaoDetalhe::produtosContainer() {
    data::TQuery& v = *Q_VerificaProduto;
    v.Close();
    v.ParamByName("ID_CONTAINER").setValue(Q_Container->FieldValues("ID_CONTAINER"));
    v.Open();
    return static_cast<int>(numeroContainers(v.FieldValues("QUANTIDADE")));
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterOpen(data::TDataSet& d) {
    for (const char* campo : {"peso_expedido", "peso_bruto_expedido"})
        d.FieldByName(campo).setDisplayFormat(",0.000");
    if (!Q_ParametroExportacao->Active()) buscaParametrosExp();
    const bool temParametro = Q_ParametroExportacao->Active() && !Q_ParametroExportacao->IsEmpty();
    // The shipment sequence column shows only for transfer type "F"; without export parameters it
    // stays hidden.
    DTVContainerProdutoSEQUENCIA_EMBARQUE->setVisible(
        temParametro && Q_ParametroExportacao->FieldByName("tipo_transferencia").AsString() == "F");
}

// Gives a new product row its own key and ties it to the current container and to the invoice's
// order. Each link is copied only from an open dataset with a row; otherwise the field is left for
// others to fill.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterInsert(data::TDataSet& d) {
    d.FieldByName("ID_CONTAINER_PRODUTO")
        .setValue(frame::ProximoSequencial("novra_ven.sq_container_produto"));
    if (Q_Container->Active() && !Q_Container->IsEmpty())
        d.FieldByName("ID_CONTAINER").setValue(Q_Container->FieldValues("ID_CONTAINER"));
    if (Q_Invoice->Active() && !Q_Invoice->IsEmpty())
        d.FieldByName("ID_ORDEM_VENDA").setValue(Q_Invoice->FieldValues("ID_ORDEM_VENDA"));
}

// The false tells GravaContainerProduto that a failure should reopen the row for editing.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterPost(data::TDataSet&) {
    GravaContainerProduto(false);
}

// The true makes a failed write restore the deleted row.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerProdutoAfterDelete(data::TDataSet&) {
    GravaContainerProduto(true);
}

// Writes the product row as soon as it is posted or deleted, so the container does not have to be
// posted again. Unlike gravaContainerJa it has no further steps to hold in the same transaction.
void TF_OrdemVendaExportacaoDetalhe::GravaContainerProduto(bool excluindo) {
    data::TQuery& q = *Q_ContainerProduto;
    if (!q.UpdatesPending()) return;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // A deleted row has no fields left to correct, so the deletion is cancelled; a posted row
        // goes back to edit with its values. Either way the error is passed on.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        throw;
    }
}

} // namespace exportorders
