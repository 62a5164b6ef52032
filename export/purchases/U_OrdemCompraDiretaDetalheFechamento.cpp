// Closing, approval and reopening of a purchase order. The authority check, the approval of the order
// and its items and the header's new situation are one transaction of the purchase connection, so the
// limits are read at the moment the approval is written and a failure leaves nothing approved.
#include "export/purchases/CalculoCompra.h"
#include "export/purchases/ConsultasOrdemCompra.h"
#include "export/purchases/ExecucaoCompra.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhePagamentoDadosBancarios.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalResult.h"

#include <vector>

namespace exportsettings {

namespace {

// Shows the text with an OK button and returns, so it stops nothing by itself: a caller that must
// not go on returns false or calls rtl::abort() after it.
void erroFechamento(const std::string& texto, ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError) {
    frame::Application().messageDlg(texto, tipo, ui::mbOKOnly);
}

// Any answer other than Yes, such as closing the box, counts as a refusal.
bool perguntaFechamento(const std::string& texto) {
    return frame::Application().messageDlg(texto, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

// The justification's length as typed: the characters of the memo's lines, each line counted with its
// line break.
int tamanhoJustificativa(const ui::TCustomMemo& memo) {
    // The two lines "ab" and "cde" give 3 + 4 = 7; a memo without lines gives 0. Accented letters
    // count once, because the length is taken in characters and not in bytes.
    int total = 0;
    for (const std::string& linha : memo.lines())
        total += static_cast<int>(rtl::utf8::length(linha)) + 1;
    return total;
}

// The header fields a closing or reopening changes, to put back when its transaction fails.
struct TSituacaoCabecalho {
    // Variants rather than texts or numbers, so that a field that was null can be put back as
    // null.
    rtl::Variant workflow, situacao, enviada;
};

TSituacaoCabecalho situacaoDe(data::TDataSet& tabela) {
    return {tabela.FieldByName("WORKFLOW").Value(), tabela.FieldByName("SITUACAO_COMPRA").Value(),
            tabela.FieldByName("ENVIADA").Value()};
}

// After a failed closing or reopening: nothing of it stays stored and the header is as it was, in edit.
void restauraSituacao(data::TDatabase& banco, data::TDataSet& tabela, const TSituacaoCabecalho& antes) {
    // The failure may be that of StartTransaction itself, in which case there is nothing to roll
    // back.
    if (banco.InTransaction()) banco.Rollback();
    // The fields accept values only in edit or insert, and the failed save may have left the table
    // in either state or in neither.
    if (!forms::EmEdicao(tabela)) tabela.Edit();
    tabela.FieldByName("WORKFLOW").setValue(antes.workflow);
    tabela.FieldByName("SITUACAO_COMPRA").setValue(antes.situacao);
    tabela.FieldByName("ENVIADA").setValue(antes.enviada);
}

} // namespace

// The query carries the sum in its own column, so the current row is enough and nothing is added
// up here. A closed or empty query counts as 0, which makes an order with a value but no
// installments fail the comparison in ValidaFechamento.
double TF_OrdemCompraDiretaDetalhe::TotalParcelas() {
    if (!Q_CondicaoPagamento->Active() || Q_CondicaoPagamento->IsEmpty()) return 0;
    return Q_CondicaoPagamento->FieldByName("TOTAL_PARCELAS").AsFloat();
}

// Runs the three checks to the end instead of stopping at the first failure, so the user gets one
// message for each problem in a single attempt. An order that is not open for changes passes
// unchecked.
bool TF_OrdemCompraDiretaDetalhe::ValidaFechamento() {
    if (!permiteAlteracao) return true;
    bool valido = true;
    // The order's total is recalculated and the installments are read again before the two are
    // compared; otherwise one side could still hold the values from before the last change.
    CalculaTotaisCompra();
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->Open();
    // Both sides are rounded to two places so that binary residues do not count as a difference,
    // while a real cent does: three installments of 333.33 add up to 999.99 and do not match an
    // order of 1000.00.
    const double parcelas = compra::Arredonda2(TotalParcelas());
    const double total = compra::Arredonda2(campo("VALOR_TOTAL").AsFloat());
    if (parcelas != total) {
        // What is pending in the header is saved although the closing is refused, since fecha
        // returns on a false result without reaching its own final save.
        gravaCabecalhoPendente();
        erroFechamento("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ " +
                       rtl::FormatFloat("###,###,##0.00", parcelas) +
                       ") está divergente do Valor Total da Compra(R$ " +
                       rtl::FormatFloat("###,###,##0.00", total) + "). Por favor verifique.");
        valido = false;
    }
    if (campo("SOLICITA_JUSTIFICATIVA").AsInteger() == 1 && tamanhoJustificativa(*memoObservacao) < 10) {
        erroFechamento(
            "ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 "
            "caracteres. Por favor verifique.",
            ui::TMsgDlgType::mtWarning);
        valido = false;
    }
    // A value of 0 gets through here; fecha refuses it afterwards with its own message.
    if (campo("PREVISAO_ENTREGA").IsNull() || campo("PREVISAO_ENTREGA").AsFloat() < 0) {
        erroFechamento("ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique");
        valido = false;
    }
    return valido;
}

// Looks for an authority in up to three places: the special one for the item's family and group in
// this company, or the company's own when there is no special one, and then the workflow
// approvers. aprova calls it inside its transaction.
bool TF_OrdemCompraDiretaDetalhe::PossuiAlcada() {
    const rtl::Variant usuario = frame::UsuarioBancoXE();
    const rtl::Variant total = campo("VALOR_TOTAL").AsFloat();
    const rtl::Variant empresa = campo("CODIGO_EMPRESA").Value();
    // Family and group come from the item on which the query stands, not from all the order's
    // items; without an item both go as null.
    const bool comItem = Q_ItemCompra->Active() && !Q_ItemCompra->IsEmpty();
    const rtl::Variant especial = compra::PrimeiroValor(
        compra::SelectAlcadaEspecial(),
        {{"CODIGO_FAMILIA", comItem ? Q_ItemCompra->FieldByName("CODIGO_FAMILIA").Value() : rtl::Null()},
         {"CODIGO_GRUPO", comItem ? Q_ItemCompra->FieldByName("CODIGO_GRUPO").Value() : rtl::Null()},
         {"CODIGO_EMPRESA", empresa}});
    bool alcada = false;
    // A null or a 0 means that no special authority applies. When one does, it replaces the
    // company's limits: a user it does not cover is not looked up in them.
    if (!especial.isNull() && rtl::VarToStr(especial) != "0")
        alcada = compra::TemLinha(compra::SelectUsuarioAlcadaEspecial(),
                                  {{"ALCADA", especial}, {"USUARIO", usuario}, {"VALOR_TOTAL", total}});
    else
        alcada =
            compra::TemLinha(compra::SelectAlcadaEmpresa(),
                             {{"CODIGO_EMPRESA", empresa}, {"USUARIO", usuario}, {"VALOR_TOTAL", total}});
    // This last query takes the user without the order's total, so for an approver the value sets
    // no limit.
    if (!alcada) alcada = compra::TemLinha(compra::SelectAprovadorWorkflow(), {{"USUARIO", usuario}});
    return alcada;
}

bool TF_OrdemCompraDiretaDetalhe::PossuiPendenciaFormaPagto(double codigoFornecedor) {
    const rtl::Variant pendencia =
        compra::PrimeiroValor(compra::SelectPendenciaFormaPagto(), {{"CODIGO_FORNECEDOR", codigoFornecedor}});
    return !pendencia.isNull() && rtl::VarToStr(pendencia) == "1";
}

// Returns quietly when nothing is missing. Otherwise it warns, opens the supplier's bank data for
// editing and goes on only if the data is then complete.
void TF_OrdemCompraDiretaDetalhe::ValidaDadosBancariosFornecedor(double codigoFornecedor) {
    if (!PossuiPendenciaFormaPagto(codigoFornecedor)) return;
    erroFechamento(
        "Não foi possível Fechar a Ordem de Compra porque o Fornecedor " + rtl::FloatToStr(codigoFornecedor) +
            " está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor preencha "
            "essas informações para prosseguir!",
        ui::TMsgDlgType::mtWarning);
    EditaDadosBancariosFornecedor(frame::Application(), codigoFornecedor);
    // The database is asked again because the user may leave that window without filling anything
    // in. The abort unwinds through fecha, so aprova is not reached and the order stays as it was.
    if (PossuiPendenciaFormaPagto(codigoFornecedor)) rtl::abort();
}

// The final step of closing and reopening: what the user changed meanwhile is saved; a header that was
// just saved and put back in edit has nothing to save.
void TF_OrdemCompraDiretaDetalhe::gravaCabecalhoAlterado() {
    if (cabecalho().UpdatesPending() || frame::RegistroAlteradoXE(&cabecalho())) gravaCabecalhoPendente();
}

void TF_OrdemCompraDiretaDetalhe::B_FecharReabrirClick(ui::TComponent*) {
    // The button's caption is what tells closing from reopening. The text must stay identical,
    // ampersand included, to the one reabre sets; anything else leads to the reopening.
    if (B_FecharReabrir->caption() == "&Fechar")
        fecha();
    else
        reabre();
}

void TF_OrdemCompraDiretaDetalhe::fecha() {
    // Answering No skips the closing but still reaches the save at the end of the method, whereas
    // a failed validation returns before it.
    if (perguntaFechamento("Confirma o Fechamento da Ordem de Compra Direta?")) {
        if (!ValidaFechamento()) return;
        // Stricter than the check in ValidaFechamento: it also refuses 0, and it still applies
        // when that method passed the order without checking it.
        if (campo("PREVISAO_ENTREGA").IsNull() || campo("PREVISAO_ENTREGA").AsFloat() <= 0) {
            erroFechamento(
                "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. "
                "Por favor verifique.");
            rtl::abort();
        }
        if (!lista.possuiItens(campo("NUMERO_ORDEM_COMPRA").AsFloat(), campo("ANO_ORDEM_COMPRA").AsFloat())) {
            erroFechamento(
                "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor "
                "verifique.");
            rtl::abort();
        }
        // The bank data check is optional. It runs when the parameters are open, have the column
        // and a row, and hold 1 in it; in the other cases the closing goes on without it.
        const data::TField* validacao = lista.Q_Parametros->Active()
                                            ? lista.Q_Parametros->FindField("ATIVA_VALIDACAO_PAGAMENTO_OC")
                                            : nullptr;
        if (validacao != nullptr && !lista.Q_Parametros->IsEmpty() && validacao->AsInteger() == 1)
            ValidaDadosBancariosFornecedor(campo("CODIGO_FORNECEDOR").AsFloat());
        aprova();
        // Comes after aprova, which has by then turned permiteAlteracao off.
        HabilitaEdicao();
        AtualizaCorSituacao();
    }
    gravaCabecalhoAlterado();
}

// Approves at once when the user's authority covers the order's value, else hands the order to the
// workflow; either way the header is saved in the same transaction.
void TF_OrdemCompraDiretaDetalhe::aprova() {
    data::TFDQuery& tabela = cabecalho();
    data::TDatabase& banco = frame::DBXConnection();
    if (!forms::EmEdicao(tabela)) tabela.Edit();
    // Taken before anything is changed, since these are the values restauraSituacao puts back.
    const TSituacaoCabecalho antes = situacaoDe(tabela);
    bool aprovada = false;
    try {
        // A transaction that is already open is joined, not nested.
        if (!banco.InTransaction()) banco.StartTransaction();
        aprovada = PossuiAlcada();
        if (aprovada) {
            compra::Executa(compra::BlocoAprovacao(),
                            {{"SEQUENCIAL_ORDEM_COMPRA", campo("SEQUENCIAL_ORDEM_COMPRA").Value()},
                             {"USUARIO", frame::UsuarioBancoXE()}});
            campo("SITUACAO_COMPRA").setAsString("Aguardando Recebimento");
            campo("ENVIADA").setAsFloat(1);
        } else {
            // The order waits for the workflow: ENVIADA keeps its value, and the approval block is
            // not run.
            campo("WORKFLOW").setAsFloat(1);
            campo("SITUACAO_COMPRA").setAsString("Liberado Aprovação");
        }
        // Grava works on MainTable, so it has to point to the header first.
        MainTable = &tabela;
        Grava();
    } catch (...) {
        // The exception goes on after the restoring, so the caption and permiteAlteracao below are
        // not touched and the window still shows an order that is not closed.
        restauraSituacao(banco, tabela, antes);
        throw;
    }
    Altera();
    B_FecharReabrir->setCaption("&Reabrir");
    permiteAlteracao = false;
}

void TF_OrdemCompraDiretaDetalhe::reabre() {
    if (perguntaFechamento("Confirma a Reabertura da Ordem de Compra Direta?")) {
        // The way back from aprova, with the same order of steps: copy the old values, run the
        // block, set the three fields, save, and only then change the button and the permission.
        data::TFDQuery& tabela = cabecalho();
        data::TDatabase& banco = frame::DBXConnection();
        if (!forms::EmEdicao(tabela)) tabela.Edit();
        const TSituacaoCabecalho antes = situacaoDe(tabela);
        try {
            if (!banco.InTransaction()) banco.StartTransaction();
            compra::Executa(compra::BlocoReabertura(),
                            {{"SEQUENCIAL_ORDEM_COMPRA", campo("SEQUENCIAL_ORDEM_COMPRA").Value()}});
            // All three fields are set, because the order may have been closed by either path:
            // approved with ENVIADA at 1 or sent to the workflow with WORKFLOW at 1.
            campo("WORKFLOW").setAsFloat(0);
            campo("SITUACAO_COMPRA").setAsString("Pendente");
            campo("ENVIADA").setAsFloat(0);
            MainTable = &tabela;
            Grava();
        } catch (...) {
            restauraSituacao(banco, tabela, antes);
            throw;
        }
        Altera();
        B_FecharReabrir->setCaption("&Fechar");
        // Set before HabilitaEdicao is called, the same order that closing follows.
        permiteAlteracao = true;
        HabilitaEdicao();
        AtualizaCorSituacao();
    }
    gravaCabecalhoAlterado();
}

} // namespace exportsettings
