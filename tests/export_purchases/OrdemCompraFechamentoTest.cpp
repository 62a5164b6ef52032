// Closing, approval and reopening of the demo purchase order (total 1350 in two installments of 675,
// the demo user's company authority up to 5000): who approves at once and who hands the order to the
// workflow, the closing checks, and a failure at each statement of a closing or reopening.
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "export/purchases/U_OrdemCompraDiretaDetalhePagamentoDadosBancarios.h"

#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <functional>
#include <vector>

namespace {

using ordemcompratest::JanelaOrdemCompra;

// The same button closes an open order and reopens a closed one, so which of these two questions
// comes up also tells which way the click went.
const char* const PerguntaFechamento = "Confirma o Fechamento da Ordem de Compra Direta?";
const char* const PerguntaReabertura = "Confirma a Reabertura da Ordem de Compra Direta?";

// Adds to the shared window fixture one undisturbed closing and two readers of the stored rows.
// The readers go through SQL, so a test can tell what reached the database from what the window's
// datasets still hold as pending.
class FechamentoOrdemCompra : public JanelaOrdemCompra {
protected:
    // The answer is queued before the click because the question comes up inside the click
    // handler. This helper fits an open order that passes its checks: the confirmation is the only
    // box it queues.
    void fecha() {
        script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
        detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
        script.verifyDone();
    }
    // The name goes into the statement as it stands, so it must be a valid column or expression of
    // ORDEM_COMPRA. A null column comes back as the text "null", which the tests compare against.
    std::string ordem(const char* coluna) {
        return valor(std::string("SELECT ") + coluna +
                     " FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900");
    }
    // WM_CONCAT skips nulls, so NVL puts '-' in their place and the two items give "1,1" or "-,-".
    // The aggregate promises no row order, which does no harm here as the tests expect the same
    // value on both items.
    std::string itensAprovados() {
        return valor("SELECT WM_CONCAT(NVL(TO_CHAR(APROVADO), '-')) FROM NOVRA_MAT.ITEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 900");
    }
};

// Either way the order ends up closed and locked; what differs is whether it and its items are
// marked approved (WORKFLOW 0) or wait for approval (WORKFLOW 1).
TEST_F(FechamentoOrdemCompra, ClosingApprovesWithAuthorityOrHandsTheOrderToTheWorkflow) {
    struct Case {
        const char* name;
        std::vector<std::string> prepare;
        const char* situacao;
        const char* aprovado; // stored on the order
        const char* workflow;
    };
    // The limit is inclusive: 1350 approves a total of 1350, while 1349.99 does not. The special
    // authority's 99999 would cover the total too, yet its row sends the order to the workflow, so
    // it takes the place of the company's instead of adding to it. In the last case a limit of 1
    // could not approve 1350, so the approval comes from the active WORKFLOW_ITEM row of the user.
    for (const Case& c : std::vector<Case>{
             {"CompanyAuthorityCovers", {}, "Aguardando Recebimento", "S", "0"},
             {"LimitEqualToTheTotal",
              {"UPDATE NOVRA_MAT.ALCADA SET VALOR_LIMITE = 1350"},
              "Aguardando Recebimento",
              "S",
              "0"},
             {"LimitBelowTheTotal",
              {"UPDATE NOVRA_MAT.ALCADA SET VALOR_LIMITE = 1349.99"},
              "Liberado Aprovação",
              "null",
              "1"},
             {"SpecialAuthorityOfTheFirstItemReplacesTheCompanys",
              {"INSERT INTO NOVRA_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, "
               "CODIGO_GRUPO, "
               "CODIGO_EMPRESA, VALOR_LIMITE) VALUES (1, 10, 1, 1, 99999)"},
              "Liberado Aprovação",
              "null",
              "1"},
             {"WorkflowApproverApprovesAnyValue",
              {"UPDATE NOVRA_MAT.ALCADA SET VALOR_LIMITE = 1",
               "INSERT INTO NOVRA_GER.WORKFLOW (ID_WORKFLOW, ID_TABELA_BASE) VALUES (1, 2)",
               "INSERT INTO NOVRA_GER.WORKFLOW_ITEM (ID_WORKFLOW, OPERACAO, USERNAME, ATIVO) VALUES (1, 'A', "
               "'NOVRA', 1)"},
              "Aguardando Recebimento",
              "S",
              "0"},
         }) {
        SCOPED_TRACE(c.name);
        // The cases share one order, so each starts by undoing the last: flags, item approvals,
        // the 5000 limit and the special rows. The WORKFLOW header row is left in place, which
        // works while a single case inserts it.
        connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET APROVADO = NULL, ENVIADA = 0, WORKFLOW = 0");
        connection->execute("UPDATE NOVRA_MAT.ITEM_COMPRA SET APROVADO = NULL");
        connection->execute("UPDATE NOVRA_MAT.ALCADA SET VALOR_LIMITE = 5000");
        connection->execute("DELETE NOVRA_MAT.ALCADA_ESPECIAL");
        connection->execute("DELETE NOVRA_GER.WORKFLOW_ITEM");
        for (const std::string& sql : c.prepare)
            connection->execute(sql);
        // The list is searched again once the SQL is done, so that the record window opens on the
        // reset order and not on the row as the previous case left it.
        lista->B_LocalizaClick(nullptr);
        abre();
        fecha();
        EXPECT_EQ(cabecalho("SITUACAO_COMPRA").AsString(), c.situacao);
        EXPECT_EQ(ordem("APROVADO"), c.aprovado);
        EXPECT_EQ(ordem("WORKFLOW"), c.workflow);
        // The items follow the order: both approved with it, or both left null when it goes to the
        // workflow.
        EXPECT_EQ(itensAprovados(), std::string(c.aprovado) == "S" ? "1,1" : "-,-");
        EXPECT_EQ(detalhe->B_FecharReabrir->caption(), "&Reabrir");
        EXPECT_FALSE(detalhe->permiteAlteracao);
        EXPECT_TRUE(detalhe->edtFornecedor->isReadOnly());
        // The view is checked apart from the window's own field because the two differ for an
        // approved order: the window says "Aguardando Recebimento" and the view "Recebimento em
        // Atraso". For an order handed to the workflow they agree.
        EXPECT_EQ(valor("SELECT SITUACAO_COMPRA FROM NOVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE "
                        "NUMERO_ORDEM_COMPRA = 900"),
                  std::string(c.aprovado) == "S" ? "Recebimento em Atraso" : "Liberado Aprovação");
    }
}

// One click reports all three problems, one box after another, and only then gives up; no
// exception comes out of the handler.
TEST_F(FechamentoOrdemCompra, ClosingChecksShowEveryFailureAndStop) {
    abre();
    // Three faults are set up together: a justification of 5 letters where more than 10 characters
    // are asked for, no delivery date, and one installment deleted, which leaves 675 against a
    // total of 1350. The first two are pending in the window, the third is already stored.
    cabecalho("OBSERVACAO").setAsString("curta");
    cabecalho("PREVISAO_ENTREGA").Clear();
    connection->execute("DELETE NOVRA_MAT.PAGAMENTO_ORDEM WHERE ID_PAGAMENTO_ORDEM = 2");
    script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
    script.box(
        ui::BoxKind::Error,
        "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 675,00) está divergente do Valor "
        "Total da Compra(R$ 1.350,00). Por favor verifique.",
        ui::mrOk);
    script.box(ui::BoxKind::Warning,
               "ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 "
               "caracteres. Por favor verifique.",
               ui::mrOk);
    script.box(ui::BoxKind::Error, "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique",
               ui::mrOk);
    detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
    script.verifyDone();
    // The caption still offers to close, so the refused order stays open and the second click
    // below asks the closing question again.
    EXPECT_EQ(detalhe->B_FecharReabrir->caption(), "&Fechar");
    EXPECT_EQ(ordem("APROVADO"), "null");
    // The divergence saved the pending header first.
    EXPECT_EQ(ordem("OBSERVACAO"), "curta");

    // Answering No still saves what is pending.
    cabecalho("OBSERVACAO").setAsString("Justificativa longa o bastante");
    script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrNo);
    detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
    script.verifyDone();
    EXPECT_EQ(ordem("OBSERVACAO"), "Justificativa longa o bastante");
}

// The justification is counted as typed, each line with its line break, also while the memo still has
// the focus when "&Grava" or "&Fechar" is pressed; what is typed is what gets stored.
TEST_F(FechamentoOrdemCompra, TheJustificationIsCheckedAsTypedInTheMemo) {
    // The text is compared whole, so this is the same warning for saving and for closing.
    const char* const aviso =
        "ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 "
        "caracteres. Por favor verifique.";
    struct Case {
        const char* name;
        const char* digitado;
        bool recusada;
    };
    // A break counts as two characters and the count must exceed 10: 9 + 2 = 11 passes and 8 + 2 =
    // 10 does not. Two lines give 4 + 2 + 4 + 2 = 12, which passes. "Ação já" has 7 letters and
    // spaces, so 9 with its break; counted in UTF-8 bytes it would be 10 + 2 = 12 and would
    // wrongly pass.
    const Case cases[] = {
        {"NineCharactersAndTheBreak", "123456789", false},
        {"EightCharactersAndTheBreak", "12345678", true},
        {"TwoLinesWithTheirBreaks", "1234\r1234", false},
        {"AnAccentedLetterIsOneCharacter", "Ação já", true},
    };
    for (const bool fechando : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fechando ? " closing" : " saving"));
            // The stored text must differ from what is typed, so that a refusal (still 'curta')
            // can be told from a save. Clearing APROVADO and ENVIADA opens the order again after a
            // round that closed it.
            connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET OBSERVACAO = 'curta', "
                                "APROVADO = NULL, ENVIADA = 0");
            lista->B_LocalizaClick(nullptr);
            abre();
            // The memo's page comes first, since a control on a hidden page cannot take the focus.
            // Selecting all makes the typing replace 'curta' instead of adding to it.
            detalhe->PageControl1->setActivePage(detalhe->tsObservacao);
            detalhe->focusControl(detalhe->memoObservacao);
            detalhe->memoObservacao->selectAll();
            detalhe->typeText(c.digitado);
            // The point of the test rests on this: the memo has not been left yet, so its exit
            // cannot already have passed the text on to the record.
            ASSERT_TRUE(detalhe->memoObservacao->focused());
            if (fechando) script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
            if (c.recusada) script.box(ui::BoxKind::Warning, aviso, ui::mrOk);
            // The click goes through the control, as a user's would, whereas the other tests call
            // the handler directly.
            detalhe->clickControl(fechando ? *detalhe->B_FecharReabrir : *detalhe->B_Grava);
            script.verifyDone();
            const std::string texto = detalhe->memoObservacao->text();
            if (c.recusada) {
                EXPECT_EQ(ordem("OBSERVACAO"), "curta");
                EXPECT_EQ(ordem("APROVADO"), "null");
            } else {
                // Compared with the memo's own text and not with the typed constant, because the
                // memo may hold a line break in another form than the "\r" that was typed.
                EXPECT_EQ(ordem("OBSERVACAO"), texto);
                EXPECT_EQ(ordem("APROVADO"), fechando ? "S" : "null");
            }
        }
}

// Repeats the closing with the first statement failing, then the second and so on, until one
// closing runs through. Each failed round must leave the database and the window as they were,
// which is also what lets the next round start from the same state.
TEST_F(FechamentoOrdemCompra, AClosingThatFailsAtAnyStatementLeavesNothingApproved) {
    abre();
    cabecalho("OBSERVACAO").setAsString("Justificativa alterada na janela");
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(passo);
        connection->failStatement(passo);
        script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
        bool falhou = false;
        try {
            detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
        } catch (const std::exception&) {
            falhou = true;
        }
        // Lifted before the checks, as their own SELECTs run on the same connection and a failure
        // not yet reached could hit them instead.
        connection->clearStatementFailure();
        script.verifyDone();
        // A round without an exception means that passo lies beyond the closing's last statement,
        // so all its statements have had their turn. The limit of 60 below stops a closing that
        // would fail forever.
        if (!falhou) break;
        EXPECT_EQ(ordem("APROVADO"), "null");
        EXPECT_EQ(ordem("ENVIADA"), "0");
        EXPECT_EQ(itensAprovados(), "-,-");
        // The header is saved as part of the closing, so its text must be rolled back as well: the
        // database holds the old justification while the window still holds the typed one, ready
        // for another try.
        EXPECT_EQ(ordem("OBSERVACAO"), "Caixas para o embarque da ordem de exportação.");
        EXPECT_EQ(detalhe->B_FecharReabrir->caption(), "&Fechar");
        EXPECT_EQ(cabecalho("SITUACAO_COMPRA").AsString(), "Pendente");
        EXPECT_EQ(cabecalho("OBSERVACAO").AsString(), "Justificativa alterada na janela");
        ASSERT_LT(passo, 60);
    }
    // These hold for the round that went through: approval, items and the text typed before the
    // first attempt are stored together.
    EXPECT_EQ(ordem("APROVADO"), "S");
    EXPECT_EQ(itensAprovados(), "1,1");
    EXPECT_EQ(ordem("OBSERVACAO"), "Justificativa alterada na janela");
}

// The same walk over the failing statements for the way back, starting from an order that was
// closed with success.
TEST_F(FechamentoOrdemCompra, ReopeningUndoesTheApprovalOrNothingAtAll) {
    abre();
    fecha();
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(passo);
        connection->failStatement(passo);
        script.box(ui::BoxKind::Confirmation, PerguntaReabertura, ui::mrYes);
        bool falhou = false;
        try {
            detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
        } catch (const std::exception&) {
            falhou = true;
        }
        connection->clearStatementFailure();
        script.verifyDone();
        if (!falhou) break;
        // After a failure the order is still wholly closed. The caption matters for the loop too:
        // were it "&Fechar", the next click would ask the closing question and not the scripted
        // one.
        EXPECT_EQ(ordem("APROVADO"), "S");
        EXPECT_EQ(itensAprovados(), "1,1");
        EXPECT_EQ(detalhe->B_FecharReabrir->caption(), "&Reabrir");
        EXPECT_EQ(cabecalho("SITUACAO_COMPRA").AsString(), "Aguardando Recebimento");
        ASSERT_LT(passo, 60);
    }
    // The successful round clears the approval on order and items, resets ENVIADA and makes the
    // window editable again.
    EXPECT_EQ(ordem("APROVADO"), "null");
    EXPECT_EQ(ordem("ENVIADA"), "0");
    EXPECT_EQ(itensAprovados(), "-,-");
    EXPECT_EQ(cabecalho("SITUACAO_COMPRA").AsString(), "Pendente");
    EXPECT_TRUE(detalhe->permiteAlteracao);
    EXPECT_FALSE(detalhe->edtFornecedor->isReadOnly());
}

TEST_F(FechamentoOrdemCompra, PendingSupplierPaymentDataStopsTheClosingUntilFilledIn) {
    // Two things bring the check about: the company's parameter is switched on, and the supplier
    // has the payment form 'D' without the bank data that the second attempt fills in.
    connection->execute(
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, ATIVA_VALIDACAO_PAGAMENTO_OC) "
        "VALUES (1, 1)");
    connection->execute(
        "UPDATE NOVRA_MAT.FORNECEDOR SET FORMA_LANCAMENTO = 'D' WHERE CODIGO_FORNECEDOR = 8001");
    const std::string aviso =
        "Não foi possível Fechar a Ordem de Compra porque o Fornecedor 8001 está com a "
        "Preferência de Pagamento e Dados Bancários incompletos! Por favor preencha essas "
        "informações para prosseguir!";
    // The bank-data window opens on the order's supplier; leaving it with the data still pending stops
    // the closing, filling it in lets the closing go on.
    double mostrado = 0;
    // Queues one showing of the bank-data window. The callback runs later, inside the click, so it
    // takes the pointer preenche by value; mostrado is taken by reference to report which supplier
    // was shown. With null the window is left with nothing filled in.
    auto janelaBancaria = [this, &mostrado](const char* preenche) {
        script.window("TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios", [this, &mostrado,
                                                                             preenche](ui::TCustomForm& f) {
            auto& janela =
                dynamic_cast<exportsettings::TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios&>(f);
            mostrado = janela.Qr_FornecedorDadosBancario->FieldByName("CODIGO_FORNECEDOR").AsFloat();
            if (preenche != nullptr) connection->execute(preenche);
            janela.clickControl(*janela.B_Sair);
        });
    };
    abre();
    script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
    script.box(ui::BoxKind::Warning, aviso, ui::mrOk);
    janelaBancaria(nullptr);
    // Unlike the checks that only show their boxes, this one leaves the handler with Abort, the
    // silent exception. The global pointer must be null afterwards, so the window is released on
    // this path as well.
    EXPECT_THROW(detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir), rtl::Abort);
    script.verifyDone();
    EXPECT_EQ(mostrado, 8001);
    EXPECT_EQ(ordem("APROVADO"), "null");
    EXPECT_EQ(exportsettings::F_OrdemCompraDiretaDetalhePagamentoDadosBancarios, nullptr) << "released";

    // Set back to 0 so that the second 8001 can only come from the window opening again.
    mostrado = 0;
    script.box(ui::BoxKind::Confirmation, PerguntaFechamento, ui::mrYes);
    script.box(ui::BoxKind::Warning, aviso, ui::mrOk);
    janelaBancaria("UPDATE NOVRA_MAT.FORNECEDOR SET CODIGO_BANCO = 1, CODIGO_AGENCIA = 2, "
                   "CONTA_CORRENTE_FORNECEDOR = 3 WHERE CODIGO_FORNECEDOR = 8001");
    detalhe->B_FecharReabrirClick(detalhe->B_FecharReabrir);
    script.verifyDone();
    EXPECT_EQ(mostrado, 8001);
    EXPECT_EQ(ordem("APROVADO"), "S");
}

} // namespace
