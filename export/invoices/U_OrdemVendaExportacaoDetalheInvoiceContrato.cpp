// The invoice window's exchange-contract tab: the advances and applications grids, their permission,
// the defaults of a new row, the contract a row resolves to, and each change written at once.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/invoices/ConsultasInvoiceContrato.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"

#include <memory>
#include <string>

namespace exportorders {

namespace {

// The parameter row's column as an integer; 0 without a row or for null.
int parametroContratoInvoice(const data::TQuery& parametros, const char* coluna) {
    // A query that is closed or empty has no row to read, so this is tested before the field is
    // touched. The resulting 0 makes PermissaoContratoCambio withhold the tab.
    if (!parametros.Active() || parametros.IsEmpty()) return 0;
    const data::TField& campo = parametros.FieldByName(coluna);
    return campo.IsNull() ? 0 : campo.AsInteger();
}

} // namespace

// Builds the advances and the applications sides with one shared routine, then connects their
// events. The handlers come in pairs, one for each side, and the dataset pairs lead to common
// routines that take the side as a flag or recognise it by the dataset.
void TF_OrdemVendaExportacaoDetalheInvoice::ligaContratoCambio() {
    grpAdiantamentoContrato->setCaption("A&diantamentos Contrato Câmbio");
    grpAplicacoesContrato->setCaption("&Aplicações Contrato Câmbio");
    for (ui::TButton* b : {btnIncluirAdiantamentoContrato, btnIncluirAplicacoesContrato})
        b->setCaption("Inclui Item");
    for (ui::TButton* b : {btnExcluirAdiantamentoContrato, btnExcluirAplicacoesContrato})
        b->setCaption("Exclui Item");
    for (ui::TButton* b : {btnAlteraAdiantamentoContrato, btnAlterarAplicacoesContrato})
        b->setCaption("Altera Item");
    montaContratoCambio(true);
    montaContratoCambio(false);

    // These events form the path of a movement: AfterInsert fills the defaults, BeforePost finds
    // the contract, AfterPost writes the row to the database and AfterDelete writes its removal.
    // AfterOpen sets the field formats.
    Q_Adiantamento->AfterInsert = [this](data::TDataSet& d) { Q_AdiantamentoAfterInsert(d); };
    Q_Aplicacao->AfterInsert = [this](data::TDataSet& d) { Q_AplicacaoAfterInsert(d); };
    Q_Adiantamento->AfterOpen = [this](data::TDataSet& d) { Q_AdiantamentoAfterOpen(d); };
    Q_Aplicacao->AfterOpen = [this](data::TDataSet& d) { Q_AplicacaoAfterOpen(d); };
    Q_Adiantamento->BeforePost = [this](data::TDataSet& d) { Q_AdiantamentoBeforePost(d); };
    Q_Aplicacao->BeforePost = [this](data::TDataSet& d) { Q_AplicacaoBeforePost(d); };
    Q_Adiantamento->AfterPost = [this](data::TDataSet& d) { Q_AdiantamentoAfterPost(d); };
    Q_Aplicacao->AfterPost = [this](data::TDataSet& d) { Q_AplicacaoAfterPost(d); };
    Q_Adiantamento->AfterDelete = [this](data::TDataSet& d) { Q_AdiantamentoAfterDelete(d); };
    Q_Aplicacao->AfterDelete = [this](data::TDataSet& d) { Q_AplicacaoAfterDelete(d); };

    using Validacao = std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&, ui::TcxGridDBColumn&,
                                         rtl::Variant&, std::string&, bool&)>;
    // Turns a member function into a column's validation event. The function is captured by value
    // because the event fires long after this method has returned and its parameter is gone.
    const auto valida = [this](ui::TcxGridDBColumn& coluna, Validacao acao) {
        coluna.properties().OnValidate = [this, acao](ui::TcxGridDBColumn& c, rtl::Variant& v, std::string& t,
                                                      bool& e) { acao(*this, c, v, t, e); };
    };
    valida(*DTVAdiantamentoCODIGO_BANCO,
           &TF_OrdemVendaExportacaoDetalheInvoice::DTVAdiantamentoCODIGO_BANCOPropertiesValidate);
    valida(*DTVAplicacaoCODIGO_BANCO,
           &TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoCODIGO_BANCOPropertiesValidate);
    // The contract number and the value are validated in the cell on the applications side; for
    // the advances this method connects validation on the bank alone.
    valida(*DTVAplicacaoNUMERO_CONTRATO,
           &TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoNUMERO_CONTRATOPropertiesValidate);
    valida(*DTVAplicacaoVALOR, &TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoVALORPropertiesValidate);
    DTVAdiantamentoCODIGO_BANCO->properties().OnButtonClick = [this](ui::TcxGridDBColumn& c, int b) {
        DTVAdiantamentoCODIGO_BANCOPropertiesButtonClick(c, b);
    };
    DTVAplicacaoCODIGO_BANCO->properties().OnButtonClick = [this](ui::TcxGridDBColumn& c, int b) {
        DTVAplicacaoCODIGO_BANCOPropertiesButtonClick(c, b);
    };
    DTVAdiantamentoNUMERO_CONTRATO->properties().OnButtonClick = [this](ui::TcxGridDBColumn& c, int b) {
        DTVAdiantamentoNUMERO_CONTRATOPropertiesButtonClick(c, b);
    };
    DTVAplicacaoNUMERO_CONTRATO->properties().OnButtonClick = [this](ui::TcxGridDBColumn& c, int b) {
        DTVAplicacaoNUMERO_CONTRATOPropertiesButtonClick(c, b);
    };
    DTVAdiantamento->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        DTVAdiantamentoKeyDown(s, k, sh);
    };
    DTVAplicacao->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        DTVAplicacaoKeyDown(s, k, sh);
    };
    btnIncluirAdiantamentoContrato->OnClick = [this](ui::TComponent* s) {
        btnIncluirAdiantamentoContratoClick(s);
    };
    btnIncluirAplicacoesContrato->OnClick = [this](ui::TComponent* s) {
        btnIncluirAplicacoesContratoClick(s);
    };
    btnAlteraAdiantamentoContrato->OnClick = [this](ui::TComponent* s) {
        btnAlteraAdiantamentoContratoClick(s);
    };
    btnAlterarAplicacoesContrato->OnClick = [this](ui::TComponent* s) {
        btnAlterarAplicacoesContratoClick(s);
    };
    btnExcluirAdiantamentoContrato->OnClick = [this](ui::TComponent* s) {
        btnExcluirAdiantamentoContratoClick(s);
    };
    btnExcluirAplicacoesContrato->OnClick = [this](ui::TComponent* s) {
        btnExcluirAplicacoesContratoClick(s);
    };
}

// Sets up the query, update statements, grid and columns of one side, chosen by the flag. It
// creates a grid level and footer sums, so it must run once for each side; a second run would add
// them again.
void TF_OrdemVendaExportacaoDetalheInvoice::montaContratoCambio(bool adiantamento) {
    data::TQuery& q = consultaContrato(adiantamento);
    data::TUpdateSQL& upd = adiantamento ? *Upd_Adiantamento : *Upd_Aplicacao;
    q.SQL().setText(SelectMovimentosContratoInvoice(adiantamento));
    // A null value carries no type of its own, so the parameter's type is declared first.
    // ReabreContratoCambio later replaces the null with the id of the open invoice.
    q.ParamByName("ID_INVOICE").setDataType(data::TFieldType::ftFloat);
    q.ParamByName("ID_INVOICE").setValue(rtl::Null());
    // With cached updates a post or delete stays in memory until it is applied.
    // gravaMovimentoContrato and gravaExclusaoContrato do that right after each change; without
    // them the grid would show changes the database does not have.
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    // Both sides write through the same three statements. What separates an advance from an
    // application is the ADIANTAMENTO field that novoMovimentoContrato sets.
    upd.InsertSQL().setText(InsertMovimentoContratoInvoice());
    upd.ModifySQL().setText(UpdateMovimentoContratoInvoice());
    upd.DeleteSQL().setText(DeleteMovimentoContratoInvoice());

    Grade& visao = adiantamento ? *DTVAdiantamento : *DTVAplicacao;
    ui::TcxGrid& grade = adiantamento ? *cxGridAdiantamento : *cxGridAplicacao;
    ui::TPanel& painel = adiantamento ? *pnlAdiantamentoContrato : *pnlAplicacoesContrato;
    painel.setAlign(ui::TAlign::alRight);
    painel.setWidth(100);
    grade.setAlign(ui::TAlign::alClient);
    grade.createLevel(grade.name() + "Level1")->setGridView(&visao);
    visao.dataController().setDataSource(adiantamento ? DS_Adiantamento.get() : DS_Aplicacao.get());
    // Rows leave only through "Exclui Item", which refuses a liquidated movement and asks the rights.
    visao.setOptionsData({.editing = true, .inserting = true, .deleting = false});
    // Inserting and the new item row are switched on here as a starting state;
    // PermissaoContratoCambio sets both again from the parameter.
    visao.setOptionsView({.groupByBox = false,
                          .footer = true,
                          .newItemRow = true,
                          .newItemRowInfoText = "Clique aqui para incluir um novo Registro"});

    struct ColunaContrato {
        Coluna* coluna;
        const char* campo;
        const char* titulo;
    };
    // The applications list has two columns more, the rate and the value in reais, because
    // resolveContrato fills those fields for applications alone.
    const std::vector<ColunaContrato> colunas =
        adiantamento
            ? std::vector<ColunaContrato>{{DTVAdiantamentoDATA_MOVIMENTO, "DATA_MOVIMENTO", "Data"},
                                          {DTVAdiantamentoCODIGO_BANCO, "CODIGO_BANCO", "Banco"},
                                          {DTVAdiantamentoNOME_BANCO, "NOME_BANCO", "Nome"},
                                          {DTVAdiantamentoNUMERO_CONTRATO, "NUMERO_CONTRATO",
                                           "Contrato Câmbio"},
                                          {DTVAdiantamentoVALOR, "VALOR", "Valor"},
                                          {DTVAdiantamentoOBSERVACAO, "OBSERVACAO", "Observação"}}
            : std::vector<ColunaContrato>{{DTVAplicacaoDATA_MOVIMENTO, "DATA_MOVIMENTO", "Data"},
                                          {DTVAplicacaoCODIGO_BANCO, "CODIGO_BANCO", "Banco"},
                                          {DTVAplicacaoNOME_BANCO, "NOME_BANCO", "Nome"},
                                          {DTVAplicacaoNUMERO_CONTRATO, "NUMERO_CONTRATO", "Contrato Câmbio"},
                                          {DTVAplicacaoVALOR_TAXA, "VALOR_TAXA", "Taxa"},
                                          {DTVAplicacaoVALOR, "VALOR", "Valor"},
                                          {DTVAplicacaoVALOR_REAIS, "VALOR_REAIS", "Valor (R$)"},
                                          {DTVAplicacaoOBSERVACAO, "OBSERVACAO", "Observação"}};
    for (const ColunaContrato& c : colunas) {
        c.coluna->setFieldName(c.campo);
        c.coluna->setCaption(c.titulo);
        // Copied into a string so that the comparisons below compare the text; between two plain
        // character pointers they would compare addresses.
        const std::string campo = c.campo;
        if (campo == "DATA_MOVIMENTO") c.coluna->properties().setKind(ui::TcxEditorKind::DateEdit);
        // The button editor gives the cell the button whose click ligaContratoCambio connects for
        // these two columns.
        if (campo == "CODIGO_BANCO" || campo == "NUMERO_CONTRATO")
            c.coluna->properties().setKind(ui::TcxEditorKind::ButtonEdit);
        // Read-only through the editor: the integration lock switches the columns' editing, never these.
        if (campo == "NOME_BANCO" || campo == "VALOR_TAXA" || campo == "VALOR_REAIS")
            c.coluna->properties().setReadOnly(true);
        // The second section of the format is for negative values: -1234.5 is shown in
        // parentheses, as (1,234.50), with the separators of the locale.
        if (campo == "VALOR") c.coluna->setDisplayFormat(",0.00;(,0.00)");
        if (campo == "OBSERVACAO") {
            c.coluna->properties().setKind(ui::TcxEditorKind::PopupMemo);
            c.coluna->properties().setMaxLength(1000);
        }
    }
    if (adiantamento) {
        // The footer sums are kept in members because the balance is worked out from them, not
        // just displayed under the column.
        somaAdiantamento = visao.addFooterSummary(*DTVAdiantamentoVALOR, ui::TcxSummaryKind::skSum, ",0.00");
    } else {
        somaAplicacao = visao.addFooterSummary(*DTVAplicacaoVALOR, ui::TcxSummaryKind::skSum, ",0.00");
        somaAplicacaoReais =
            visao.addFooterSummary(*DTVAplicacaoVALOR_REAIS, ui::TcxSummaryKind::skSum, ",0.00");
    }
}

// Shows and opens the tab for editing when the order window's parameter is exactly 1. A missing
// row, a null or another number hides both panels and closes both grids to typing.
void TF_OrdemVendaExportacaoDetalheInvoice::PermissaoContratoCambio() {
    const bool vincula =
        parametroContratoInvoice(*ordem.Q_ParametroExportacao, "PERMITE_VINC_CONTRATO_INVOICE") == 1;
    for (ui::TPanel* painel : {pnlAdiantamentoContrato, pnlAplicacoesContrato}) {
        painel->setEnabled(vincula);
        painel->setVisible(vincula);
    }
    for (Grade* visao : {DTVAdiantamento, DTVAplicacao}) {
        // The options are read, changed and written back so that the others survive. In particular
        // deleting keeps the false it got in montaContratoCambio, even when the permission is
        // granted.
        ui::TcxGridOptionsData dados = visao->optionsData();
        dados.inserting = vincula;
        dados.editing = vincula;
        visao->setOptionsData(dados);
        ui::TcxGridOptionsView vista = visao->optionsView();
        vista.newItemRow = vincula;
        visao->setOptionsView(vista);
    }
}

// Reads one side's movements again for the invoice now open; the caller decides whether the totals
// follow.
void TF_OrdemVendaExportacaoDetalheInvoice::ReabreContratoCambio(data::TQuery& consulta,
                                                                 bool atualizaTotais) {
    {
        // Holds the controls still while the query closes and opens, so they see one change. The
        // inner block ends this guard before the totals are refreshed, when the grids must be
        // attached again for their sums to be read.
        data::DisabledControls umaMudanca(consulta);
        consulta.Close();
        // Without an open invoice the parameter goes back to null, so the movements of the invoice
        // read before are not asked for again.
        consulta.ParamByName("ID_INVOICE")
            .setValue(MainTable != nullptr && MainTable->Active()
                          ? MainTable->FieldByName("ID_INVOICE").Value()
                          : rtl::Null());
        consulta.Open();
    }
    // The totals' balance reads the grids' sums: it follows every re-read of them.
    if (atualizaTotais) AtualizaTotais();
}

// Gives the order's header dataset to the methods that need the company or the preferred contract.
// A missing header raises an error with a clear message where a null pointer would otherwise be
// followed.
data::TDataSet& TF_OrdemVendaExportacaoDetalheInvoice::ordemContrato() const {
    if (ordem.MainTable == nullptr) throw rtl::Error("A janela da ordem não tem cabeçalho aberto.");
    return *ordem.MainTable;
}

rtl::Variant TF_OrdemVendaExportacaoDetalheInvoice::empresaOrdemContrato() const {
    return ordemContrato().FieldByName("CODIGO_EMPRESA").Value();
}

// Saves the invoice and puts it straight back into edit, so the user can go on working in the
// window. The base class's Grava is named explicitly, so an override in this class is not run.
// MainTable must exist; resolveContrato checks that before calling.
void TF_OrdemVendaExportacaoDetalheInvoice::gravaInvoiceContrato() {
    forms::TF_DetailGrid5::Grava();
    MainTable->Edit();
}

// Sets the display format and the contract number's mask on each open. The mask comes from the
// order window's parameters; without a parameter row it is empty and the number is typed freely.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterOpen(data::TDataSet& DataSet) {
    DataSet.FieldByName("VALOR").setDisplayFormat(",0.00");
    DataSet.FieldByName("NUMERO_CONTRATO")
        .setEditMask(rtl::utf8::trim(
            ordem.Q_ParametroExportacao->Active() && !ordem.Q_ParametroExportacao->IsEmpty()
                ? ordem.Q_ParametroExportacao->FieldByName("MASCARA_CONTRATO_CAMBIO").AsString()
                : std::string()));
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterOpen(data::TDataSet& DataSet) {
    // The advances handler works on the dataset it is given, so it can set the shared fields here;
    // the two fields that only applications show follow.
    Q_AdiantamentoAfterOpen(DataSet);
    DataSet.FieldByName("VALOR_REAIS").setDisplayFormat(",0.00");
    DataSet.FieldByName("VALOR_TAXA").setDisplayFormat(",0.0000");
}

// Fills a new movement for either side. Both get a key, the order's company, the side flag, the
// invoice and a zero value; an advance also gets the order's preferred contract, if there is one.
void TF_OrdemVendaExportacaoDetalheInvoice::novoMovimentoContrato(data::TDataSet& DataSet,
                                                                  bool adiantamento) {
    DataSet.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO")
        .setAsFloat(frame::ProximoSequencial("NOVRA_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO"));
    DataSet.FieldByName("CODIGO_EMPRESA").setValue(empresaOrdemContrato());
    DataSet.FieldByName("ADIANTAMENTO").setAsInteger(adiantamento ? 1 : 0);
    // If the invoice itself is still being inserted, this id is provisional: resolveContrato saves
    // the invoice first and copies the id again.
    DataSet.FieldByName("ID_INVOICE").setValue(MainTable->FieldByName("ID_INVOICE").Value());
    // Starting at 0 and not null matters for applications: with a rate found, aplicaTaxaContrato
    // computes 0 reais for an untouched value, while a null would leave the field empty.
    DataSet.FieldByName("VALOR").setAsFloat(0);
    if (!adiantamento) return;
    const data::TDataSet& o = ordemContrato();
    // The preferred number decides for all three fields. When it is blank, the bank is not
    // proposed either, so a row does not start with a bank that lacks its contract.
    if (rtl::utf8::trim(o.FieldByName("NUMERO_CONTRATO_PREFERENCIA").AsString()).empty()) return;
    DataSet.FieldByName("CODIGO_BANCO").setValue(o.FieldByName("CODIGO_BANCO_PREFERENCIA").Value());
    DataSet.FieldByName("NOME_BANCO").setValue(o.FieldByName("NOME_BANCO_PREFERENCIA").Value());
    DataSet.FieldByName("NUMERO_CONTRATO").setValue(o.FieldByName("NUMERO_CONTRATO_PREFERENCIA").Value());
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterInsert(data::TDataSet& DataSet) {
    novoMovimentoContrato(DataSet, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterInsert(data::TDataSet& DataSet) {
    novoMovimentoContrato(DataSet, false);
}

// Stores the rate and derives the value in reais from it, so the two fields change together.
void TF_OrdemVendaExportacaoDetalheInvoice::aplicaTaxaContrato(data::TDataSet& DataSet,
                                                               const rtl::Variant& taxa) {
    DataSet.FieldByName("VALOR_TAXA").setValue(taxa);
    const data::TField& valor = DataSet.FieldByName("VALOR");
    data::TField& reais = DataSet.FieldByName("VALOR_REAIS");
    // A missing rate or value gives no product. The result is cleared, since a 0 would look like a
    // computed amount and an old figure would no longer match the rate.
    if (taxa.isNull() || valor.IsNull()) {
        reais.Clear();
        return;
    }
    // As the database multiplies NUMBERs: 1234.56 at 5.1 is 6296.256, not the binary 6296.255999999999.
    reais.setAsFloat(
        rtl::multiplyDecimal(rtl::Number::of(valor.AsFloat()), rtl::Number::of(taxa.asDouble())).real);
}

// Runs before each post and links the movement to a contract by bank, number and company. It saves
// a new invoice if needed, looks the contract up, fills the link and, for applications, the rate,
// and aborts the post when no contract is found.
void TF_OrdemVendaExportacaoDetalheInvoice::resolveContrato(data::TDataSet& DataSet, bool adiantamento) {
    // A movement refers to its invoice, so an invoice still being inserted is saved first and its
    // id copied to the row. This happens before the lookup: a contract that is not found refuses
    // the movement, but the invoice save has already run.
    if (MainTable != nullptr && MainTable->State() == data::dsInsert) {
        gravaInvoiceContrato();
        DataSet.FieldByName("ID_INVOICE").setValue(MainTable->FieldByName("ID_INVOICE").Value());
    }
    // The query lives for this one lookup, and its owner frees it even when the abort at the end
    // leaves by exception.
    auto contrato = std::make_unique<data::TQuery>("Q_ContratoInvoice");
    contrato->setDatabaseName("Data_Base");
    contrato->SQL().setText(SelectContratoGrupoInvoice());
    contrato->ParamByName("CODIGO_BANCO").setValue(DataSet.FieldByName("CODIGO_BANCO").Value());
    contrato->ParamByName("NUMERO_CONTRATO").setValue(DataSet.FieldByName("NUMERO_CONTRATO").Value());
    // An advance is searched under the company stored in its own row, an application under the
    // company of the order now open.
    contrato->ParamByName("CODIGO_EMPRESA")
        .setValue(adiantamento ? DataSet.FieldByName("CODIGO_EMPRESA").Value() : empresaOrdemContrato());
    contrato->Open();
    const bool achou = !contrato->IsEmpty();
    // The link is rewritten in both outcomes. If the user changes the number to one that does not
    // exist, the null replaces the id of the former contract before the post is refused.
    DataSet.FieldByName("ID_CONTRATO_CAMBIO")
        .setValue(achou ? contrato->FieldByName("ID_CONTRATO_CAMBIO").Value() : rtl::Null());
    // The rate is the contract's, not typed: a value of 1000 under a contract with rate 5.1 gives
    // 5100 reais. Without a contract the null rate also clears the reais.
    if (!adiantamento)
        aplicaTaxaContrato(DataSet, achou ? contrato->FieldByName("VALOR_CAMBIO").Value() : rtl::Null());
    // The row is complete at this point, so the post goes on; what follows handles a contract that
    // was not found.
    if (achou) return;
    frame::Application().messageDlg("Contrato Câmbio inexistente !", ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoBeforePost(data::TDataSet& DataSet) {
    resolveContrato(DataSet, true);
}

// The false flag makes the lookup use the order's company and fill the rate and the reais, which
// an advance does not have.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoBeforePost(data::TDataSet& DataSet) {
    resolveContrato(DataSet, false);
}

// The cache forgets a change only once the database holds it; a failed write keeps the row, in edit,
// for a retry.
void TF_OrdemVendaExportacaoDetalheInvoice::gravaMovimentoContrato(data::TDataSet& DataSet) {
    // The event delivers a plain dataset, while the write needs the query, so the side is
    // recognised by address. Anything that is not the advances query is taken as the applications.
    forms::GravaRegistro(&DataSet == Q_Adiantamento.get() ? *Q_Adiantamento : *Q_Aplicacao,
                         forms::Aplicacao::PrimeiroErro, {});
    // Reached only if the write returns without an exception, so the totals are not recomputed for
    // a row that was not stored.
    totaisAposGravacaoContrato();
}

// A failed delete brings the row back (the cache holds no other change: each one is written at once).
void TF_OrdemVendaExportacaoDetalheInvoice::gravaExclusaoContrato(data::TDataSet& DataSet) {
    data::TQuery& q = &DataSet == Q_Adiantamento.get() ? *Q_Adiantamento : *Q_Aplicacao;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        // Discarding the cache undoes the pending delete, and the error is then thrown on so that
        // the user learns the row was not removed. The totals are left alone, since nothing
        // changed in the database.
        q.CancelUpdates();
        throw;
    }
    totaisAposGravacaoContrato();
}

// The change is in the database by now: a failed refresh must not present it as unstored. The totals
// stay closed, so the balance reads 0 and no movement is added on a stale one until the next re-read.
void TF_OrdemVendaExportacaoDetalheInvoice::totaisAposGravacaoContrato() {
    try {
        AtualizaTotais();
    } catch (const std::exception&) {
        Q_Total->Close();
    }
}

// Posting has only moved the row into the cache; this event is what sends it to the database.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterPost(data::TDataSet& DataSet) {
    gravaMovimentoContrato(DataSet);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterPost(data::TDataSet& DataSet) {
    gravaMovimentoContrato(DataSet);
}

// The row has left the grid but its removal is still pending in the cache. Deletes take their own
// route because a failed one must restore the row, whereas a failed post keeps it open for
// correction.
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterDelete(data::TDataSet& DataSet) {
    gravaExclusaoContrato(DataSet);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterDelete(data::TDataSet& DataSet) {
    gravaExclusaoContrato(DataSet);
}

} // namespace exportorders
