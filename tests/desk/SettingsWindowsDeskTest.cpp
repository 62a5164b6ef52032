// The settings and purchase windows and the exchange contract windows on the screen: each shows drawn
// (agreeing with the model, every sheet chosen by its tab), opens the windows its buttons open, and
// goes with its close button without storing anything.
#include "tests/desk/DeskFixture.h"

#include "desk/Tour.h"
#include "platform/os/Environment.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace {

using desktest::answerYes;
using desktest::DeskFixture;

using desk::Hop;

class SettingsWindowsDesk : public DeskFixture {
protected:
    // Every value of the rows the query reads, one line per row.
    std::string rowsOf(const std::string& query) {
        std::string out;
        for (const auto& row : theDesk().connection().execute(query).rows) {
            for (const auto& value : row)
                out += (value.isNull() ? std::string("<null>") : value.asText()) + "|";
            out += "\n";
        }
        return out;
    }

    // The window shows drawn at a sensible size, and so does each visible sheet of its page controls
    // once chosen by a click on its tab.
    void tour(desk::FormWindow& window) {
        EXPECT_EQ(desktest::disagreements(window), "");
        EXPECT_GT(window.width(), 200);
        EXPECT_GT(window.height(), 100);
        const ui::TCustomForm& form = *window.form();
        if (form.windowState() == ui::TWindowState::wsNormal && form.width() > 0 && form.height() > 0) {
            // What the controls need beyond the form's size scrolls: the window never grows past it,
            // nor past the screen.
            EXPECT_EQ(window.size(),
                      QSize(form.width(), form.height()).boundedTo(desktest::deskScreen.size()))
                << "the form's size";
        }
        std::vector<ui::TPageControl*> pageControls;
        std::function<void(const ui::TControl&)> collect = [&](const ui::TControl& control) {
            if (auto* pages = dynamic_cast<ui::TPageControl*>(const_cast<ui::TControl*>(&control)))
                pageControls.push_back(pages);
            if (const auto* windowed = dynamic_cast<const ui::TWinControl*>(&control))
                for (const ui::TControl* child : windowed->controls())
                    collect(*child);
        };
        for (const ui::TControl* child : window.form()->controls())
            collect(*child);
        for (ui::TPageControl* pages : pageControls) {
            if (!desk::Touring::showsOnScreen(window, *pages)) continue;
            for (std::size_t i = 0; i < pages->pageCount(); ++i) {
                ui::TTabSheet& sheet = *pages->page(i);
                if (!sheet.tabVisible()) continue;
                SCOPED_TRACE(sheet.name());
                EXPECT_TRUE(chooseSheet(window, sheet));
                EXPECT_EQ(desktest::disagreements(window), "");
                sheetsShown.push_back(sheet.name());
            }
        }
    }

    // Takes the hops from `from` on: each window opened is toured, opens the next, and is left (a
    // question answered No); it must be gone once left, and the window it went back to agree.
    void walk(desk::FormWindow& from, const std::vector<Hop>& hops) {
        way().walk(from, hops,
                   {[&](desk::FormWindow& window) {
                        SCOPED_TRACE(window.form()->className());
                        windowsShown.push_back(window.form()->className());
                        tour(window);
                    },
                    [&](desk::FormWindow& back, const Hop& hop) {
                        EXPECT_EQ(desktest::disagreements(back), "") << "back from " << hop.window;
                    }});
    }

    // Ends a case: the windows waited for all showed and no other did; the next case's script starts
    // with no answer left over from this one.
    void endCase() {
        for (const std::string& problem : windowProblems())
            problems.push_back(problem);
        newScript();
    }

    std::vector<std::string> windowsShown;
    std::vector<std::string> sheetsShown;
    std::vector<std::string> problems;
};

TEST_F(SettingsWindowsDesk, TheExportParameterWindowsShowDrawnAndGoStoringNothing) {
    const std::string parameters = "SELECT * FROM NOVRA_VEN.PARAMETRO_EXPORTACAO ORDER BY CODIGO_EMPRESA";
    const std::string before = rowsOf(parameters);
    // A change of the chosen row, and a new row.
    for (const char* button : {"B_Altera", "B_Novo"}) {
        SCOPED_TRACE(button);
        QPointer<desk::FormWindow> list = &open(theDesk().orders(), "Ex_F_ParametroExportacao");
        tour(*list);
        walk(*list, {{nullptr, button, "TF_ParametroExportacaoDetalhe"}});
        leave(*list);
        EXPECT_TRUE(list.isNull() || !list->isVisible()) << "the list still shows";
        endCase();
    }
    EXPECT_EQ(windowsShown, std::vector<std::string>(2, "TF_ParametroExportacaoDetalhe"));
    EXPECT_GT(sheetsShown.size(), 2u);
    EXPECT_EQ(rowsOf(parameters), before);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// The purchase windows of a purchase-backed order 801 whose purchases are made here: the detail of a
// new purchase order and of the demo's own order 2026/900, its item, the item's distribution, and the
// supplier's bank data its closing asks for when the supplier's payment preference is incomplete.
TEST_F(SettingsWindowsDesk, ThePurchaseWindowsShowDrawnAndGoStoringNothing) {
    os::EnvOverride password("ORVALIS_ROLE_PASSWORD", "SEGREDO1");
    for (const char* setup :
         {"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 1",
          "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 801",
          // An item's action saves the pending header first, which counts its lead time from today:
          // the demo's header as saved today, so that such a save changes nothing.
          "UPDATE NOVRA_MAT.ORDEM_COMPRA SET PRAZO_ENTREGA = TRUNC(ABS(PREVISAO_ENTREGA - SYSDATE)) WHERE "
          "NUMERO_ORDEM_COMPRA = 900"})
        theDesk().connection().execute(setup);
    const Hop newPurchase{"tabOrdemCompra", "b_IncluirOrdemCompra", "TF_OrdemCompraDiretaDetalhe"};
    const Hop purchase{"tabOrdemCompra", "b_AlteraOrdemCompra", "TF_OrdemCompraDiretaDetalhe"};
    const Hop item{"tsItens", "B_Altera", "TF_OrdemCompraDiretaDetalheItem"};
    struct Case {
        std::vector<const char*> setup;
        std::vector<Hop> hops;
    };
    const std::vector<Case> cases = {
        {{}, {newPurchase}},
        // The order's category buys for stock: its items have no distribution.
        {{"UPDATE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'E' WHERE ID_CATEGORIA_COMPRA_DIRETA = "
          "2"},
         {purchase, item}},
        // A category of both kinds, and items of direct application with their value distributed.
        {desk::tourDistributedItems,
         {purchase, item, {nullptr, "B_Adiciona", "TF_OrdemCompraDiretaDetalheItemDistribuicao"}}},
        // Closing checks the supplier's payment preference: a deposit without bank data.
        {desk::tourSupplierWithoutBankData,
         {purchase,
          {nullptr,
           "B_FecharReabrir",
           "TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios",
           {&answerYes, &desk::pressDefault}}}},
    };
    const std::string purchases = "SELECT * FROM NOVRA_MAT.ORDEM_COMPRA ORDER BY SEQUENCIAL_ORDEM_COMPRA";
    const std::string items = "SELECT * FROM NOVRA_MAT.ITEM_COMPRA ORDER BY ID_ITEM_COMPRA";
    const std::string shares = "SELECT * FROM NOVRA_MAT.ITEM_COMPRA_CUSTO ORDER BY ID_ITEM_COMPRA_CUSTO";
    const std::string suppliers = "SELECT * FROM NOVRA_MAT.FORNECEDOR ORDER BY CODIGO_FORNECEDOR";
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hops.back().window);
        for (const char* statement : c.setup)
            theDesk().connection().execute(statement);
        const std::string before = rowsOf(purchases) + rowsOf(items) + rowsOf(shares) + rowsOf(suppliers);
        inOrder801("", [&](desk::FormWindow& detail) { walk(detail, c.hops); });
        EXPECT_EQ(rowsOf(purchases) + rowsOf(items) + rowsOf(shares) + rowsOf(suppliers), before);
        for (const Hop& hop : c.hops)
            expected.push_back(hop.window);
        endCase();
    }
    EXPECT_EQ(windowsShown, expected);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// Order 801's invoice EX-2024/017 with contract links allowed: its exchange contract tab changes one
// of the invoice's applications, or adds one, in the movement detail window.
TEST_F(SettingsWindowsDesk, TheExchangeContractWindowsShowDrawnAndGoStoringNothing) {
    theDesk().connection().execute("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE "
                                   "= 1 WHERE CODIGO_EMPRESA = 1");
    const Hop invoice{"TabInvoices", "b_modifica", "TF_OrdemVendaExportacaoDetalheInvoice"};
    const std::string movements =
        "SELECT * FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO ORDER BY ID_MOVIMENTO_CONTRATO_CAMBIO";
    const std::string before = rowsOf(movements);
    std::vector<std::string> expected;
    for (const char* button : {"btnAlterarAplicacoesContrato", "btnIncluirAplicacoesContrato"}) {
        SCOPED_TRACE(button);
        const std::vector<Hop> hops = {invoice,
                                       {"tabContratoCambio", button, "TF_MovimentoContratoCambioDetalhe"}};
        inOrder801("", [&](desk::FormWindow& detail) { walk(detail, hops); });
        for (const Hop& hop : hops)
            expected.push_back(hop.window);
        endCase();
    }
    EXPECT_EQ(windowsShown, expected);
    EXPECT_EQ(rowsOf(movements), before);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

} // namespace
