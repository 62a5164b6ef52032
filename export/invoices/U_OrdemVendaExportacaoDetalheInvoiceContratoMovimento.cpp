// The exchange-contract tab's side panels: adding, changing and deleting one movement of the invoice
// through the movement window in invoice mode, which is never shown.
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"

#include "export/exchange/U_MovimentoContratoCambio.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <string>

namespace exportorders {

namespace {

// Carries out a movement's inclusion, change or deletion by preparing a movement window in code
// and calling its button handlers. The grid buttons go through three guard methods, which check
// the balance, the presence of a row or the settlement date, and then reach
// AbreMovimentoContratoCambio. That method saves a pending invoice, restricts and opens the
// window's query, runs the operation, then frees the window and reopens the grid's dataset, also
// after an error. The balance check reads its total through a helper that turns a closed or empty
// dataset, or a null field, into zero.
rtl::Number numeroCampoContrato(const data::TDataSet& consulta, const char* campo) {
    if (!consulta.Active() || consulta.IsEmpty() || consulta.FieldByName(campo).IsNull())
        return rtl::Number::of(std::int64_t{0});
    return rtl::Number::of(consulta.FieldByName(campo).AsFloat());
}

} // namespace

// The totals' "Saldo a Aplicar", kept current by every read and write of the contract grids.
double TF_OrdemVendaExportacaoDetalheInvoice::saldoAplicarContrato() const {
    // While the totals are closed or empty this gives 0, which incluiMovimentoContrato treats as
    // no balance, so inclusion is refused.
    return numeroCampoContrato(*Q_Total, "VALOR_SALDO").real;
}

void TF_OrdemVendaExportacaoDetalheInvoice::AbreMovimentoContratoCambio(TModoMovimentoContrato modo,
                                                                        bool adiantamento) {
    using exportsettings::TF_MovimentoContratoCambio;
    // Pending edits of the invoice are saved first, before ID_INVOICE is read below and the
    // movement is tied to it.
    if (forms::EmEdicao(*MainTable)) gravaInvoiceContrato();
    data::TQuery& consulta = consultaContrato(adiantamento);
    TF_MovimentoContratoCambio* lista = ui::createForm<TF_MovimentoContratoCambio>(*this);
    // Shared ending of the normal and the failing path. The pointer is cleared as the window is
    // handed over for freeing, and the grid's dataset is reopened afterwards so that it shows the
    // result of the operation.
    const auto encerra = [this, &lista, &consulta] {
        ui::freeComponent(std::exchange(lista, nullptr));
        ReabreContratoCambio(consulta);
    };
    try {
        const rtl::Variant invoice = MainTable->FieldByName("ID_INVOICE").Value();
        const rtl::Variant empresa = empresaOrdemContrato();
        data::TQuery& parametros = *ordem.Q_ParametroExportacao;
        lista->CadastroInvoice = true;
        lista->vId_Invoice = invoice.isNull() ? 0 : invoice.asDouble();
        lista->vAdiantamentoInvoice = adiantamento ? 1 : 0;
        // Settling is allowed only when the parameter row exists and holds exactly 1. The order of
        // the tests matters: the field is read only after the dataset is known to be open and
        // filled.
        lista->vPermitirLiquidar = parametros.Active() && !parametros.IsEmpty() &&
                                   parametros.FieldByName("PERMITE_LIQ_CONTRATO_INVOICE").AsInteger() == 1;
        data::TQuery& movimentos = *lista->MainTable;
        // The query stays closed while restrictions, company and dates are set, so the single Open
        // below runs with all of them in place.
        movimentos.Close();
        lista->RestringeInvoice(invoice);
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->DBLookupComboBox1->setKeyVariant(empresa);
        if (consulta.Active() && !consulta.IsEmpty()) {
            // With a current row, the period runs from its earliest to its latest movement date
            // and the query is narrowed to that one movement. Truncating drops the time of day:
            // 45000.75 becomes 45000, the day itself.
            const double inicio = std::trunc(consulta.FieldByName("MENOR_DATA_MOVIMENTO").AsDateTime());
            const double fim = std::trunc(consulta.FieldByName("MAIOR_DATA_MOVIMENTO").AsDateTime());
            lista->cxDateEdit1->setDate(inicio);
            lista->cxDateEdit2->setDate(fim);
            lista->RestringeMovimento(consulta.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").Value());
            movimentos.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
        } else {
            const double hoje = std::trunc(frame::DataHoraServidor());
            // With no row to start from, as in a first inclusion, the period is the 30 days up to
            // the server's date: day 45000 gives 44970 to 45000.
            lista->cxDateEdit1->setDate(hoje - 30);
            lista->cxDateEdit2->setDate(hoje);
            movimentos.ParamByName("CODIGO_EMPRESA").setValue(empresa);
        }
        movimentos.ParamByName("DATA_INICIAL").setAsDateTime(lista->cxDateEdit1->date());
        movimentos.ParamByName("DATA_FINAL").setAsDateTime(lista->cxDateEdit2->date());
        movimentos.Open();
        lista->InverterCamposInvoiceContratoCambio();
        // The handlers work on the window's current record, so they are called only after the
        // query is open.
        switch (modo) {
        case TModoMovimentoContrato::Novo:
            lista->B_NovoClick(this);
            break;
        case TModoMovimentoContrato::Altera:
            lista->B_AlteraClick(this);
            break;
        case TModoMovimentoContrato::Exclui:
            lista->B_ExcluiClick(this);
            break;
        }
    } catch (...) {
        // The operation's own error is the one reported; a failing refresh adds nothing to it.
        try {
            // The window must be freed on this path too, including when the operation stopped
            // through an abort.
            encerra();
        } catch (...) {
        }
        throw;
    }
    // Kept outside the try block: an error raised here reaches the caller directly and does not
    // run the ending a second time.
    encerra();
}

void TF_OrdemVendaExportacaoDetalheInvoice::incluiMovimentoContrato(bool adiantamento) {
    // Applies to advances and applications alike: a balance of 0 or below stops the inclusion,
    // while 0.01 lets it through. The amount to be entered is not known yet, so it is not compared
    // here.
    if (saldoAplicarContrato() <= 0) {
        frame::Application().messageDlg("Operação não permitida! A Invoice não possui Saldo.",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }
    AbreMovimentoContratoCambio(TModoMovimentoContrato::Novo, adiantamento);
}

void TF_OrdemVendaExportacaoDetalheInvoice::alteraMovimentoContrato(bool adiantamento) {
    const data::TQuery& q = consultaContrato(adiantamento);
    // With a closed or empty grid there is nothing to change, and the click ends without a
    // message.
    if (q.Active() && !q.IsEmpty()) AbreMovimentoContratoCambio(TModoMovimentoContrato::Altera, adiantamento);
}

void TF_OrdemVendaExportacaoDetalheInvoice::excluiMovimentoGradeContrato(bool adiantamento) {
    const data::TQuery& q = consultaContrato(adiantamento);
    if (!q.Active() || q.IsEmpty()) return;
    // A filled settlement date bars deletion. The abort ends the whole click by exception, whereas
    // an empty grid above simply returns.
    if (!q.FieldByName("DATA_LIQUIDACAO").IsNull()) {
        frame::Application().messageDlg(
            "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.",
            ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
    AbreMovimentoContratoCambio(TModoMovimentoContrato::Exclui, adiantamento);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAdiantamentoContratoClick(ui::TComponent*) {
    incluiMovimentoContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnIncluirAplicacoesContratoClick(ui::TComponent*) {
    incluiMovimentoContrato(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnAlteraAdiantamentoContratoClick(ui::TComponent*) {
    alteraMovimentoContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnAlterarAplicacoesContratoClick(ui::TComponent*) {
    alteraMovimentoContrato(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAdiantamentoContratoClick(ui::TComponent*) {
    excluiMovimentoGradeContrato(true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnExcluirAplicacoesContratoClick(ui::TComponent*) {
    excluiMovimentoGradeContrato(false);
}

} // namespace exportorders
