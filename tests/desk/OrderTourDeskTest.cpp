// Every sheet of an order's window and the windows its sheets open, on the screen: each shows drawn
// (a widget per control, agreeing with the model) and goes with its close button.
#include "tests/desk/DeskFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTabBar>

#include <set>

namespace {

using desktest::DeskFixture;

// Answers a question with No (the windows are left without storing); any other box with its default.
void answerNo(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::NoRole) {
            button->click();
            return;
        }
    desk::pressDefault(box);
}

class OrderTourDesk : public DeskFixture {
protected:
    // A person's click on the sheet's tab; false when its page control shows no such tab.
    static bool chooseSheet(desk::FormWindow& window, const ui::TTabSheet& sheet) {
        ui::TPageControl* pages = sheet.pageControl();
        auto* bar = pages != nullptr ? qobject_cast<QTabBar*>(&widget(window, pages->name())) : nullptr;
        if (bar == nullptr) return false;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == desk::qText(desk::plainCaption(sheet.caption())) && bar->isTabVisible(i)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return pages->activePage() == &sheet;
            }
        return false;
    }
    // Closes the window with its title bar's button, a question on the way answered No.
    void leave(desk::FormWindow& window) {
        modal().box(&answerNo);
        window.close();
    }
    // Opens order 801 from the list, `setup` run on the database first, runs `act` in its window and
    // leaves it without storing.
    void inOrder801(const std::string& setup, const std::function<void(desk::FormWindow&)>& act) {
        if (!setup.empty()) theDesk().connection().execute(setup);
        desk::FormWindow& orders = open(theDesk().orders(), "Ex_F_OrdemVendaExportacao");
        modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
            act(detail);
            if (detail.form() != nullptr && detail.isVisible()) leave(detail);
        });
        clickOn(orders, "B_Altera");
        closeWindow(orders);
    }
    // The windows that showed unasked for, or were waited for and never showed (boxes aside: the
    // questions of leaving are answered whether asked or not).
    std::vector<std::string> windowProblems() const {
        std::vector<std::string> out;
        for (const std::string& problem : script->problems())
            if (problem.find("window") != std::string::npos) out.push_back(problem);
        return out;
    }
};

// The order's kinds: an export with production lines, and a purchase-backed one with its purchase tab.
const char* const orderKindSql[] = {
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'ED', ID_PROFORMA = NULL WHERE ID_ORDEM_VENDA = 801",
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 801",
};

TEST_F(OrderTourDesk, EverySheetOfTheOrderWindowShowsDrawn) {
    std::set<std::string> shown;
    for (const char* kind : orderKindSql) {
        SCOPED_TRACE(kind);
        inOrder801(kind, [&](desk::FormWindow& detail) {
            for (const char* pagesName : {"PageControl1", "PageControl2"}) {
                auto& pages = control<ui::TPageControl>(detail, pagesName);
                if (pagesName == std::string("PageControl2")) {
                    ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabDados")));
                }
                for (std::size_t i = 0; i < pages.pageCount(); ++i) {
                    ui::TTabSheet& sheet = *pages.page(i);
                    if (!sheet.tabVisible()) continue;
                    SCOPED_TRACE(sheet.name());
                    ASSERT_TRUE(chooseSheet(detail, sheet));
                    shown.insert(sheet.name());
                    EXPECT_EQ(desktest::disagreements(detail), "");
                }
            }
        });
    }
    for (const char* sheet :
         {"TabLinhaProducao", "tabOrdemCompra", "TabInvoices", "TabDocsAnexos", "tabExigencias"})
        EXPECT_EQ(shown.count(sheet), 1u) << sheet;
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

TEST_F(OrderTourDesk, TheWindowsTheSheetsOpenShowDrawnAndClose) {
    struct SubWindow {
        const char* kind;
        const char* sheet;
        const char* button;
        const char* window;
    };
    const std::vector<SubWindow> windows = {
        {"", "TabProdutos", "SpeedButton8", "TF_OrdemVendaExportacaoDetalheProduto"},
        {"", "tbContraMarca", "AddContraMarca", "TF_OrdemVendaExportacaoDetalheContraMarca"},
        {"", "TabInvoices", "b_modifica", "TF_OrdemVendaExportacaoDetalheInvoice"},
        {"", "TabLinhaProducao", "btnTransfEtqOV", "TF_OrdemVendaExportacaoTransferenciaEtq"},
        // Items are copied into an order no proforma fixes.
        {orderKindSql[0], "TabProdutos", "btnCopiar", "TF_OrdemVendaExportacaoCopia"},
    };
    std::vector<std::string> seen;
    for (const SubWindow& sub : windows) {
        SCOPED_TRACE(sub.window);
        inOrder801(sub.kind, [&](desk::FormWindow& detail) {
            ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, sub.sheet)));
            ASSERT_TRUE(control(detail, sub.button).enabled());
            modal().window(sub.window, [&](desk::FormWindow& window) {
                seen.push_back(sub.window);
                EXPECT_EQ(desktest::disagreements(window), "");
                EXPECT_GT(window.width(), 200);
                EXPECT_GT(window.height(), 100);
                leave(window);
            });
            clickOn(detail, sub.button);
        });
    }
    std::vector<std::string> expected;
    for (const SubWindow& sub : windows)
        expected.push_back(sub.window);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(windowProblems(), std::vector<std::string>{});
}

} // namespace
