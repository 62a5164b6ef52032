// The lookups of the exchange-contract movement record window: contract, invoice and nota fields with
// their searches, the movement and liquidation dates, and the proposed amount.
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"

#include "export/exchange/ConsultasMovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambio.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <memory>
#include <string>

namespace exportsettings {

namespace {

// The caller owns the query, must fill its parameters before Open, and can read its fields only
// while its own local variable lives.
std::unique_ptr<data::TQuery> consultaDetalheCambio(const std::string& sql) {
    auto consulta = std::make_unique<data::TQuery>("Q_Consulta");
    consulta->setDatabaseName("Data_Base");
    consulta->SQL().setText(sql);
    return consulta;
}

// A null result means nothing was chosen; the callers then leave the row as it was.
rtl::Variant pesquisaDetalheCambio(const std::string& sql, const forms::TParametrosPesquisa& parametros) {
    return forms::F_PesquisaGlobal5->Open(sql, 1, 2, 3, forms::pgWordSearch, "", parametros);
}

void avisoDetalheCambio(const std::string& texto) {
    frame::Application().messageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
}

} // namespace

// Callers run AtualizaSaldos first, so the balances compared belong to the keys now in the row. A
// null VALOR counts as 0, while an amount already there, typed or proposed earlier, is kept. With
// 500.00 on the other side and 300.00 on the contract, 300.00 is proposed; if either is 0 or less,
// nothing is.
void TF_MovimentoContratoCambioDetalhe::propoeValor(const char* outroSaldo) {
    if (!emInsercao() || numero("VALOR") != 0) return;
    const double outro = saldo(outroSaldo);
    const double contrato = saldo("VALOR_SALDO_CONTRATO");
    if (outro <= 0 || contrato <= 0) return;
    atribui("VALOR", outro < contrato ? outro : contrato);
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton1Click(ui::TComponent*) {
    if (DBEdit1->canFocus()) DBEdit1->setFocus();
    const rtl::Variant escolhido = pesquisaDetalheCambio(
        cambio::PesquisaContratos(), {{"ID_MOVIMENTO", numero("ID_MOVIMENTO_CONTRATO_CAMBIO")},
                                      {"CODIGO_EMPRESA", lista_.EmpresaSelecionada()}});
    if (escolhido.isNull()) return;
    atribui("ID_CONTRATO_CAMBIO", escolhido);
    // Writing the field from code does not pass through the field's exit, so the exit handler is
    // called directly and a picked contract gets the same check as a typed one.
    DBEdit1Exit(DBEdit1);
}

// An empty contract skips the lookup but still refreshes the balances, because they depend on the
// keys of the row.
void TF_MovimentoContratoCambioDetalhe::DBEdit1Exit(ui::TComponent*) {
    if (!valor("ID_CONTRATO_CAMBIO").isNull()) {
        auto contrato = consultaDetalheCambio(cambio::SelectContratoMovimento());
        contrato->ParamByName("CODIGO_EMPRESA").setValue(lista_.EmpresaSelecionada());
        contrato->ParamByName("ID_CONTRATO_CAMBIO").setValue(valor("ID_CONTRATO_CAMBIO"));
        contrato->Open();
        if (contrato->IsEmpty()) {
            avisoDetalheCambio("Contrato Câmbio não localizado. Por favor verifique.");
            atribui("NUMERO_CONTRATO", rtl::Null());
            Label6->setCaption("Valor");
            // The silent abort leaves before the balances and the proposal are touched. The id
            // stays in the row for correcting; only the number shown beside it is cleared.
            rtl::abort();
        }
        atribui("NUMERO_CONTRATO", contrato->FieldByName("NUMERO_CONTRATO").Value());
        const std::string cifra = contrato->FieldByName("CIFRA").AsString();
        // A CIFRA of "US$" gives "Valor (US$)"; an empty one gives plain "Valor", without empty
        // brackets.
        Label6->setCaption(cifra.empty() ? "Valor" : "Valor (" + cifra + ")");
        const data::TField& indice = contrato->FieldByName("CODIGO_INDICE");
        codigo_indice = indice.IsNull() ? 0 : indice.AsFloat();
    }
    AtualizaSaldos();
    // The contract balance is one side of every proposal, so this exit names the invoice's side.
    // It has to follow AtualizaSaldos, or the amount would come from the previous contract.
    propoeValor("VALOR_SALDO_FINANCEIRO");
}

void TF_MovimentoContratoCambioDetalhe::SpeedButton2Click(ui::TComponent*) {
    if (DBEdit2->canFocus()) DBEdit2->setFocus();
    std::string sql = cambio::PesquisaInvoices(parametro("PERMITE_INVOICE_OUTRA_EMPRESA") != 0);
    // The order is appended as text, so the statement built above must end where an ORDER BY
    // clause can follow.
    if (!lista_.CadastroInvoice) sql += " ORDER BY I.Numero_Invoice";
    const rtl::Variant escolhido =
        pesquisaDetalheCambio(sql, {{"CODIGO_EMPRESA", lista_.EmpresaSelecionada()}});
    if (escolhido.isNull()) return;
    atribui("ID_INVOICE", escolhido);
    DBEdit2Exit(DBEdit2);
}

void TF_MovimentoContratoCambioDetalhe::DBEdit2Exit(ui::TComponent*) {
    const double movimento = numero("DATA_MOVIMENTO");
    // A null movement date reads as 0 and falls back to the server's clock. The time of day is cut
    // off below, so 45000.75 asks for the balance of day 45000.
    const double data = movimento != 0 ? movimento : frame::DataHoraServidor();
    Q_Invoice->Close();
    Q_Invoice->ParamByName("ID_INVOICE").setValue(valor("ID_INVOICE"));
    Q_Invoice->ParamByName("ID_MOVIMENTO_CONTRATO_CAMBIO").setValue(valor("ID_MOVIMENTO_CONTRATO_CAMBIO"));
    Q_Invoice->ParamByName("DATA").setAsDateTime(std::trunc(data));
    Q_Invoice->ParamByName("OPERCAO").setAsString(lista_.OperacaoContrato);
    Q_Invoice->ParamByName("CADASTRO_INVOICE").setAsInteger(lista_.CadastroInvoice ? 1 : 0);
    Q_Invoice->Open();
    if (!Q_Invoice->IsEmpty()) {
        const data::TField& saldoInvoice = Q_Invoice->FieldByName("SALDO");
        // The balance is rounded to cents before the test: 0.004 becomes 0.00 and is refused,
        // while 0.01 passes. A null balance is refused as well.
        if (saldoInvoice.IsNull() || rtl::roundHalfAway(saldoInvoice.AsFloat(), 2) <= 0) {
            avisoDetalheCambio("A Invoice informada não possui saldo. Por favor verifique.");
            atribui("NUMERO_INVOICE", rtl::Null());
            // Leaves before the company fields, the balances and the amount are changed for an
            // invoice that cannot be used.
            rtl::abort();
        }
        atribui("EMPRESA_INVOICE_ORDEM", Q_Invoice->FieldByName("EMPRESA_INVOICE_ORDEM").Value());
        atribui("CODIGO_EMPRESA_INVOICE", Q_Invoice->FieldByName("CODIGO_EMPRESA_INVOICE").Value());
    } else {
        // Without an invoice the company fields are emptied, so that the company of the invoice
        // entered before does not stay in the row.
        atribui("EMPRESA_INVOICE_ORDEM", rtl::Null());
        atribui("CODIGO_EMPRESA_INVOICE", rtl::Null());
    }
    // An id that finds no invoice clears the number without a message; with no id the number is
    // not touched here.
    if (!valor("ID_INVOICE").isNull())
        atribui("NUMERO_INVOICE",
                Q_Invoice->IsEmpty() ? rtl::Null() : Q_Invoice->FieldByName("NUMERO_INVOICE").Value());
    mostraEmpresaInvoice();
    AtualizaSaldos();
    propoeValor("VALOR_SALDO_APLICACAO");
}

void TF_MovimentoContratoCambioDetalhe::btnNotaFiscalClick(ui::TComponent*) {
    if (edtNotaFiscal->canFocus()) edtNotaFiscal->setFocus();
    // A null id reads as 0, so one test covers null, zero and negative, and the search below never
    // runs without an invoice.
    if (numero("ID_INVOICE") <= 0) {
        avisoDetalheCambio("Invoice Precisa ser Informada. Por favor verifique!");
        atribui("NOTA_SAIDA", rtl::Null());
        atribui("DESC_NOTA_SAIDA", rtl::Null());
        return;
    }
    const rtl::Variant escolhido =
        pesquisaDetalheCambio(cambio::PesquisaNotas(), {{"ID_INVOICE", valor("ID_INVOICE")}});
    if (escolhido.isNull()) return;
    atribui("NOTA_SAIDA", escolhido);
    edtNotaFiscalExit(edtNotaFiscal);
}

void TF_MovimentoContratoCambioDetalhe::edtNotaFiscalExit(ui::TComponent*) {
    verificaNota();
}

// Ends with number and description either both filled from the same nota or both cleared. It does
// not abort, unlike the contract and invoice checks; verificaNotaFiscal looks the number up again
// when the movement is saved.
void TF_MovimentoContratoCambioDetalhe::verificaNota() {
    const auto limpa = [this] {
        atribui("NOTA_SAIDA", rtl::Null());
        atribui("DESC_NOTA_SAIDA", rtl::Null());
    };
    if (valor("NOTA_SAIDA").isNull()) return limpa();
    if (valor("ID_INVOICE").isNull()) {
        avisoDetalheCambio("Invoice Precisa ser Informada. Por favor verifique!");
        return limpa();
    }
    auto nota = consultaDetalheCambio(cambio::SelectNotaInvoice(true));
    nota->ParamByName("ID_INVOICE").setValue(valor("ID_INVOICE"));
    nota->ParamByName("NOTA_SAIDA").setValue(valor("NOTA_SAIDA"));
    nota->Open();
    if (nota->IsEmpty()) {
        avisoDetalheCambio("Nota Fiscal não localizada. Por favor verifique.");
        return limpa();
    }
    atribui("NOTA_SAIDA", nota->FieldByName("NOTA_SAIDA").Value());
    atribui("DESC_NOTA_SAIDA", nota->FieldByName("DESC_NOTA_SAIDA").Value());
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit1Exit(ui::TComponent*) {
    // The balances are taken at the movement date, so they are read again when it may have
    // changed. No amount is proposed here.
    AtualizaSaldos();
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Enter(ui::TComponent*) {
    const double data = cxDBDateEdit2->date();
    // Taken on entering, before the user can change the date. A movement being liquidated now
    // leaves 0 here, which makes verificaSaldos check its balances; one liquidated earlier leaves
    // its old date.
    oldDataLiquidacao = data == ui::NullDate ? 0 : data;
}

void TF_MovimentoContratoCambioDetalhe::cxDBDateEdit2Exit(ui::TComponent*) {
    const double data = cxDBDateEdit2->date();
    // Must be set before Q_Cotacao opens, since the rate is looked up for this day.
    newDataLiquidacao = data == ui::NullDate ? 0 : data;
    const std::string texto = cxDBDateEdit2->text();
    // These texts count as no date: the rate in the row stays as it is.
    if (texto.empty() || texto == "00/00/0000" || texto == "31/12/2000") return;
    // Opening a query that is already open would keep its old rows, so it is closed first to read
    // the rate of the new day.
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    // With this parameter set, the rate comes from the contract's VALOR_CAMBIO instead of the
    // day's quotation. If there is no contract, or it is not found, TAXA_CONVERSAO is left alone.
    if (parametro("UTILIZA_LIQ_INVOICE_CONTRATO") != 0) {
        if (valor("ID_CONTRATO_CAMBIO").isNull()) return;
        auto contrato = consultaDetalheCambio(cambio::SelectContratoMovimento());
        contrato->ParamByName("CODIGO_EMPRESA").setValue(lista_.EmpresaSelecionada());
        contrato->ParamByName("ID_CONTRATO_CAMBIO").setValue(valor("ID_CONTRATO_CAMBIO"));
        contrato->Open();
        if (!contrato->IsEmpty()) atribui("TAXA_CONVERSAO", contrato->FieldByName("VALOR_CAMBIO").Value());
        return;
    }
    const data::TField& cotacao = Q_Cotacao->FieldByName("VALOR");
    // A null quotation is stored as a rate of 0, replacing the rate of an earlier date.
    atribui("TAXA_CONVERSAO", cotacao.IsNull() ? rtl::Variant(0.0) : cotacao.Value());
}

} // namespace exportsettings
