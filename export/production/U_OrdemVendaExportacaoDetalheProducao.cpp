// Production companies released for the order and the export type's tab rule.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProducao.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <tuple>

namespace exportorders {

namespace {

// Runs `passos` in a transaction of its own unless one is open (then they are the caller's work).
template <class F> void transacaoProducao(data::TDatabase& banco, F&& passos) {
    // Who opened the transaction decides who ends it. If one was open on entry, nothing is
    // committed or rolled back here, and an error goes up to the caller, who can undo the whole
    // work.
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        passos();
        if (propria) banco.Commit();
    } catch (...) {
        // The state is asked again because the failure may already have ended the transaction, and
        // then there is nothing left to roll back.
        if (propria && banco.InTransaction()) banco.Rollback();
        throw;
    }
}

// The database's message followed directly by the window's own.
[[noreturn]] void relancaProducao(const std::exception& erro, const char* complemento) {
    // Keeps the database's error code when there is one; any other exception is turned into a
    // database error with code 0.
    const auto* banco = dynamic_cast<const rtl::DatabaseError*>(&erro);
    throw rtl::DatabaseError(erro.what() + std::string(complemento), banco != nullptr ? banco->code() : 0);
}

} // namespace

// Connects the company grid so that posting a row does the work: the tick is the one editable
// value, and the before-post turns it into a stored or a deleted release.
void TF_OrdemVendaExportacaoDetalhe::ligaProducao() {
    Q_OrdemLinhaOP->SQL().setText(SelectEmpresasProducao());
    Q_OrdemLinhaOP->BeforePost = [this](data::TDataSet& d) { Q_OrdemLinhaOPBeforePost(d); };
    Q_OrdemLinhaOP->BeforeInsert = [this](data::TDataSet& d) { Q_OrdemLinhaOPBeforeInsert(d); };
    Q_OrdemLinhaOP->AfterPost = [this](data::TDataSet& d) { Q_OrdemLinhaOPAfterPost(d); };
    cxGrdProducao->OnExit = [this](ui::TComponent* sender) { cxGrdProducaoExit(sender); };
    // The company and label grids share the item grid's menu; a double-click on a company opens the
    // order's current item.
    cxGrdProducao->setPopupMenu(PopupMenuProduto);
    cxGrdEtiquetas->setPopupMenu(PopupMenuProduto);
    DbtvProducao->OnDblClick = [this](ui::TComponent* sender) { SpeedButton8Click(sender); };

    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {DbtvProducaoEMPRESA, "EMPRESA", "Empresa"},
        {DbtvProducaoRAZAO_SOCIAL, "RAZAO_SOCIAL", "Razão Social"},
        {DbtvProducaoSIF, "SIF", "SIF"},
        {DbtvProducaoLIBERADO, "LIBERADO", "Liberado"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setGridView(DbtvProducao); // in the order above
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(coluna == DbtvProducaoLIBERADO);
    }
    DbtvProducaoEMPRESA->setDisplayFormat("0");
    ui::TcxColumnProperties& liberado = DbtvProducaoLIBERADO->properties();
    liberado.setKind(ui::TcxEditorKind::CheckBox);
    // BeforePost tells release from withdrawal by zero or non-zero, so the unticked value has to
    // stay 0.
    liberado.setCheckValues(1, 0);
    // The tick goes into the dataset when it is clicked, not when the cell is left; the row itself
    // is posted later, at the latest on leaving the grid.
    liberado.setImmediatePost(true);
    ui::TcxGridOptionsData dados = DbtvProducao->optionsData();
    dados.inserting = false;
    dados.deleting = false;
    DbtvProducao->setOptionsData(dados);

    ligaOrdemCompra();
}

void TF_OrdemVendaExportacaoDetalhe::AbreLinhasProducao() {
    // As with the labels, nothing is read while the production tab is hidden.
    if (!TabLinhaProducao->tabVisible()) return;
    reabrePorOrdem(*Q_OrdemLinhaOP, "ID_ORDEM_VENDA");
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPBeforeInsert(data::TDataSet&) {
    // The abort is a silent exception that cancels the insertion: the rows come from the query,
    // and the user just ticks them.
    rtl::abort();
}

// Runs before the row is accepted, so an error raised while releasing or withdrawing stops the
// post and leaves the row in edit.
void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPBeforePost(data::TDataSet& DataSet) {
    if (DataSet.FieldByName("LIBERADO").AsInteger() != 0)
        liberaEmpresaProducao(DataSet);
    else
        retiraEmpresaProducao(DataSet);
}

// The release rows are written by the before-post; the cache has nothing to write.
void TF_OrdemVendaExportacaoDetalhe::Q_OrdemLinhaOPAfterPost(data::TDataSet&) {
    Q_OrdemLinhaOP->CommitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::cxGrdProducaoExit(ui::TComponent*) {
    // Without this, a tick made just before leaving the grid would stay pending and its release
    // unwritten.
    if (Q_OrdemLinhaOP->Active() && forms::EmEdicao(*Q_OrdemLinhaOP)) Q_OrdemLinhaOP->Post();
}

// Asks the database, not the grid, whose id may be out of date if the release was deleted
// meanwhile.
bool TF_OrdemVendaExportacaoDetalhe::liberacaoExiste(const rtl::Variant& id) {
    auto existe = consulta<data::TQuery>("Q_LiberacaoProducao");
    existe->SQL().setText(SelectLiberacaoProducao());
    existe->ParamByName("id_ordem_venda_linha_producao").setValue(id);
    existe->Open();
    return !existe->IsEmpty();
}

void TF_OrdemVendaExportacaoDetalhe::liberaEmpresaProducao(data::TDataSet& linha) {
    try {
        data::TField& id = linha.FieldByName("ID_ORDEM_VENDA_LINHA_PRODUCAO");
        // A company posted again while its release still exists gets no second one. An id whose
        // release is gone does not count, and a new release is inserted under a new id.
        if (!id.IsNull() && liberacaoExiste(id.Value())) return;
        const rtl::Variant novo = frame::ProximoSequencial("NOVRA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO");
        auto insere = consulta<data::TQuery>("Q_InsereLiberacaoProducao");
        insere->SQL().setText(InsertLiberacaoProducao());
        insere->ParamByName("id_ordem_venda_linha_producao").setValue(novo);
        insere->ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
        insere->ParamByName("codigo_empresa").setValue(linha.FieldValues("EMPRESA"));
        insere->ExecSQL();
        // Set after the insertion succeeded, so a failure leaves the old id in place. The row is
        // still in its before-post, so the id goes in with the same post, and a later withdrawal
        // finds the release by it.
        id.setValue(novo);
    } catch (const std::exception& erro) {
        relancaProducao(erro, "Problemas ao inserir a Linha!");
    }
}

// A company with distribution rows is withdrawn only once the user agrees; then its distribution
// and its release go together or not at all.
void TF_OrdemVendaExportacaoDetalhe::retiraEmpresaProducao(data::TDataSet& linha) {
    const rtl::Variant id = linha.FieldValues("ID_ORDEM_VENDA_LINHA_PRODUCAO");
    // A company without an id was never released, so there is nothing to delete and the post
    // simply goes on.
    if (id.isNull()) return;
    const rtl::Variant ordem = cabecalho().FieldValues("ID_ORDEM_VENDA");
    const rtl::Variant empresa = linha.FieldValues("EMPRESA");
    // Decided before the question and outside the transaction below, so this method holds no
    // transaction of its own open while the user thinks.
    bool excluiDistribuicao = false;
    try {
        if (!liberacaoExiste(id)) return;
        auto distribuicao = consulta<data::TQuery>("Q_DistribuicaoEmpresa");
        distribuicao->SQL().setText(SelectDistribuicaoEmpresa());
        distribuicao->ParamByName("codigo_empresa").setValue(empresa);
        distribuicao->ParamByName("id_ordem_venda").setValue(ordem);
        distribuicao->Open();
        excluiDistribuicao = !distribuicao->IsEmpty();
    } catch (const std::exception& erro) {
        relancaProducao(erro, "Problemas ao eliminar a Empresa!");
    }
    // The question appears only when there are distribution rows. Any answer but yes, closing the
    // box included, counts as a refusal.
    if (excluiDistribuicao &&
        frame::Application().messageBox(
            "Existe Distribuição feita para a Empresa \"" + linha.FieldByName("RAZAO_SOCIAL").AsString() +
                "\"!\rDeseja desmarcá-la e excluir os itens distribuídos "
                "relativos a esta Empresa?",
            ".:: Confirmação ::.", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
        // On refusal the tick is put back and the method returns normally, so the post completes
        // with 1 and the grid agrees with the untouched database.
        linha.FieldByName("LIBERADO").setValue(1);
        return;
    }
    try {
        // Both deletions share one transaction: if deleting the release fails, the distribution
        // removed just before comes back, unless a caller's transaction is open, which then has to
        // undo it.
        transacaoProducao(cabecalho().database(), [&] {
            if (excluiDistribuicao) ExcluiDistribuicaoEmpresa(ordem, empresa);
            auto exclui = consulta<data::TQuery>("Q_ExcluiLiberacaoProducao");
            exclui->SQL().setText(DeleteLiberacaoProducao());
            exclui->ParamByName("id_ordem_venda_linha_producao").setValue(id);
            exclui->ParamByName("id_ordem_venda").setValue(ordem);
            exclui->ExecSQL();
        });
    } catch (const std::exception& erro) {
        relancaProducao(erro, "Problemas ao eliminar a Empresa!");
    }
}

// Deletes by order and company together, so the order's distribution to other companies stays. The
// result is true whenever it returns; a failure arrives as an exception, which makes the
// surrounding transaction roll back.
bool TF_OrdemVendaExportacaoDetalhe::ExcluiDistribuicaoEmpresa(const rtl::Variant& idOrdemVenda,
                                                               const rtl::Variant& empresa) {
    auto q = consulta<data::TQuery>("Q_ExcluiDistribuicao");
    q->SQL().setText(DeleteDistribuicaoEmpresa());
    q->ParamByName("id_ordem_venda").setValue(idOrdemVenda);
    q->ParamByName("codigo_empresa").setValue(empresa);
    q->ExecSQL();
    return true;
}

// Only under "Com Contrato": "Produção" for a direct export; the purchase tab for a purchase-backed
// indirect export or when purchase orders are only informed, and changing a purchase order only when
// they are not.
void TF_OrdemVendaExportacaoDetalhe::rdgTipoClick(ui::TComponent*) {
    // Without a contract the tabs and the button keep the visibility they already had.
    if (!comContrato()) return;
    const std::string tipo = rdgTipo->editValue();
    const bool informaCompra = parametro("INFORMAR_ORDEM_COMPRA") == 1;
    TabLinhaProducao->setTabVisible(tipo == "ED");
    // With the parameter at 1 and type "ED", both tabs show and this button is hidden; at 0 with
    // "IC", the purchase tab and the button show. A value other than 0 or 1 hides the button and
    // leaves the purchase tab to "IC" alone.
    b_AlteraOrdemCompra->setVisible(parametro("INFORMAR_ORDEM_COMPRA") == 0);
    tabOrdemCompra->setTabVisible(tipo == "IC" || informaCompra);
}

} // namespace exportorders
