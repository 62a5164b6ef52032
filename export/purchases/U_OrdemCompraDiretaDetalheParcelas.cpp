// The payment condition and the installments of a purchase order. The installments are built on the
// order total recomputed with the condition's payment-term discount, and a pending header is saved in
// the same transaction that replaces them: the stored total and its installments always agree.
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/Global_Library.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalResult.h"

namespace exportsettings {

// Generates a purchase order's installments and handles the editing of those that exist. The
// regenerate button and a changed payment condition both end in GeraParcelas, which refreshes a
// header in edit, demands a delivery forecast and then executes Q_GeraParcelasPagamento with the
// header's values. The two combo handlers work as a pair: entering stores the condition in
// condicaoPagamentoCompraOld and closing the list compares against it. Single installments are
// edited in Q_CondicaoPagamento, and their post is saved at once.
void TF_OrdemCompraDiretaDetalhe::GeraParcelas() {
    data::TFDQuery& tabela = cabecalho();
    const bool pendente = forms::EmEdicao(tabela);
    if (pendente) {
        // The discount is copied only when the condition is found in the open list; otherwise
        // DESCONTO2 keeps its value and the totals are still recomputed.
        if (Q_ListaCondicaoPagamento->Active() && !Q_ListaCondicaoPagamento->IsEmpty() &&
            Q_ListaCondicaoPagamento->Locate("ID_CONDICAO_PAGAMENTO_COMPRA",
                                             campo("ID_CONDICAO_PAGAMENTO_COMPRA").Value()))
            campo("DESCONTO2").setValue(Q_ListaCondicaoPagamento->FieldByName("DESCONTO").Value());
        // Has to follow the change of DESCONTO2, because VALOR_TOTAL is read from the header
        // further down and handed to the block.
        CalculaTotaisCompra();
    }
    const data::TField& previsao = campo("PREVISAO_ENTREGA");
    // A null date and a date value of zero or less both count as not informed.
    if (previsao.IsNull() || previsao.AsFloat() <= 0) {
        gravaCabecalhoPendente();
        frame::Application().messageDlg(
            "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de "
            "Gerar as Parcelas Pagamento. Por favor verifique.",
            ui::TMsgDlgType::mtError, ui::mbOKOnly);
        // Raises rtl::Abort, which cmbPrazoPagamentoCloseUp swallows without a second message.
        rtl::abort();
    }
    // The parameters are read when the lambda runs, not here, so on the pending path they are the
    // header's values at the moment the save calls it.
    auto gera = [this] {
        data::TFDQuery& bloco = *Q_GeraParcelasPagamento;
        bloco.ParamByName("ID_CONDICAO_PAGAMENTO_COMPRA")
            .setValue(campo("ID_CONDICAO_PAGAMENTO_COMPRA").Value());
        bloco.ParamByName("CODIGO_EMPRESA").setValue(campo("CODIGO_EMPRESA").Value());
        bloco.ParamByName("PREVISAO_ENTREGA").setAsDateTime(campo("PREVISAO_ENTREGA").AsFloat());
        bloco.ParamByName("VALOR_TOTAL").setAsFloat(campo("VALOR_TOTAL").AsFloat());
        bloco.ParamByName("ANO_ORDEM_COMPRA").setAsFloat(campo("ANO_ORDEM_COMPRA").AsFloat());
        bloco.ParamByName("NUMERO_ORDEM_COMPRA").setAsFloat(campo("NUMERO_ORDEM_COMPRA").AsFloat());
        bloco.ExecSQL();
    };
    try {
        if (pendente) {
            MainTable = &tabela;
            forms::GravaRegistro(tabela, forms::Aplicacao::SemLimite, gera);
            // Reached only when the save succeeded; an exception skips it and goes to the outer
            // handler.
            Altera();
        } else {
            data::TDatabase& banco = frame::DBXConnection();
            banco.StartTransaction();
            try {
                gera();
                banco.Commit();
            } catch (...) {
                // The transaction may already have ended when Commit itself fails, so its state is
                // tested before the rollback.
                if (banco.InTransaction()) banco.Rollback();
                throw;
            }
        }
    } catch (...) {
        // The installments are reopened after a failure as well as after a success, and the error
        // still reaches the caller.
        AbreCondicoesPagamento();
        throw;
    }
    AbreCondicoesPagamento();
}

void TF_OrdemCompraDiretaDetalhe::btnGeraParcelasClick(ui::TComponent*) {
    if (!btnGeraParcelas->enabled()) return;
    if (!Q_CondicaoPagamento->Active()) Q_CondicaoPagamento->Open();
    // The question is asked only when there are installments to replace; an empty list goes
    // straight to generation.
    if (!Q_CondicaoPagamento->IsEmpty() &&
        frame::Application().messageDlg("Deseja regerar as Parcelas?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    GeraParcelas();
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoEnter(ui::TComponent*) {
    condicaoPagamentoCompraOld = campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
}

void TF_OrdemCompraDiretaDetalhe::cmbPrazoPagamentoCloseUp(ui::TComponent*) {
    const double nova = campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
    if (nova == condicaoPagamentoCompraOld) return;
    try {
        if (frame::Application().messageDlg("Esta mudança irá regerar as parcelas! Deseja prosseguir?",
                                            ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
            GeraParcelas();
            // Advanced only after GeraParcelas returns. If it throws, the old value stays, so
            // closing the list again on the same new condition asks again.
            condicaoPagamentoCompraOld = nova;
        } else {
            // The field can be written only in edit state, and the header may be in browse when
            // the user answers no.
            if (!forms::EmEdicao(cabecalho())) cabecalho().Edit();
            campo("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(condicaoPagamentoCompraOld);
        }
    } catch (const rtl::Abort&) {
        // Its message was shown; the new condition stays in the field.
    } catch (const std::exception& erro) {
        frame::Application().messageDlg(erro.what(), ui::TMsgDlgType::mtError, ui::mbOKOnly);
    }
}

void TF_OrdemCompraDiretaDetalhe::btnAlteraParcelaClick(ui::TComponent*) {
    if (!btnAlteraParcela->enabled() || forms::EmEdicao(*Q_CondicaoPagamento) ||
        Q_CondicaoPagamento->IsEmpty())
        return;
    // Paired with editaParcelas(false) in Q_CondicaoPagamentoAfterPost, which ends the editing.
    editaParcelas(true);
    Q_CondicaoPagamento->Edit();
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterOpen(data::TDataSet& d) {
    SetFlagKey(d, {"ID_PAGAMENTO_ORDEM"});
    SetFlagField(d, {"DIAS", "MEDIA", "TOTAL_PARCELAS"}, {});
    d.FieldByName("TOTAL_PARCELAS").setDisplayFormat("###,###,##0.00");
    d.FieldByName("VALOR_PARCELA").setDisplayFormat("###,###,##0.00");
}

void TF_OrdemCompraDiretaDetalhe::Q_CondicaoPagamentoAfterPost(data::TDataSet&) {
    // No extra block goes with this save, unlike in GeraParcelas. If it throws, the next line is
    // skipped and the installments stay in editing mode.
    forms::GravaRegistro(*Q_CondicaoPagamento, forms::Aplicacao::SemLimite, nullptr);
    editaParcelas(false);
}

} // namespace exportsettings
