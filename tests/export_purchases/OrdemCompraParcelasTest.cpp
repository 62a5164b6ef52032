// The installments of the demo purchase order generated from a payment condition: the amounts with the
// last one taking the rest, the due dates, the total they are built on, and a failure at each statement
// of a generation.
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ModalResult.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using ordemcompratest::JanelaOrdemCompra;

// Drives the installment generation of the order window against demo order 900 and compares the
// amounts, due dates and totals stored in the database. The helpers write payment conditions and
// items by plain SQL, and a test then opens the windows, puts a condition in the header and calls
// the generation directly or through the window's own events. Results are read back by SQL rather
// than from the grid, so they show what was stored. The order starts with two installments of
// 675.00, which is why that pair stands for "nothing was regenerated". The database, the two
// windows and the script of expected message boxes are shared by the helpers and the tests.
class ParcelasOrdemCompra : public JanelaOrdemCompra {
protected:
    // A condition of everyone with one item per (form of payment, percentage, advance).
    void condicao(int id, double desconto, const std::vector<std::tuple<int, double, int>>& itens) {
        // The condition row goes in before its items, which refer to it by the same id.
        connection->execute("INSERT INTO NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
                            "DESCRICAO, DESCONTO) VALUES (" +
                            std::to_string(id) + ", 'Condição " + std::to_string(id) + "', " +
                            std::to_string(desconto) + ")");
        // The tuple order is form code, percentage, advance flag: {30, 50, 1} is form 30 for 50 %
        // as an advance. An empty list leaves a condition without items.
        for (auto [forma, percentual, adiantamento] : itens)
            connection->execute(
                "INSERT INTO NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
                "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO, GERAR_ADIANTAMENTO) VALUES (" +
                std::to_string(id) + ", " + std::to_string(forma) + ", " + std::to_string(percentual) + ", " +
                std::to_string(adiantamento) + ")");
    }
    // One item worth `total` and no freight: the order total is `total`.
    void umItem(const char* total) {
        // With item 2 gone, the update below can do without a WHERE: the rows that remain get the
        // wanted total. Deleting it again in a later round matches no row and does no harm.
        connection->execute("DELETE NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 2");
        connection->execute(std::string("UPDATE NOVRA_MAT.ITEM_COMPRA SET VALOR_TOTAL = ") + total);
        connection->execute("UPDATE NOVRA_MAT.ORDEM_COMPRA SET FRETE = 0");
        // The rows were changed behind the window's back, so the list has to search again before
        // the order is opened.
        lista->B_LocalizaClick(nullptr);
    }
    std::string parcelas() {
        // The inner query fixes the order by id before the amounts are joined. The format drops
        // leading blanks and keeps two decimals, so 300 reads "300.00". Without installments the
        // aggregate is NULL, which the tests see as "null".
        return valor(
            "SELECT WM_CONCAT(TO_CHAR(VALOR_PARCELA, 'FM9990.00')) FROM (SELECT VALOR_PARCELA FROM "
            "NOVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 900 ORDER BY ID_PAGAMENTO_ORDEM)");
    }
    void gera(int id) {
        // The condition is set only in the header being edited, and the generation is called
        // without the button's confirmation, so no box has to be scripted.
        cabecalho("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(id);
        detalhe->GeraParcelas();
    }
};

TEST_F(ParcelasOrdemCompra, TheLastInstallmentTakesTheRest) {
    condicao(10, 0, {{1, 30, 0}, {30, 30, 0}, {60, 40, 0}});
    // Three times 33.33 is only 99.99; the last installment becomes 100 - 66.66 = 33.34.
    condicao(11, 0, {{1, 33.33, 0}, {30, 33.33, 0}, {60, 33.33, 0}});
    // The percentages add up to 80, yet the last installment is not 30.00 but everything still
    // open: 100 - 50 = 50.00.
    condicao(12, 0, {{1, 50, 0}, {30, 30, 0}});
    condicao(13, 0, {});
    struct Case {
        const char* name;
        const char* total;
        int condicao;
        const char* expected;
    };
    // The rounds share one order, so each generation also has to replace the installments of the
    // round before. In the first, 30 % of 1000.01 is 300.003, stored as 300.00 twice, and 400.01
    // is left.
    for (const Case& c : std::vector<Case>{
             {"ThirtyThirtyForty", "1000.01", 10, "300.00,300.00,400.01"},
             {"ThreeThirds", "100", 11, "33.33,33.33,33.34"},
             {"BelowAHundredPercent", "100", 12, "50.00,50.00"},
             {"NoItemsDeletesThem", "100", 13, "null"},
         }) {
        SCOPED_TRACE(c.name);
        umItem(c.total);
        abre();
        gera(c.condicao);
        EXPECT_EQ(parcelas(), c.expected);
        // The window's own sum must equal the order total to the cent, or 0 once the condition
        // without items has removed the installments.
        EXPECT_EQ(detalhe->TotalParcelas(), std::string(c.expected) == "null" ? 0 : std::stod(c.total));
    }
}

TEST_F(ParcelasOrdemCompra, AdvancesFallDueFromTheIssueDateTheOthersFromTheForecast) {
    // One item of each kind, with different form codes, so that neither a swapped base date nor a
    // swapped term could go unnoticed.
    condicao(10, 0, {{30, 50, 1}, {60, 50, 0}});
    abre();
    gera(10);
    // Counts the installments whose due date equals the expected one: issue date plus 30 days for
    // the advance, delivery forecast plus 60 for the other, both passed through the database's own
    // extension function. Both rows must match, hence 2.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.PAGAMENTO_ORDEM P, NOVRA_MAT.ORDEM_COMPRA O WHERE "
                    "P.NUMERO_ORDEM_COMPRA = 900 AND O.NUMERO_ORDEM_COMPRA = 900 AND P.DATA_VENCIMENTO = "
                    "NOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, DECODE(P.GERAR_ADIANTAMENTO, 1, "
                    "O.DATA_EMISSAO + 30, O.PREVISAO_ENTREGA + 60))"),
              "2");
}

TEST_F(ParcelasOrdemCompra, InstallmentsFollowTheTotalRecomputedWithTheTermDiscount) {
    abre();
    // Condition 2 gives a payment-term discount of 2 %: 1200 - 24 + 150.
    gera(2);
    EXPECT_EQ(cabecalho("DESCONTO2").AsFloat(), 2);
    EXPECT_EQ(cabecalho("VALOR_TOTAL").AsFloat(), 1326);
    EXPECT_EQ(parcelas(), "1326.00");
    // The recomputed total must be in the table too, not only in the header fields checked above.
    EXPECT_EQ(valor("SELECT VALOR_TOTAL FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900"),
              "1326");
    EXPECT_TRUE(detalhe->ValidaFechamento());
    script.verifyDone();
}

TEST_F(ParcelasOrdemCompra, AGenerationThatFailsAtAnyStatementKeepsTheOldInstallmentsAndTheEdit) {
    abre();
    cabecalho("OBSERVACAO").setAsString("Alterada antes de gerar");
    cabecalho("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(2);
    // Each round makes a later statement fail. The loop ends with the first generation that
    // completes, when passo lies beyond its last statement.
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(passo);
        connection->failStatement(passo);
        bool falhou = false;
        try {
            detalhe->GeraParcelas();
        } catch (const std::exception&) {
            falhou = true;
        }
        // Must come before the queries below, which run on the same connection and could otherwise
        // hit the armed failure.
        connection->clearStatementFailure();
        if (!falhou) break;
        // All or nothing: a failure while reloading the grid after the commit finds both stored.
        const std::string guardadas = parcelas();
        const std::string observacao =
            valor("SELECT OBSERVACAO FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900");
        EXPECT_TRUE((guardadas == "675.00,675.00" &&
                     observacao == "Caixas para o embarque da ordem de exportação.") ||
                    (guardadas == "1326.00" && observacao == "Alterada antes de gerar"))
            << guardadas << " / " << observacao;
        // Whatever was stored, the window still holds the user's text and stays in edit, which
        // lets the next round generate again without reopening.
        EXPECT_EQ(cabecalho("OBSERVACAO").AsString(), "Alterada antes de gerar");
        EXPECT_EQ(lista->MainTable->State(), data::TDataSetState::dsEdit);
        // Stops the test if the generation never succeeds; the loop has no other bound.
        ASSERT_LT(passo, 60);
    }
    EXPECT_EQ(parcelas(), "1326.00");
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900"),
              "Alterada antes de gerar");
}

TEST_F(ParcelasOrdemCompra, RegenerationAsksAndNeedsTheForecast) {
    abre();
    script.box(ui::BoxKind::Confirmation, "Deseja regerar as Parcelas?", ui::mrNo);
    detalhe->btnGeraParcelasClick(detalhe->btnGeraParcelas);
    script.verifyDone();
    EXPECT_EQ(parcelas(), "675.00,675.00");

    cabecalho("PREVISAO_ENTREGA").Clear();
    cabecalho("OBSERVACAO").setAsString("Sem previsão");
    script.box(ui::BoxKind::Confirmation, "Deseja regerar as Parcelas?", ui::mrYes);
    script.box(ui::BoxKind::Error,
               "ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de Gerar as Parcelas "
               "Pagamento. Por favor verifique.",
               ui::mrOk);
    EXPECT_THROW(detalhe->btnGeraParcelasClick(detalhe->btnGeraParcelas), rtl::Abort);
    script.verifyDone();
    EXPECT_EQ(parcelas(), "675.00,675.00");
    // The refusal stops the generation but not the saving: the header edit is already in the
    // table.
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900"),
              "Sem previsão");

    // The same condition again changes nothing; another one asks, and No puts the old one back.
    detalhe->cmbPrazoPagamentoEnter(detalhe->cmbPrazoPagamento);
    detalhe->cmbPrazoPagamentoCloseUp(detalhe->cmbPrazoPagamento);
    // Condition 2 differs from the 1 held when the combo was entered, so closing the list now
    // asks; No brings that 1 back.
    cabecalho("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(2);
    script.box(ui::BoxKind::Confirmation, "Esta mudança irá regerar as parcelas! Deseja prosseguir?",
               ui::mrNo);
    detalhe->cmbPrazoPagamentoCloseUp(detalhe->cmbPrazoPagamento);
    script.verifyDone();
    EXPECT_EQ(cabecalho("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat(), 1);
}

TEST_F(ParcelasOrdemCompra, TheGridMenuRegeneratesAndEditsOnlyWhileTheOrderMayChange) {
    abre();
    std::string entradas;
    for (const ui::TMenuItem* entrada : detalhe->PopupMenuParcelas->items().items())
        entradas += (entradas.empty() ? "" : ",") + entrada->caption();
    EXPECT_EQ(entradas, "&Adiciona,&Modifica,&Exclui");
    EXPECT_EQ(detalhe->cxGridParcelas->popupMenu(), detalhe->PopupMenuParcelas);
    // The grid's page has to be the active one before the grid can take the focus, and the keys
    // below go to the focused control.
    detalhe->PageControl1->setActivePage(detalhe->tsCondicoes);
    detalhe->focusControl(detalhe->cxGridParcelas);
    ASSERT_EQ(detalhe->focusedControl(), detalhe->cxGridParcelas);

    script.box(ui::BoxKind::Confirmation, "Deseja regerar as Parcelas?", ui::mrNo);
    detalhe->sendKey(ui::VK_INSERT);
    script.verifyDone();
    detalhe->sendKey(ui::VK_DELETE, ui::Ctrl);
    EXPECT_EQ(parcelas(), "675.00,675.00") << "no entry deletes a single installment";
    detalhe->sendKey(ui::VK_RETURN);
    EXPECT_TRUE(detalhe->edicaoParcelas);
    EXPECT_EQ(detalhe->Q_CondicaoPagamento->State(), data::TDataSetState::dsEdit);
    // Ends the edit opened by Return, so that the browse state checked at the end can only come
    // from the closed order.
    detalhe->Q_CondicaoPagamento->Cancel();

    // A closed order: the keys neither ask nor open an installment for editing.
    detalhe->permiteAlteracao = false;
    // Changing the flag alone is not enough here; this call applies it to the window before the
    // keys are sent again.
    detalhe->HabilitaEdicao();
    detalhe->sendKey(ui::VK_INSERT);
    detalhe->sendKey(ui::VK_RETURN);
    script.verifyDone();
    EXPECT_FALSE(detalhe->edicaoParcelas);
    EXPECT_EQ(detalhe->Q_CondicaoPagamento->State(), data::TDataSetState::dsBrowse);
    EXPECT_EQ(parcelas(), "675.00,675.00");
}

} // namespace
