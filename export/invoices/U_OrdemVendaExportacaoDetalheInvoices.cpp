// Invoice rows of the order: the invoice dataset's statements, defaults, checks before a post with the
// numbering, the writing of each change at once, and the totals kept across an edit.
#include "export/invoices/ConsultasInvoices.h"
#include "export/invoices/NumeracaoInvoice.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <utility>

namespace exportorders {

namespace {

// Carries an invoice row of the order from its defaults to the database. ligaInvoices attaches the
// statements and the event handlers, so it has to run before the dataset is used. Inserting copies
// values from the order, editing keeps the totals, and posting computes, numbers and checks the
// row. Post and delete then call gravaInvoiceJa, and the cached change comes back through
// OnUpdateRecord to aplicaInvoice. Two members are shared: gravandoTotais_ silences the edit, post
// and scroll handlers during a refresh of the totals, and invoicesSemCommit_ lists rows inserted
// in a transaction that the caller still has open.
bool preenchidoInvoices(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// A number as the framework's AsFloat reads it: null counts 0.
double numeroInvoices(const rtl::Variant& valor) {
    // Text of blanks counts as 0 too, so it never reaches the numeric conversion.
    return preenchidoInvoices(valor) ? valor.asDouble() : 0.0;
}

void mensagemInvoices(const ui::TComponent& janela, const std::string& texto, ui::TMsgDlgType tipo) {
    janela.requireApplication().messageDlg(texto, tipo, ui::mbOKOnly);
}

// The partner's entity must be active; a code without a row has no entity, and the conversion of that
// null stops the post.
void verificaEntidadeInvoice(const ui::TComponent& janela, const rtl::Variant& codigo, const char* tabela,
                             const char* colunaChave, const char* erro) {
    // A null, empty or zero code means that no partner was chosen, and there is nothing to check.
    if (codigo.isNull() || codigo.isEmpty() || numeroInvoices(codigo) == 0) return;
    const rtl::Variant entidade = frame::BuscaCampo(tabela, "id_entidade", colunaChave, "", codigo);
    if (frame::EntidadeAtiva(entidade.asDouble()) != 0) return;
    // The message has to come first: the abort leaves the handler at once and brings no text of
    // its own.
    mensagemInvoices(janela, erro, ui::TMsgDlgType::mtError);
    rtl::abort();
}

} // namespace

void TF_OrdemVendaExportacaoDetalhe::ligaInvoices() {
    data::TQuery& q = *Q_Invoice;
    q.setUpdateObject(Upd_Invoice.get());
    Upd_Invoice->InsertSQL().setText(InsertInvoiceOrdem());
    Upd_Invoice->ModifySQL().setText(ModifyInvoiceOrdem());
    Upd_Invoice->DeleteSQL().setText(DeleteInvoiceOrdem());
    // The handler stands between the cache and the statements, because a modification may have to
    // be carried out as an insert; see aplicaInvoice.
    q.OnUpdateRecord = [this](data::TDataSet&, data::TUpdateKind kind, data::TUpdateAction& action) {
        aplicaInvoice(kind, action);
    };
    // The type is fixed here, so it does not depend on the value a later caller sets, which may be
    // null.
    for (const char* nome : {"utiliza_valor_base_fob", "id_ordem_venda"})
        q.ParamByName(nome).setDataType(data::TFieldType::ftFloat);
    Q_VerificaPedFaturado->SQL().setText(SelectVerificaPedFaturado());
    q.AfterOpen = [this](data::TDataSet& d) { Q_InvoiceAfterOpen(d); };
    q.BeforeInsert = [this](data::TDataSet& d) { Q_InvoiceBeforeInsert(d); };
    q.AfterInsert = [this](data::TDataSet& d) { Q_InvoiceAfterInsert(d); };
    q.BeforeEdit = [this](data::TDataSet& d) { Q_InvoiceBeforeEdit(d); };
    q.AfterEdit = [this](data::TDataSet& d) { Q_InvoiceAfterEdit(d); };
    q.BeforePost = [this](data::TDataSet& d) { Q_InvoiceBeforePost(d); };
    q.AfterPost = [this](data::TDataSet& d) { Q_InvoiceAfterPost(d); };
    q.BeforeDelete = [this](data::TDataSet& d) { Q_InvoiceBeforeDelete(d); };
    q.AfterDelete = [this](data::TDataSet& d) { Q_InvoiceAfterDelete(d); };
    q.AfterScroll = [this](data::TDataSet& d) { Q_InvoiceAfterScroll(d); };
    ligaPainelInvoices();
    desenhaInvoices();
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterOpen(data::TDataSet& d) {
    // Opening reads the rows anew, so the list of inserts awaiting a commit starts empty.
    invoicesSemCommit_.clear();
    for (const char* campo : {"valor_frete", "valor_moeda_venda", "valor_moeda_nacional",
                              "percentual_comissao", "VALOR_PREVISTO"})
        d.FieldByName(campo).setDisplayFormat(",0.00");
    d.FieldByName("valor_taxa_cambio").setDisplayFormat(",0.0000");
    // The masks come from the parameter row. With that dataset closed or empty no field is read,
    // and both masks are set empty.
    const bool temParametro = Q_ParametroExportacao->Active() && !Q_ParametroExportacao->IsEmpty();
    for (auto [campo, mascara] :
         {std::pair{"NUMERO_RE", "MASCARA_NUMERO_RE"}, std::pair{"NUMERO_SD", "MASCARA_NUMERO_SD"}})
        d.FieldByName(campo).setEditMask(
            temParametro ? rtl::Trim(Q_ParametroExportacao->FieldByName(mascara).AsString()) : "");
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeInsert(data::TDataSet&) {
    data::TQuery& h = cabecalho();
    // For the first invoice the order under edit is saved, so that the invoice can refer to a
    // stored order, and then returned to edit. Once the order has an invoice this step is skipped.
    if (cabecalhoEmEdicao() && Q_Invoice->IsEmpty()) {
        Grava();
        h.Edit();
    }
    // Without a customer the insert is refused: the user is taken to the tab and field to fill,
    // and the abort keeps the row from being created.
    if (!h.FieldByName("CODIGO_CLIENTE").IsNull()) return;
    mensagemInvoices(*this, "É necessário informar o importador!", ui::TMsgDlgType::mtInformation);
    PageControl1->setActivePage(TabDados);
    // A disabled or hidden control cannot take the focus, hence both checks.
    if (DBEdit4->enabled() && DBEdit4->canFocus()) DBEdit4->setFocus();
    rtl::abort();
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterInsert(data::TDataSet& d) {
    data::TQuery& h = cabecalho();
    // The defaults are laid down in layers and a later copy wins. MODO_TRANSPORTE, for example,
    // starts as "M" and takes the mode of the order's last invoice when there is one.
    auto copia = [&](const char* destino, const rtl::Variant& valor) {
        d.FieldByName(destino).setValue(valor);
    };
    copia("PERCENTUAL_COMISSAO", h.FieldValues("PERCENTUAL_COMISSAO"));
    copia("TIPO_COMISSAO", h.FieldValues("TIPO_COMISSAO"));
    copia("dados_banco_comissao", h.FieldValues("DADOS_BANCO"));
    // The id is drawn at insert, so it is already known when gravaInvoiceJa needs it to remember
    // the row.
    copia("id_invoice", frame::ProximoSequencial("novra_ven.sq_invoice"));
    copia("id_ordem_venda", h.FieldValues("ID_ORDEM_VENDA"));
    for (const char* campo : {"valor_taxa_cambio", "valor_moeda_venda", "valor_moeda_nacional", "valor_frete",
                              "TIPO_DECLARACAO_EXP"})
        copia(campo, 0);
    copia("numero_invoice", h.FieldValues("numero_referencia_frigorifico"));
    copia("MODO_TRANSPORTE", "M");
    copia("codigo_empresa_faturamento", h.FieldValues("codigo_empresa"));
    const data::TQuery& empresa = *lista_.Q_Empresa;
    copia("desc_empresa_faturamento", empresa.Active() && !empresa.IsEmpty()
                                          ? empresa.FieldValues("DESC_EMPRESA_FATURAMENTO")
                                          : rtl::Null());
    // Code and name are copied together or not at all, so the name shown belongs to the code
    // stored.
    if (!h.FieldByName("CODIGO_DESPACHANTE").IsNull()) {
        copia("CODIGO_DESPACHANTE", h.FieldValues("CODIGO_DESPACHANTE"));
        copia("RAZAO_SOCIAL_DESPACHANTE", h.FieldValues("RAZAO_SOCIAL_DESPACHANTE"));
    }
    auto ultima = consulta<data::TQuery>("Q_TransporteUltimaInvoice");
    ultima->SQL().setText(SelectTransporteUltimaInvoice());
    ultima->ParamByName("id_ordem_venda").setValue(h.FieldValues("ID_ORDEM_VENDA"));
    ultima->Open();
    // An earlier invoice of the same order supplies transport, ports and banks. The proforma is
    // consulted only when there is none, and gives just the ports.
    if (!ultima->IsEmpty()) {
        const std::pair<const char*, const char*> transporte[] = {
            {"modo_transporte", "modo_transporte"},
            {"Id_Companhia_Transporte", "Id_Companhia_Transporte"},
            {"porto_origem", "porto_origem"},
            {"porto_destino", "porto_destino"},
            {"dados_banco", "dados_banco"},
            {"banco_co_responsavel", "banco_co_responsavel"},
            {"DESC_MODO_TRANSPORTE", "desc_modo_transporte"},
            {"COMPANHIA_TRANSPORTE", "companhia"},
            {"DESC_PORTO_ORIGEM", "desc_porto_origem"},
            {"DESC_PORTO_DESTINO", "desc_porto_destino"},
        };
        for (auto [destino, origem] : transporte)
            copia(destino, ultima->FieldValues(origem));
    } else {
        // The proforma is opened on demand with the order's number; one that is already open is
        // used as it stands.
        if (!Q_Proforma->Active()) abreProforma(h.FieldByName("NUMERO_PROFORMA").AsString());
        if (!Q_Proforma->IsEmpty()) {
            copia("PORTO_ORIGEM", Q_Proforma->FieldValues("PORTO_ORIGEM"));
            copia("PORTO_DESTINO", Q_Proforma->FieldValues("PORTO_DESTINO"));
            copia("DESC_PORTO_ORIGEM", Q_Proforma->FieldValues("DESCRICAO_PORTO_ORIGEM"));
            copia("DESC_PORTO_DESTINO", Q_Proforma->FieldValues("DESCRICAO_PORTO_DESTINO"));
        }
    }
    // The invoice window may not exist, and the lookup by name may find nothing; in both cases the
    // row still gets its defaults.
    auto* numero = F_OrdemVendaExportacaoDetalheInvoice != nullptr
                       ? F_OrdemVendaExportacaoDetalheInvoice->find<ui::TDBEdit>("DBEdit3")
                       : nullptr;
    // The field is unlocked first and locked again only under automatic numbering, so a lock left
    // by an earlier insert does not persist.
    if (numero != nullptr) numero->setReadOnly(false);
    if (parametro("NUMERACAO_AUTOMATICA_INVOICE") == 1) {
        // The number copied from the order above is dropped; Q_InvoiceBeforePost gives the final
        // one.
        d.FieldByName("NUMERO_INVOICE").Clear();
        if (numero != nullptr) numero->setReadOnly(true);
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeEdit(data::TDataSet& d) {
    // During a refresh of the totals these values must not be captured, and Q_InvoiceAfterEdit
    // must not put them back, or the old totals would replace the new.
    if (gravandoTotais_) return;
    ValorMoedaVenda = d.FieldValues("VALOR_MOEDA_VENDA");
    ValorMoedaNacional = d.FieldValues("VALOR_MOEDA_NACIONAL");
    ValorFrete = d.FieldValues("VALOR_FRETE");
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterEdit(data::TDataSet& d) {
    if (gravandoTotais_) return;
    // Written only where they differ: the row does not count as changed by its own totals.
    for (auto [campo, valor] :
         {std::pair{"valor_moeda_venda", &ValorMoedaVenda},
          std::pair{"valor_moeda_nacional", &ValorMoedaNacional}, std::pair{"valor_frete", &ValorFrete}})
        if (!(d.FieldValues(campo) == *valor)) d.FieldByName(campo).setValue(*valor);
    // The lock is worked out again at the start of each user edit, since the billing state may
    // have changed since the last one.
    travaEmpresaFaturamento();
}

void TF_OrdemVendaExportacaoDetalhe::travaEmpresaFaturamento() {
    // The query is created on first use and kept; later calls change just its parameter.
    if (!consultaFaturado_) {
        consultaFaturado_ = consulta<data::TQuery>("Q_ContainerFaturado");
        consultaFaturado_->SQL().setText(SelectContainerPedidoFaturado());
    }
    data::TQuery& faturado = *consultaFaturado_;
    faturado.Close();
    faturado.ParamByName("id_invoice").setValue(Q_Invoice->FieldValues("ID_INVOICE"));
    faturado.Open();
    // One row found is enough to lock. The answer is copied out so that the query can be closed
    // before the controls are touched.
    const bool travado = !faturado.IsEmpty();
    faturado.Close();
    if (F_OrdemVendaExportacaoDetalheInvoice == nullptr) return;
    // The system's menu colour, which the stand-in's palette does not name.
    constexpr ui::TColor clMenu = static_cast<ui::TColor>(0xFF000004);
    TF_OrdemVendaExportacaoDetalheInvoice& janela = *F_OrdemVendaExportacaoDetalheInvoice;
    // The company field and its button are locked together, and the unlocked branch restores the
    // normal colour, so the state of the previous invoice does not linger.
    janela.DBEdit10->setEnabled(!travado);
    janela.DBEdit10->setColor(travado ? clMenu : ui::clWindow);
    janela.SpeedButton4->setEnabled(!travado);
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforePost(data::TDataSet& d) {
    if (gravandoTotais_) return;
    data::TQuery& h = cabecalho();
    // The national amount is recomputed at each user post and replaces what the field held:
    // 1000.00 at a rate of 5.25 gives 5250.00, and a missing rate counts as 0 and gives 0.
    d.FieldByName("valor_moeda_nacional")
        .setValue(rtl::multiplyDecimal(rtl::Number::of(numeroInvoices(d.FieldValues("valor_moeda_venda"))),
                                       rtl::Number::of(numeroInvoices(d.FieldValues("valor_taxa_cambio"))))
                      .real);
    // The user sees the description and the code follows it: "Aéreo" stores "A". The match is
    // exact, and a text outside the three leaves the code as it was.
    const std::string modo = d.FieldByName("DESC_MODO_TRANSPORTE").AsString();
    for (auto [texto, codigo] :
         {std::pair{"Marítimo", "M"}, std::pair{"Aéreo", "A"}, std::pair{"Rodoviário", "R"}})
        if (modo == texto) d.FieldByName("MODO_TRANSPORTE").setAsString(codigo);
    // The number is drawn at the post of a new row, so an abandoned insert draws none and an
    // edited invoice keeps the one it has.
    if (d.State() == data::dsInsert && parametro("NUMERACAO_AUTOMATICA_INVOICE") == 1)
        d.FieldByName("NUMERO_INVOICE")
            .setAsString(ProximoNumeroInvoice(Q_Invoice->database(), empresaMatriz));
    if (d.State() == data::dsEdit) {
        bool mudou = false;
        // One changed field is enough: a commission going from 2 to 3 sets the flag even when type
        // and agent stay the same. The comparison is with the values from before the edit.
        for (const char* campo : {"PERCENTUAL_COMISSAO", "TIPO_COMISSAO", "CODIGO_AGENTE"})
            mudou = mudou || !(d.FieldByName(campo).Value() == d.FieldByName(campo).OldValue());
        if (mudou) {
            data::TQuery& faturado = *Q_VerificaPedFaturado;
            faturado.Close();
            faturado.ParamByName("id_invoice").setValue(d.FieldValues("ID_INVOICE"));
            faturado.ParamByName("codigo_empresa").setValue(h.FieldValues("codigo_empresa"));
            faturado.Open();
            // The question appears only when the query finds a row. Any answer but yes cancels the
            // whole edit, not just the commission fields, and the abort then stops the post.
            if (!faturado.IsEmpty() &&
                requireApplication().messageDlg("Deseja calcular comissão?", ui::TMsgDlgType::mtConfirmation,
                                                ui::mbYesNo) != ui::mrYes) {
                mensagemInvoices(*this, "Operação cancelada pelo Usuário", ui::TMsgDlgType::mtConfirmation);
                d.Cancel();
                rtl::abort();
            }
        }
    }
    // Both partners are checked on inserts as well as edits, and the first inactive one ends the
    // post.
    verificaEntidadeInvoice(*this, d.FieldValues("codigo_agente"), "novra_fin.representante",
                            "codigo_representante",
                            "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de "
                            "Entidades! ");
    verificaEntidadeInvoice(
        *this, d.FieldValues("codigo_despachante"), "novra_mat.fornecedor", "codigo_fornecedor",
        "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ");
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterPost(data::TDataSet&) {
    // The post made by RecalculaTotalInvoice stops here, so computed totals do not reach the
    // database through it.
    if (!gravandoTotais_) gravaInvoiceJa(false);
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceBeforeDelete(data::TDataSet& d) {
    auto containers = consulta<data::TQuery>("Q_ContainersInvoice");
    containers->SQL().setText(SelectContainersInvoice());
    containers->ParamByName("id_invoice").setValue(d.FieldValues("ID_INVOICE"));
    containers->Open();
    // A null count is read as 0, which lets the deletion go on. Otherwise the abort below keeps
    // the invoice.
    if (numeroInvoices(containers->FieldValues("QUANTIDADE")) == 0) return;
    mensagemInvoices(*this,
                     "Invoice possui containers vinculados e não pode ser excluída! Exclua os containers "
                     "antes de excluir a invoice.",
                     ui::TMsgDlgType::mtWarning);
    rtl::abort();
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterDelete(data::TDataSet&) {
    gravaInvoiceJa(true);
}

void TF_OrdemVendaExportacaoDetalhe::Q_InvoiceAfterScroll(data::TDataSet&) {
    // Captions follow the row that becomes current. The refresh of the totals does not change the
    // transport mode, so it skips this.
    if (!gravandoTotais_) AjustaColunasTransporte();
}

// The cache holds this one change: it is written now, so that nothing waits for a later apply that
// a forgetting cache would skip.
void TF_OrdemVendaExportacaoDetalhe::gravaInvoiceJa(bool excluindo) {
    data::TQuery& q = *Q_Invoice;
    // A post that changed nothing leaves no update in the cache and writes nothing.
    if (!q.UpdatesPending()) return;
    data::TDatabase& banco = q.database();
    // These three values are read before the write: it may use a transaction of its own, and it
    // settles the row's status, after which an insert could no longer be told from an edit.
    const bool propria = !banco.InTransaction();
    const bool inserida = !excluindo && q.UpdateStatus() == data::usInserted;
    const double id = numeroInvoices(q.FieldValues("ID_INVOICE"));
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // A failed deletion is undone in the cache so that the row shows again. A failed post
        // returns to edit with the typed values, unless the dataset is already editing.
        if (excluindo)
            q.CancelUpdates();
        else if (!forms::EmEdicao(q))
            q.Edit();
        throw;
    }
    // An insert inside the caller's transaction can still be rolled back while the dataset
    // believes it stored, so its id is remembered. With a transaction of its own there is nothing
    // left to wait for.
    if (inserida && !propria) invoicesSemCommit_.push_back(id);
}

void TF_OrdemVendaExportacaoDetalhe::aplicaInvoice(data::TUpdateKind kind, data::TUpdateAction& action) {
    // The old value is the key under which the row was last known, and so the one to look for in
    // the list.
    const double id = numeroInvoices(Q_Invoice->FieldByName("ID_INVOICE").OldValue());
    const auto pendente = std::find(invoicesSemCommit_.begin(), invoicesSemCommit_.end(), id);
    // An insert needs no lookup, and a row not on the list goes straight to its statement, so the
    // extra query runs just for doubtful rows.
    if (kind != data::ukInsert && pendente != invoicesSemCommit_.end()) {
        auto gravada = consulta<data::TQuery>("Q_InvoiceGravada");
        gravada->SQL().setText(SelectInvoiceGravada());
        gravada->ParamByName("id_invoice").setValue(id);
        gravada->Open();
        // Say invoice 120 was inserted and the caller rolled back. Its next edit arrives as a
        // modification, finds no stored row and is applied as an insert. The id stays listed on
        // this path, so the change after that is checked again.
        if (gravada->IsEmpty()) {
            // The transaction that wrote it rolled back: the row is inserted again, or has nothing to
            // delete.
            if (kind == data::ukModify) Upd_Invoice->Apply(data::ukInsert);
            action = data::uaApplied;
            return;
        }
        invoicesSemCommit_.erase(pendente);
    }
    Upd_Invoice->Apply(kind);
    // uaApplied tells the dataset that the handler has done the write itself.
    action = data::uaApplied;
}

} // namespace exportorders
