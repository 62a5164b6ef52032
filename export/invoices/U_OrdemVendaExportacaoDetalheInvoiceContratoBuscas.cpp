// The exchange-contract tab's lookups: the bank and contract of a grid row, searched or typed, and the
// rate and national-currency value an application takes from its contract.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/invoices/ConsultasInvoiceContrato.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <memory>
#include <string>

namespace exportorders {

namespace {

// Fills the contract fields of a grid row from a search window or from typed text. Button clicks
// and F3 lead to the two search methods, which put the row in edit mode only once something was
// chosen; typed text comes through the Validate handlers, which act only on a row already being
// edited. The boolean passed along picks the dataset through consultaContrato: true for advances,
// false for applications. A contract search needs the bank first, and only applications go on to
// hand a rate to aplicaTaxaContrato.
std::unique_ptr<data::TQuery> consultaBuscaContrato(const std::string& sql) {
    auto consulta = std::make_unique<data::TQuery>("Q_BuscaContrato");
    consulta->setDatabaseName("Data_Base");
    consulta->SQL().setText(sql);
    return consulta;
}

// A search can start from a row that is merely being browsed. Callers run this after the choice,
// so a cancelled search leaves the row's state as it was.
void editaContratoInvoice(data::TDataSet& consulta) {
    if (!forms::EmEdicao(consulta)) consulta.Edit();
}

// No bank gives a null name without going to the database, so clearing the code clears the name
// shown beside it.
rtl::Variant nomeBancoContrato(const rtl::Variant& banco) {
    if (banco.isNull() || banco.isEmpty()) return rtl::Null();
    return frame::BuscaCampo("NOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco);
}

} // namespace

void TF_OrdemVendaExportacaoDetalheInvoice::pesquisaBancoContrato(bool adiantamento) {
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(PesquisaBancosContratoInvoice(), 1, 1, 3, forms::pgWordSearch, "");
    // A null choice means the search was left without picking; the dataset has not been touched
    // yet.
    if (escolha.isNull()) return;
    data::TQuery& q = consultaContrato(adiantamento);
    editaContratoInvoice(q);
    q.FieldByName("CODIGO_BANCO").setValue(escolha);
    q.FieldByName("NOME_BANCO").setValue(nomeBancoContrato(escolha));
}

void TF_OrdemVendaExportacaoDetalheInvoice::digitaBancoContrato(bool adiantamento,
                                                                const rtl::Variant& digitado) {
    data::TQuery& q = consultaContrato(adiantamento);
    if (!forms::EmEdicao(q)) return;
    data::TField& banco = q.FieldByName("CODIGO_BANCO");
    // The text goes through the field first and the name is then looked up from the field's own
    // value, so code and name agree even where the field converts what was typed. A null entry is
    // written as empty text.
    banco.setText(digitado.isNull() ? std::string() : digitado.asString());
    q.FieldByName("NOME_BANCO").setValue(nomeBancoContrato(banco.Value()));
}

void TF_OrdemVendaExportacaoDetalheInvoice::pesquisaNumeroContrato(bool adiantamento) {
    data::TQuery& q = consultaContrato(adiantamento);
    // Copied before the search opens: the same bank narrows the list offered and later keys the
    // query that reads the chosen contract.
    const rtl::Variant banco = q.FieldByName("CODIGO_BANCO").Value();
    if (banco.isNull() || banco.isEmpty()) {
        frame::Application().messageBox("Informe o Banco do Contrato de Câmbio!", "Atenção",
                                        ui::MB_ICONWARNING | ui::MB_OK);
        // Leaves by exception once the message was shown, so neither the search nor anything later
        // in the calling handler runs without a bank.
        rtl::abort();
    }
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(PesquisaContratosGrupoInvoice(), 1, 1, 3, forms::pgWordSearch, "",
                                       {{"CODIGO_BANCO", banco}, {"CODIGO_EMPRESA", empresaOrdemContrato()}});
    if (escolha.isNull()) return;
    editaContratoInvoice(q);
    q.FieldByName("NUMERO_CONTRATO").setValue(escolha);
    // An advance keeps just the number. The rate and the bank name below are read for applications
    // alone.
    if (adiantamento) return;
    auto contrato = consultaBuscaContrato(SelectContratoBancoInvoice());
    contrato->ParamByName("NUMERO_CONTRATO").setValue(escolha);
    contrato->ParamByName("CODIGO_BANCO").setValue(banco);
    contrato->Open();
    const bool achou = !contrato->IsEmpty();
    // The number is looked up together with the bank, since the number by itself need not identify
    // one contract. With no match, null goes out as the rate and as the bank name, so the previous
    // contract's values do not stay beside the new number.
    aplicaTaxaContrato(q, achou ? contrato->FieldByName("VALOR_CAMBIO").Value() : rtl::Null());
    q.FieldByName("NOME_BANCO").setValue(achou ? contrato->FieldByName("NOME_BANCO").Value() : rtl::Null());
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAdiantamentoCODIGO_BANCOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    pesquisaBancoContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoCODIGO_BANCOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    pesquisaBancoContrato(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAdiantamentoCODIGO_BANCOPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& displayValue, std::string&, bool&) {
    digitaBancoContrato(true, displayValue);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoCODIGO_BANCOPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& displayValue, std::string&, bool&) {
    digitaBancoContrato(false, displayValue);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAdiantamentoNUMERO_CONTRATOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    pesquisaNumeroContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoNUMERO_CONTRATOPropertiesButtonClick(
    ui::TcxGridDBColumn&, int) {
    pesquisaNumeroContrato(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAdiantamentoKeyDown(ui::TComponent*, ui::Key& key,
                                                                   ui::ShiftState) {
    if (key != ui::VK_F3) return;
    // F3 repeats what the focused column's button does; in other columns it does nothing here.
    if (DTVAdiantamento->focusedColumn() == DTVAdiantamentoNUMERO_CONTRATO) pesquisaNumeroContrato(true);
    if (DTVAdiantamento->focusedColumn() == DTVAdiantamentoCODIGO_BANCO) pesquisaBancoContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoKeyDown(ui::TComponent*, ui::Key& key,
                                                                ui::ShiftState) {
    if (key != ui::VK_F3) return;
    if (DTVAplicacao->focusedColumn() == DTVAplicacaoNUMERO_CONTRATO) pesquisaNumeroContrato(false);
    if (DTVAplicacao->focusedColumn() == DTVAplicacaoCODIGO_BANCO) pesquisaBancoContrato(false);
}

// A typed number finds its contract by number alone among the order company's and its sister
// branches' contracts; the key itself is resolved again, with the bank, when the row is posted.
void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoNUMERO_CONTRATOPropertiesValidate(
    ui::TcxGridDBColumn&, rtl::Variant& displayValue, std::string&, bool&) {
    data::TQuery& q = *Q_Aplicacao;
    // Outside edit mode the typed number is neither looked up nor written.
    if (!forms::EmEdicao(q)) return;
    const std::string numero = displayValue.isNull() ? std::string() : displayValue.asString();
    auto contrato = consultaBuscaContrato(SelectContratoNumeroInvoice());
    contrato->ParamByName("NUMERO_CONTRATO").setValue(rtl::Variant(numero));
    contrato->ParamByName("CODIGO_EMPRESA").setValue(empresaOrdemContrato());
    contrato->Open();
    const bool achou = !contrato->IsEmpty();
    // The number is stored as typed whether or not a contract was found; a missing contract is not
    // refused at this point.
    q.FieldByName("NUMERO_CONTRATO").setText(numero);
    const rtl::Variant taxa = achou ? contrato->FieldByName("VALOR_CAMBIO").Value() : rtl::Variant();
    // A contract found without a rate counts as rate 0, so null is not passed on for it.
    aplicaTaxaContrato(q, taxa.isNull() ? rtl::Variant(0) : taxa);
    // With no contract found the name becomes empty text, which removes the name left by an
    // earlier number.
    q.FieldByName("NOME_BANCO")
        .setText(achou ? contrato->FieldByName("NOME_BANCO").AsString() : std::string());
}

void TF_OrdemVendaExportacaoDetalheInvoice::DTVAplicacaoVALORPropertiesValidate(ui::TcxGridDBColumn&,
                                                                                rtl::Variant& displayValue,
                                                                                std::string&, bool&) {
    data::TQuery& q = *Q_Aplicacao;
    if (!forms::EmEdicao(q)) return;
    // The new amount has to be in the field before the rate is applied again, because the
    // national-currency value depends on both. The row's current rate is reused, with no new
    // contract lookup.
    q.FieldByName("VALOR").setText(displayValue.isNull() ? std::string() : displayValue.asString());
    aplicaTaxaContrato(q, q.FieldByName("VALOR_TAXA").Value());
}

} // namespace exportorders
