// The order's discounts: the financial tab's discount grid and its rules.
#include "export/containers/ConsultasDescontos.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheDesconto.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <exception>
#include <string>
#include <tuple>

namespace exportorders {

namespace descontosordem {

// Refuses the post with the error box; the row stays in edit.
[[noreturn]] void recusa(const char* mensagem) {
    frame::Application().messageDlg(mensagem, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    // The abort does not return to the caller, so BeforePost stops right after the message and
    // nothing further is written to the row.
    rtl::abort();
}

// The one value of the statement's first row, null when it returns none.
rtl::Variant primeiroValor(data::TQuery& consulta) {
    consulta.Open();
    // A first column that is itself null gives the same result as no row at all; BeforePost treats
    // both as "not found". The value is held in a local, so the query can be closed before it is
    // returned.
    const rtl::Variant valor = consulta.IsEmpty() ? rtl::Null() : consulta.Fields()[0].Value();
    consulta.Close();
    return valor;
}

// Points the query at the database and gives it its statement. Callers set parameters only after
// this call, because ParamByName looks them up in the statement assigned here.
data::TQuery& prepara(data::TQuery& consulta, const std::string& sql) {
    consulta.setDatabaseName("Data_Base");
    consulta.SQL().setText(sql);
    return consulta;
}

// The user's rights, read afresh: the discounts are changed in place of the order window's own rows.
forms::TDireitos direitos() {
    data::TQuery consulta("QryDireitosDesconto");
    consulta.setDatabaseName("Data_Base");
    return forms::LeDireitos(consulta);
}

// Refuses a change the user has no right to with its warning.
void exigeDireito(bool negado, const char* acao) {
    // The flag is a denial (NO_Insert, NO_Update, NO_Delete), so true refuses and false lets the
    // change go on. The action is an infinitive completed by the sentence: "excluir" gives "Você
    // não tem permissão para excluir registros."
    if (!negado) return;
    frame::Application().messageDlg(std::string("Você não tem permissão para ") + acao + " registros.",
                                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

// Writes a chosen number into the discount row, put into edit when it is not.
void escreveEscolha(data::TQuery& descontos, const char* campo, const rtl::Variant& escolha) {
    // A null choice leaves the row untouched, and does not even put it into edit, so leaving the
    // search without a number causes no pending change.
    if (escolha.isNull()) return;
    if (!forms::EmEdicao(descontos)) descontos.Edit();
    descontos.FieldByName(campo).setValue(escolha);
}

} // namespace descontosordem

// Connects the discount query, its grid, the buttons with their menu items and the edit dialog.
// The query's handlers must be in place before its first opening, since AfterOpen sets the field
// formats and AfterInsert fills the new row.
void TF_OrdemVendaExportacaoDetalhe::ligaDescontos() {
    Q_Desconto->SQL().setText(SelectDescontosOrdem());
    // The update object supplies the insert, update and delete statements that are used when
    // GravaDescontos writes the pending changes.
    Q_Desconto->setUpdateObject(Upd_Desconto.get());
    Upd_Desconto->InsertSQL().setText(InsertDescontoOrdem());
    Upd_Desconto->ModifySQL().setText(UpdateDescontoOrdem());
    Upd_Desconto->DeleteSQL().setText(DeleteDescontoOrdem());
    // These handlers form the row's path: AfterInsert fills the key and defaults, BeforePost
    // checks rights and resolves the typed numbers into ids, AfterPost sends the row to the
    // database.
    Q_Desconto->AfterInsert = [this](data::TDataSet& d) { Q_DescontoAfterInsert(d); };
    Q_Desconto->BeforePost = [this](data::TDataSet& d) { Q_DescontoBeforePost(d); };
    Q_Desconto->AfterPost = [this](data::TDataSet& d) { Q_DescontoAfterPost(d); };
    Q_Desconto->AfterOpen = [this](data::TDataSet& d) { Q_DescontoAfterOpen(d); };

    GroupBoxDesconto->setCaption(" Descontos ");
    GroupBoxDesconto->setAlign(ui::TAlign::alBottom);
    cxGrdDesconto->setAlign(ui::TAlign::alClient);
    cxGrdDesconto->createLevel()->setGridView(DTV_Desconto);
    cxGrdDesconto->setPopupMenu(PopupMenuDesconto);
    DTV_Desconto->dataController().setDataSource(DS_Desconto.get());
    ui::TcxGridOptionsView vista = DTV_Desconto->optionsView();
    // The grid's own new row inserts straight into Q_Desconto without the dialog, so defaults and
    // checks belong in the dataset handlers, where both routes meet them.
    vista.newItemRow = true;
    vista.newItemRowInfoText = "Clique aqui para incluir um novo registro";
    vista.footer = true;
    DTV_Desconto->setOptionsView(vista);
    ui::TcxGridOptionsData dados = DTV_Desconto->optionsData();
    dados.appending = true;
    // A discount is deleted only through the delete action, which writes the delete at once.
    dados.deleting = false;
    DTV_Desconto->setOptionsData(dados);
    ui::TcxGridOptionsBehavior comportamento = DTV_Desconto->optionsBehavior();
    comportamento.goToNextCellOnEnter = true;
    DTV_Desconto->setOptionsBehavior(comportamento);

    // Field binding comes from this table. A column without a field name would have no field, and
    // the validation handler below ignores such a column.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {DTV_DescontoNUMERO_INVOICE, "NUMERO_INVOICE", "Invoice"},
        {DTV_DescontoNUMERO_TITULO, "NUMERO_TITULO", "Título"},
        {DTV_DescontoVALOR, "VALOR", "Valor"},
        {DTV_DescontoDATA_TAXA_CAMBIO, "DATA_TAXA_CAMBIO", "Data Câmbio"},
        {DTV_DescontoVALOR_TAXA_CAMBIO, "VALOR_TAXA_CAMBIO", "Valor Câmbio"},
        {DTV_DescontoVALOR_MOEDA_NACIONAL, "VALOR_MOEDA_NACIONAL", "Valor Nacional"},
        {DTV_DescontoMOTIVO, "MOTIVO", "Motivo"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    // The button opens the search, but a number can also be typed by hand; BeforePost checks
    // either one in the same way.
    DTV_DescontoNUMERO_INVOICE->properties().setKind(ui::TcxEditorKind::ButtonEdit);
    DTV_DescontoNUMERO_INVOICE->properties().OnButtonClick = [this](ui::TcxGridDBColumn&, int) {
        PesquisaInvoiceDesconto();
    };
    DTV_DescontoNUMERO_TITULO->properties().setKind(ui::TcxEditorKind::ButtonEdit);
    DTV_DescontoNUMERO_TITULO->properties().OnButtonClick = [this](ui::TcxGridDBColumn&, int) {
        PesquisaTituloDesconto();
    };
    // The second section of the format shows negative amounts in parentheses.
    DTV_DescontoVALOR->setDisplayFormat(",0.00;(,0.00)");
    DTV_DescontoDATA_TAXA_CAMBIO->properties().setKind(ui::TcxEditorKind::DateEdit);
    DTV_DescontoVALOR_TAXA_CAMBIO->setDisplayFormat(",0.00000");
    // This column is closed to typing because its value is always computed from the amount and the
    // rate.
    DTV_DescontoVALOR_MOEDA_NACIONAL->setOptionsEditing(false);
    DTV_DescontoMOTIVO->properties().setKind(ui::TcxEditorKind::PopupMemo);
    // The typed value is stored first: the national value reads it.
    auto valida = [this](ui::TcxGridDBColumn& coluna, rtl::Variant& valor, std::string&, bool&) {
        // Outside edit there is no row to store into, and a column with no bound field has nowhere
        // to put the value.
        if (!forms::EmEdicao(*Q_Desconto) || coluna.field() == nullptr) return;
        // A blank editor stores empty text instead of converting a null value; the recalculation
        // then decides what a missing amount or rate means.
        coluna.field()->setText(valor.isNull() || valor.isEmpty() ? std::string() : valor.asString());
        ValorMoedaNacionalDesconto();
    };
    DTV_DescontoVALOR->properties().OnValidate = valida;
    DTV_DescontoVALOR_TAXA_CAMBIO->properties().OnValidate = valida;
    DTV_Desconto->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        ui::TcxGridDBColumn* coluna = DTV_Desconto->focusedColumn();
        // F3 works as the search button only on the invoice and title columns. On other columns
        // the key is left as it was for normal handling.
        if (key != ui::VK_F3 || (coluna != DTV_DescontoNUMERO_INVOICE && coluna != DTV_DescontoNUMERO_TITULO))
            return;
        // Zeroing the key marks it as consumed, so F3 is not handled a second time after the
        // search.
        key = 0;
        DTV_Desconto->clickEditButton();
    };
    for (ui::TcxGridDBColumn* coluna : {DTV_DescontoVALOR, DTV_DescontoVALOR_MOEDA_NACIONAL})
        DTV_Desconto->addFooterSummary(*coluna, ui::TcxSummaryKind::skSum, ",0.00");

    const std::tuple<ui::TSpeedButton*, ui::TMenuItem*, const char*> acoes[] = {
        {b_AdicionaDesconto, Adiciona1Desconto, "Inclui Item"},
        {b_ModificaDesconto, Modifica1Desconto, "Altera Item"},
        {b_ExcluiDesconto, Exclui1Desconto, "Exclui Item"},
    };
    for (auto [botao, item, titulo] : acoes) {
        botao->setCaption(titulo);
        // The menu item goes through its button, so disabling the button also blocks the menu and
        // both run the same handler.
        item->OnClick = [botao](ui::TComponent*) {
            if (botao->enabled()) botao->click();
        };
    }
    b_AdicionaDesconto->OnClick = [this](ui::TComponent* sender) { b_AdicionaDescontoClick(sender); };
    b_ModificaDesconto->OnClick = [this](ui::TComponent* sender) { b_ModificaDescontoClick(sender); };
    b_ExcluiDesconto->OnClick = [this](ui::TComponent* sender) { b_ExcluiDescontoClick(sender); };

    F_OrdemVendaExportacaoDetalheDesconto =
        ui::createForm<TF_OrdemVendaExportacaoDetalheDesconto>(*this, *this);
}

void TF_OrdemVendaExportacaoDetalhe::b_AdicionaDescontoClick(ui::TComponent*) {
    // A closed query cannot take a new row, so it is first opened for the current order.
    if (!Q_Desconto->Active()) reabrePorOrdem(*Q_Desconto, "id_ordem_venda");
    F_OrdemVendaExportacaoDetalheDesconto->NovoRegistro(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ModificaDescontoClick(ui::TComponent*) {
    if (!Q_Desconto->Active() || Q_Desconto->IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheDesconto->AlteraRegistro(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiDescontoClick(ui::TComponent*) {
    if (!Q_Desconto->Active() || Q_Desconto->IsEmpty()) return;
    // The delete right is checked here because BeforePost covers only inserts and updates; the
    // abort leaves before the row is touched.
    descontosordem::exigeDireito(descontosordem::direitos().NO_Delete, "excluir");
    F_OrdemVendaExportacaoDetalheDesconto->ExcluiRegistro(*Q_Desconto, true, 0);
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterInsert(data::TDataSet& DataSet) {
    try {
        // The key is drawn from the sequence as soon as the row is created, so a row that is later
        // cancelled leaves a gap in the numbering.
        DataSet.FieldByName("ID_ORDEM_VENDA_DESCONTO")
            .setValue(frame::ProximoSequencial("novra_ven.sq_ordem_venda_desconto"));
        DataSet.FieldByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
        // Starting at 0 instead of null gives the new row a computable national value: with a rate
        // of 5.25 it is 0 × 5.25 = 0.
        DataSet.FieldByName("VALOR").setAsFloat(0);
        data::TQuery taxa("Q_TaxaDesconto");
        descontosordem::prepara(taxa, SelectTaxaDescontoOrdem());
        // The rate is looked up for the currency of the order header, and both the rate and its
        // date are only defaults the user can change in the grid.
        taxa.ParamByName("codigo_indice").setValue(cabecalho().FieldValues("CODIGO_MOEDA"));
        taxa.Open();
        DataSet.FieldByName("VALOR_TAXA_CAMBIO").setValue(taxa.FieldValues("VALOR_TAXA_CAMBIO"));
        DataSet.FieldByName("DATA_TAXA_CAMBIO").setValue(taxa.FieldValues("DATA_TAXA_CAMBIO"));
        // Must follow the amount and the rate, since it reads both from the row.
        ValorMoedaNacionalDesconto();
    } catch (...) {
        // If the sequence, the rate query or any assignment fails, the half-filled row is dropped
        // before the error goes on, so it cannot be posted later.
        DataSet.Cancel();
        throw;
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoBeforePost(data::TDataSet& DataSet) {
    // Checks the right first, then turns the invoice and title numbers into ids. Any refusal
    // leaves by abort before the post, so AfterPost does not run.
    const forms::TDireitos direitos = descontosordem::direitos();
    if (DataSet.State() == data::dsInsert)
        descontosordem::exigeDireito(direitos.NO_Insert, "incluir");
    else
        descontosordem::exigeDireito(direitos.NO_Update, "alterar");
    data::TQuery invoice("Q_InvoiceDesconto");
    descontosordem::prepara(invoice, SelectInvoiceDescontoOrdem());
    invoice.ParamByName("id_ordem_venda").setValue(DataSet.FieldValues("ID_ORDEM_VENDA"));
    invoice.ParamByName("numero_invoice").setAsString(DataSet.FieldByName("NUMERO_INVOICE").AsString());
    const rtl::Variant idInvoice = descontosordem::primeiroValor(invoice);
    if (idInvoice.isNull())
        descontosordem::recusa("Invoice inexistente ou não pertence a esta ordem de venda !");
    // The id is derived from the number at each post, so changing the invoice number on an
    // existing row also changes its link.
    DataSet.FieldByName("ID_INVOICE").setValue(idInvoice);

    data::TQuery titulo("Q_TituloDesconto");
    descontosordem::prepara(titulo, SelectTituloDescontoOrdem());
    // The title is searched within the invoice just found, which is why the invoice must be
    // resolved first.
    titulo.ParamByName("id_invoice").setValue(idInvoice);
    titulo.ParamByName("numero_titulo").setAsString(DataSet.FieldByName("NUMERO_TITULO").AsString());
    const rtl::Variant sequencial = descontosordem::primeiroValor(titulo);
    if (sequencial.isNull())
        descontosordem::recusa("Título inexistente ou não pertence a invoice informada !");
    DataSet.FieldByName("SEQUENCIAL_TITULO_RECEBER").setValue(sequencial);
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterPost(data::TDataSet&) {
    GravaDescontos();
}

void TF_OrdemVendaExportacaoDetalhe::GravaDescontos() {
    // Posting only leaves the change pending in the dataset; this writes it at once. With nothing
    // pending the call does nothing.
    if (Q_Desconto->UpdatesPending()) forms::GravaAlteracoesAgora(*Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterOpen(data::TDataSet& DataSet) {
    DataSet.FieldByName("VALOR").setDisplayFormat(",0.00");
    DataSet.FieldByName("VALOR_TAXA_CAMBIO").setDisplayFormat(",0.00000");
    DataSet.FieldByName("VALOR_MOEDA_NACIONAL").setDisplayFormat(",0.000");
}

// Recomputes amount × rate into the current row. It is called after insert defaults and after each
// validated amount or rate, and does nothing when the query is closed or the row is not in edit.
void TF_OrdemVendaExportacaoDetalhe::ValorMoedaNacionalDesconto() {
    data::TQuery& q = *Q_Desconto;
    if (!q.Active() || !forms::EmEdicao(q)) return;
    const data::TField& valor = q.FieldByName("VALOR");
    const data::TField& taxa = q.FieldByName("VALOR_TAXA_CAMBIO");
    data::TField& nacional = q.FieldByName("VALOR_MOEDA_NACIONAL");
    // With either factor missing the result is cleared, not set to 0, so an unknown value is not
    // mistaken for a discount of nothing.
    if (valor.IsNull() || taxa.IsNull()) {
        nacional.Clear();
        return;
    }
    // The product is taken in decimal arithmetic, so an amount of 100.10 at a rate of 5.25 gives
    // 525.525 without binary rounding residue.
    nacional.setAsFloat(
        rtl::multiplyDecimal(rtl::Number::of(valor.AsFloat()), rtl::Number::of(taxa.AsFloat())).real);
}

void TF_OrdemVendaExportacaoDetalhe::PesquisaInvoiceDesconto() {
    data::TQuery& q = *Q_Desconto;
    // The search is limited to the order of the current discount row.
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaInvoiceDesconto(), 1, 2, 3, forms::pgWordSearch, "",
                                       {{"id_ordem_venda", q.FieldValues("ID_ORDEM_VENDA")}});
    descontosordem::escreveEscolha(q, "NUMERO_INVOICE", escolha);
}

void TF_OrdemVendaExportacaoDetalhe::PesquisaTituloDesconto() {
    data::TQuery& q = *Q_Desconto;
    // The invoice number already in the row narrows the title search, so the invoice is chosen
    // before the title; a blank one is passed as empty text.
    const rtl::Variant escolha = forms::F_PesquisaGlobal5->Open(
        SelectPesquisaTituloDesconto(), 1, 2, 3, forms::pgWordSearch, "",
        {{"id_ordem_venda", q.FieldValues("ID_ORDEM_VENDA")},
         {"numero_invoice", rtl::Variant(q.FieldByName("NUMERO_INVOICE").AsString())}});
    descontosordem::escreveEscolha(q, "NUMERO_TITULO", escolha);
}

} // namespace exportorders
