// The save checks of an exchange-contract movement, in their order: contract of the company,
// liquidation, movement date, balances, amount and the nota of the liquidation.
#include "export/exchange/U_MovimentoContratoCambio.h"

#include "export/exchange/ConsultasMovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"

#include <memory>
#include <string>

namespace exportsettings {

namespace {

// Does not return: the abort raised inside BeforePost stops the post, and the row stays open for
// correcting. The checks rely on this and go on without an else branch.
[[noreturn]] void recusaMovimentoCambio(const std::string& texto,
                                        ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError) {
    frame::Application().messageDlg(texto, tipo, ui::mbOKOnly);
    rtl::abort();
}

// Amounts compare as the database keeps them: two decimals, halves away from zero.
double centavosMovimentoCambio(const data::TField& campo) {
    // Both sides of a comparison go through this rounding, so binary noise such as 0.1 + 0.2
    // against 0.3 cannot decide a check.
    return rtl::roundHalfAway(campo.AsFloat(), 2);
}

// Null, negative and anything that rounds to 0.00, such as 0.004, are not positive.
bool positivoMovimentoCambio(const data::TField& campo) {
    return !campo.IsNull() && centavosMovimentoCambio(campo) > 0;
}

std::unique_ptr<data::TQuery> consultaMovimentoCambio(const std::string& sql) {
    auto consulta = std::make_unique<data::TQuery>("Q_Verifica");
    consulta->setDatabaseName("Data_Base");
    consulta->SQL().setText(sql);
    return consulta;
}

} // namespace

void TF_MovimentoContratoCambio::MainTableBeforePost(data::TDataSet& DataSet) {
    // Each check either returns or aborts the post, so a later one may rely on those before it.
    // The nota check comes last because it writes to the row, which an earlier refusal must leave
    // unchanged.
    verificaContrato(DataSet);
    const data::TField& liquidacao = DataSet.FieldByName("DATA_LIQUIDACAO");
    const data::TField& movimento = DataSet.FieldByName("DATA_MOVIMENTO");
    if (!liquidacao.IsNull()) {
        // Equal dates pass, so a movement may be liquidated on its own day. A missing movement
        // date is let through here and refused further down.
        if (!movimento.IsNull() && movimento.AsDateTime() > liquidacao.AsDateTime())
            recusaMovimentoCambio(
                "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de "
                "Movimento. Por favor verifique!");
        // Tests just that a number is present; whether it is a nota of the invoice is decided in
        // verificaNotaFiscal.
        if (DataSet.FieldByName("NOTA_SAIDA").IsNull())
            recusaMovimentoCambio(
                "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da "
                "Nota Fiscal. Por favor verifique!");
    }
    // Has to come before verificaSaldos, which reads the balances at this date.
    if (movimento.IsNull())
        recusaMovimentoCambio(
            "Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!");
    verificaSaldos(DataSet);
    // Also catches the null amount that verificaSaldos passes over.
    if (!positivoMovimentoCambio(DataSet.FieldByName("VALOR")))
        recusaMovimentoCambio("Informe o Valor Maior que 0.");
    verificaNotaFiscal(DataSet);
}

// Uses the company stored in the row, not the one selected in the list. The query decides first,
// and the id then picks the message: null, 0 or negative means no contract was given, while a
// positive id that was not found is reported as a contract of another company.
void TF_MovimentoContratoCambio::verificaContrato(data::TDataSet& DataSet) {
    const data::TField& contrato = DataSet.FieldByName("ID_CONTRATO_CAMBIO");
    auto consulta = consultaMovimentoCambio(cambio::SelectContratoEmpresa());
    consulta->ParamByName("codigo_empresa").setValue(DataSet.FieldByName("CODIGO_EMPRESA").Value());
    consulta->ParamByName("ID_CONTRATO_CAMBIO").setValue(contrato.Value());
    consulta->Open();
    if (!consulta->IsEmpty()) return;
    if (contrato.IsNull() || contrato.AsFloat() <= 0)
        recusaMovimentoCambio("Não Informado um Contrato de Câmbio, por favor verifique!");
    recusaMovimentoCambio("Este Contrato de Câmbio não pertence à empresa selecionada! ");
}

void TF_MovimentoContratoCambio::verificaSaldos(data::TDataSet& DataSet) {
    // The record window holds both Q_Total and oldDataLiquidacao, so it must exist whenever a new
    // or changed movement is posted.
    TF_MovimentoContratoCambioDetalhe& detalhe = *F_MovimentoContratoCambioDetalhe;
    const bool novo = DataSet.State() == data::dsInsert;
    // A new movement is checked in full. A changed one is checked only if it had no liquidation
    // date when the field was last entered or the window opened, so correcting a movement
    // liquidated earlier does not depend on today's balances.
    if (!novo && !(DataSet.State() == data::dsEdit && detalhe.oldDataLiquidacao == 0)) return;
    // Read again at the moment of saving, because the figures on screen date from the last field
    // exit.
    detalhe.AtualizaSaldos();
    const data::TField& financeiro = detalhe.Q_Total->FieldByName("VALOR_SALDO_FINANCEIRO");
    const data::TField& contrato = detalhe.Q_Total->FieldByName("VALOR_SALDO_CONTRATO");
    const data::TField& valor = DataSet.FieldByName("VALOR");
    if (!positivoMovimentoCambio(financeiro))
        recusaMovimentoCambio("A Invoice não possui saldo a ser vinculado.");
    if (!positivoMovimentoCambio(contrato))
        recusaMovimentoCambio("O Contrato Câmbio não possui saldo a ser vinculado.");
    // Compared in cents: with 300.00 left on the contract, 300.004 passes and 300.01 is refused.
    // The message shows the unrounded values.
    if (!valor.IsNull() && centavosMovimentoCambio(contrato) < centavosMovimentoCambio(valor))
        recusaMovimentoCambio("O  valor vinculado (" + rtl::FloatToStr(valor.AsFloat()) +
                              ")ultrapassa o Saldo disponível do Contrato (" +
                              rtl::FloatToStr(contrato.AsFloat()) + ").");
}

// A liquidation keeps its nota: a number that is no nota of the invoice stops the save (the number
// stays for correcting) instead of storing the liquidation without its nota.
void TF_MovimentoContratoCambio::verificaNotaFiscal(data::TDataSet& DataSet) {
    data::TField& nota = DataSet.FieldByName("NOTA_SAIDA");
    // A movement without a nota is valid here, since a liquidation lacking one was already refused
    // in MainTableBeforePost.
    if (nota.IsNull()) return;
    const data::TField& invoice = DataSet.FieldByName("ID_INVOICE");
    if (invoice.IsNull())
        recusaMovimentoCambio("Invoice Precisa ser Informada. Por favor verifique!",
                              ui::TMsgDlgType::mtWarning);
    auto consulta = consultaMovimentoCambio(cambio::SelectNotaInvoice(false));
    consulta->ParamByName("ID_INVOICE").setValue(invoice.Value());
    consulta->ParamByName("NOTA_SAIDA").setValue(nota.Value());
    consulta->Open();
    if (!consulta->IsEmpty()) {
        // The window's lookup fills just number and description; the nota's sequential is put in
        // the row here, from the same record as the description.
        DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA")
            .setValue(consulta->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        DataSet.FieldByName("DESC_NOTA_SAIDA").setValue(consulta->FieldByName("DESC_NOTA_SAIDA").Value());
        return;
    }
    // Shown directly instead of through recusaMovimentoCambio, because without a liquidation date
    // the save still goes on.
    frame::Application().messageDlg("Nota Fiscal não localizada. Por favor verifique.",
                                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    if (!DataSet.FieldByName("DATA_LIQUIDACAO").IsNull()) rtl::abort();
    // Number, sequential and description are cleared together, so the movement is stored with no
    // nota at all rather than with parts of one.
    nota.Clear();
    DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    DataSet.FieldByName("DESC_NOTA_SAIDA").Clear();
}

} // namespace exportsettings
