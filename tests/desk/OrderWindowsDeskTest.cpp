// The export order list and an order's window on the screen: searching the list, opening an order,
// a header lookup (F3 and a refused code), saving, and the deletion's question answered in its box.
#include "tests/desk/DeskFixture.h"

#include "desk/GridViews.h"
#include "desk/TourReport.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/PageControl.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

using desktest::DeskFixture;

class OrderWindowsDesk : public DeskFixture {
protected:
    desk::FormWindow& list() { return open(theDesk().orders(), "Ex_F_OrdemVendaExportacao"); }
    std::vector<ui::TComponent*> ordersComponents() { return theDesk().orders().application()->components(); }
    // Frees what the orders' library made since `before` (lists, the order windows they opened), as
    // the library frees a form it is done with; then the screen follows.
    void freeMadeSince(const std::vector<ui::TComponent*>& before) {
        // Freeing one may free others made with it.
        std::vector<ui::ComponentRef<ui::TComponent>> made;
        for (ui::TComponent* component : ordersComponents())
            if (std::find(before.begin(), before.end(), component) == before.end())
                made.emplace_back(component);
        for (auto& component : made)
            if (component) ui::freeComponent(component.get());
        theDesk().sync();
    }

    static QTreeWidget& tree(const desk::FormWindow& window, const std::string& grid) {
        return *dynamic_cast<desk::GridTreeView&>(*window.viewOf(control(window, grid))).tree();
    }
    std::string stored(const std::string& column, int order) {
        const db::Result result = theDesk().connection().execute(
            "SELECT " + column +
            " FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + std::to_string(order));
        return result.rows.empty() ? "(no row)" : result.rows.at(0).at(0).asText();
    }
    // Opens order 801, the demo list's only open one, runs `act` in its window and leaves it. With
    // `unlinked`, the order's proforma is set aside meanwhile: a linked proforma locks the country and
    // the importer it fixes.
    // `asks`: the action leaves the header changed, so leaving asks whether to store it.
    void inOrder(const std::function<void(desk::FormWindow&)>& act, bool unlinked = false, bool asks = true) {
        const std::string proforma = stored("NVL(TO_CHAR(ID_PROFORMA), 'NULL')", 801);
        if (unlinked)
            theDesk().connection().execute("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL WHERE "
                                           "ID_ORDEM_VENDA = 801");
        struct Restore {
            std::function<void()> undo;
            ~Restore() { undo(); }
        } restore{[&] {
            if (unlinked)
                theDesk().connection().execute("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = " + proforma +
                                               " WHERE ID_ORDEM_VENDA = 801");
        }};
        desk::FormWindow& orders = list();
        modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
            act(detail);
            if (detail.form() == nullptr || !detail.isVisible()) return;
            // Leaving a changed order asks whether to store it: no.
            if (asks) modal().box(&desktest::answerNo);
            clickOn(detail, "B_Sair");
        });
        clickOn(orders, "B_Altera");
        closeWindow(orders);
    }
};

TEST_F(OrderWindowsDesk, TheListSearchesBySituationAndItsGridFollowsTheModel) {
    desk::FormWindow& orders = list();
    EXPECT_EQ(desktest::disagreements(orders), "");
    auto& grid = control<ui::TcxGrid>(orders, "cxGrid1");
    QTreeWidget& rows = tree(orders, "cxGrid1");
    EXPECT_EQ(rows.topLevelItemCount(), grid.focusedView()->dataController().recordCount());
    struct Case {
        const char* button;
        bool more; // the choice lists more orders than the open ones
    };
    const int open = rows.topLevelItemCount();
    for (const Case& c : {Case{"RdBtnAmbas", true}, Case{"RdBtnAbertas", false}}) {
        SCOPED_TRACE(c.button);
        clickOn(orders, c.button);
        EXPECT_TRUE(control<ui::TRadioButton>(orders, c.button).checked());
        EXPECT_EQ(rows.topLevelItemCount(), grid.focusedView()->dataController().recordCount());
        EXPECT_EQ(rows.topLevelItemCount() > open, c.more);
        EXPECT_EQ(desktest::disagreements(orders), "");
    }
    // A click on the second row makes it the grid's current one.
    clickOn(orders, "RdBtnAmbas");
    ASSERT_GE(rows.topLevelItemCount(), 2);
    // On the row's visible part: its columns, each as wide as its values, go beyond the grid's width.
    QTest::mouseClick(
        rows.viewport(), Qt::LeftButton, {},
        rows.visualItemRect(rows.topLevelItem(1)).intersected(rows.viewport()->rect()).center());
    QApplication::processEvents();
    EXPECT_EQ(grid.focusedView()->focusedRecordIndex(), 1);
    EXPECT_EQ(rows.currentItem(), rows.topLevelItem(1));
    closeWindow(orders);
    EXPECT_EQ(theDesk().windows().size(), 0u);
}

TEST_F(OrderWindowsDesk, AnOrderOpensInItsWindowAndAHeaderChangeIsSaved) {
    desk::FormWindow& orders = list();
    modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
        EXPECT_EQ(desktest::disagreements(detail), "");
        EXPECT_EQ(control(detail, "DBEdit1").text(), "CT-2024/118");
        // The description, typed over as a person does: select all, type, Enter to the next control.
        clickOn(detail, "DBEdit1");
        QTest::keyClick(&widget(detail, "DBEdit1"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&widget(detail, "DBEdit1"), "CT-2024/119");
        EXPECT_EQ(control(detail, "DBEdit1").text(), "CT-2024/119");
        QTest::keyClick(&widget(detail, "DBEdit1"), Qt::Key_Return);
        EXPECT_NE(detail.form()->focusedControl(), &control(detail, "DBEdit1"));
        EXPECT_EQ(desktest::disagreements(detail), "");
        clickOn(detail, "B_Grava");
    });
    clickOn(orders, "B_Altera");
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
    EXPECT_EQ(stored("DESCRICAO", 801), "CT-2024/119");
    EXPECT_EQ(desktest::disagreements(orders), "");
    closeWindow(orders);
}

TEST_F(OrderWindowsDesk, AClickOnATabShowsItsSheetWithItsControls) {
    inOrder([&](desk::FormWindow& detail) {
        auto& pages = control<ui::TPageControl>(detail, "PageControl1");
        auto* bar = qobject_cast<QTabBar*>(&widget(detail, "PageControl1"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(detail.viewOf(control(detail, "cxGrdProduto")), nullptr); // not made before it shows
        int produtos = -1;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == "Produtos") produtos = i;
        ASSERT_GE(produtos, 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(produtos).center());
        EXPECT_EQ(pages.activePage(), &control(detail, "TabProdutos"));
        EXPECT_EQ(bar->currentIndex(), produtos);
        EXPECT_NE(detail.viewOf(control(detail, "cxGrdProduto")), nullptr);
        EXPECT_EQ(desktest::disagreements(detail), "");
    });
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
}

TEST_F(OrderWindowsDesk, F3InTheCountryEditOpensTheSearchWindow) {
    bool searched = false;
    inOrder(
        [&](desk::FormWindow& detail) {
            modal().window("TF_PesquisaGlobal5", [&](desk::FormWindow& search) {
                searched = true;
                EXPECT_EQ(desktest::disagreements(search), "");
                closeWindow(search);
            });
            clickOn(detail, "DBEdit6");
            QTest::keyClick(&widget(detail, "DBEdit6"), Qt::Key_F3);
            EXPECT_EQ(desktest::disagreements(detail), "");
        },
        true, false);
    ASSERT_TRUE(searched) << "F3 in the order header's country edit (DBEdit6) opened no search window";
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
}

TEST_F(OrderWindowsDesk, TheImportersInactivePartnerIsRefusedAndTheFocusStays) {
    theDesk().connection().execute("UPDATE NOVRA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 103");
    bool kept = false;
    inOrder(
        [&](desk::FormWindow& detail) {
            clickOn(detail, "DBEdit4");
            QTest::keyClick(&widget(detail, "DBEdit4"), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&widget(detail, "DBEdit4"), "5003");
            modal().box();
            QTest::keyClick(&widget(detail, "DBEdit4"), Qt::Key_Tab);
            kept = detail.form()->focusedControl() == &control(detail, "DBEdit4");
            EXPECT_EQ(desktest::disagreements(detail), "");
            if (!kept) return;
            EXPECT_EQ(detail.focusWidget(), &widget(detail, "DBEdit4"));
            detail.input([&] { control<ui::TWinControl>(detail, "DBEdit4").setText("5001"); });
        },
        true);
    ASSERT_TRUE(kept) << "the order header's importer edit (DBEdit4) accepted an inactive partner (5003)";
    ASSERT_EQ(modal().boxes().size(), 1u);
}

TEST_F(OrderWindowsDesk, TheDeletionsQuestionShowsInABoxAndItsEscapeAnswersNo) {
    desk::FormWindow& orders = list();
    struct Case {
        const char* how;
        std::function<void()> ask;
    };
    const std::vector<Case> cases = {
        {"the button", [&] { clickOn(orders, "B_Exclui"); }},
        {"the window's popup menu",
         [&] {
             // The menu runs in a loop of its own: its entry is chosen from there.
             QTimer::singleShot(0, [] {
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 for (QAction* action : menu->actions())
                     if (action->text() == "&Exclui") action->trigger();
                 menu->close();
             });
             QTest::mouseClick(&widget(orders, "cxGrid1"), Qt::RightButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::string shown;
        modal().box([&](QMessageBox& box) {
            shown = desk::modelText(box.text()) + " (" + std::to_string(box.buttons().size()) + " buttons)";
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            ASSERT_NE(box.escapeButton(), nullptr);
            box.escapeButton()->click();
        });
        c.ask();
        QApplication::processEvents();
        EXPECT_EQ(shown, "Deseja excluir registro? (2 buttons)");
        EXPECT_EQ(stored("COUNT(*)", 801), "1");
    }
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
    EXPECT_EQ(desktest::disagreements(orders), "");
    closeWindow(orders);
}

// Each opening of the list makes a new list window, and a closed one stays alive in its library: the
// desk keeps the windows of the latest hidden forms only, and a form shown again gets its window made
// anew from its tree.
TEST_F(OrderWindowsDesk, OnlyTheLatestHiddenWindowsAreKeptAndAFormShownAgainIsDrawnAnew) {
    ui::ComponentRef<ui::TCustomForm> first;
    for (std::size_t i = 0; i < desk::Desk::keptHiddenWindows + 3; ++i) {
        desk::FormWindow& orders = list();
        if (i == 0) first = ui::ComponentRef<ui::TCustomForm>(orders.form());
        closeWindow(orders);
        EXPECT_LE(theDesk().windowCount(), desk::Desk::keptHiddenWindows);
    }
    QApplication::processEvents(); // the windows let go are freed
    ASSERT_TRUE(first);
    EXPECT_EQ(theDesk().windowOf(*first), nullptr);
    ui::TApplication& app = first->requireApplication();
    app.input(first.get(), [&] { first->show(); });
    theDesk().sync();
    desk::FormWindow* again = theDesk().windowOf(*first);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(desktest::disagreements(*again), "");
    closeWindow(*again);
}

// Each opening of the list makes a new form in its library; the window of the one freed before is
// bound to it, and shows it as a window built for it does, whatever a person did in it (a choice made,
// a row made current, a search typed).
TEST_F(OrderWindowsDesk, AFreedListsWindowServesTheNextListAsANewWindowWould) {
    const std::vector<ui::TComponent*> before = ordersComponents();
    const auto freeList = [&](desk::FormWindow& orders) {
        closeWindow(orders);
        freeMadeSince(before);
    };
    desk::FormWindow& built = list();
    const QJsonObject asBuilt = desk::formWindowReport(built, desktest::deskScreen.size());
    const void* window = &built;
    freeList(built);
    EXPECT_EQ(theDesk().spareCount(), 1u);
    EXPECT_EQ(theDesk().windowCount(), 0u);

    desk::FormWindow& used = list();
    EXPECT_EQ(&used, window);
    EXPECT_EQ(theDesk().spareCount(), 0u);
    EXPECT_EQ(desktest::disagreements(used), "");
    EXPECT_EQ(desk::formWindowReport(used, desktest::deskScreen.size()), asBuilt);
    clickOn(used, "RdBtnAmbas");
    QTreeWidget& rows = tree(used, "cxGrid1");
    ASSERT_GE(rows.topLevelItemCount(), 2);
    QTest::mouseClick(
        rows.viewport(), Qt::LeftButton, {},
        rows.visualItemRect(rows.topLevelItem(1)).intersected(rows.viewport()->rect()).center());
    QApplication::processEvents();
    ASSERT_EQ(control<ui::TcxGrid>(used, "cxGrid1").focusedView()->focusedRecordIndex(), 1);
    freeList(used);

    desk::FormWindow& again = list();
    EXPECT_EQ(&again, window);
    EXPECT_EQ(desktest::disagreements(again), "");
    EXPECT_EQ(desk::formWindowReport(again, desktest::deskScreen.size()), asBuilt);
    EXPECT_EQ(tree(again, "cxGrid1").currentItem(), tree(again, "cxGrid1").topLevelItem(0));
    freeList(again);
}

// The list and the order window it made, both freed after the order was left on another sheet: the
// next list's order window is the same window, and shows the order as a window built for it does.
TEST_F(OrderWindowsDesk, AFreedOrderWindowShowsTheNextOrderAsANewWindowWould) {
    const auto openOrder = [&](const std::function<void(desk::FormWindow&)>& act) {
        const std::vector<ui::TComponent*> before = ordersComponents();
        desk::FormWindow& orders = list();
        modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
            act(detail);
            clickOn(detail, "B_Sair");
        });
        clickOn(orders, "B_Altera");
        closeWindow(orders);
        freeMadeSince(before);
    };
    QJsonObject asBuilt;
    const void* window = nullptr;
    openOrder([&](desk::FormWindow& detail) {
        asBuilt = desk::formWindowReport(detail, desktest::deskScreen.size());
        window = &detail;
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabInvoices")));
    });
    EXPECT_EQ(theDesk().spareCount(), 2u);
    openOrder([&](desk::FormWindow& detail) {
        EXPECT_EQ(&detail, window);
        EXPECT_EQ(desktest::disagreements(detail), "");
        EXPECT_EQ(desk::formWindowReport(detail, desktest::deskScreen.size()), asBuilt);
        // A sheet neither window showed gets its controls as it first shows.
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabProdutos")));
        EXPECT_EQ(desktest::disagreements(detail), "");
    });
}

// A new list whose controls are not those the waiting window was built from (one more panel) gets a
// window built for it, and the waiting one goes.
TEST_F(OrderWindowsDesk, AListOfOtherControlsGetsAWindowOfItsOwn) {
    const std::vector<ui::TComponent*> before = ordersComponents();
    desk::FormWindow& built = list();
    closeWindow(built);
    freeMadeSince(before);
    ASSERT_EQ(theDesk().spareCount(), 1u);

    ui::TApplication& app = *theDesk().orders().application();
    app.input(&app, [&] { theDesk().orders().callFlag("Ex_F_OrdemVendaExportacao", false); });
    ASSERT_FALSE(app.shownForms().empty());
    ui::TCustomForm& form = *app.shownForms().back();
    auto* extra = ui::create<ui::TPanel>(form, "PainelAcrescentado");
    extra->setParent(&form);
    theDesk().sync();
    desk::FormWindow* window = theDesk().windowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->viewOf(*extra), nullptr);
    EXPECT_EQ(desktest::disagreements(*window), "");
    EXPECT_EQ(theDesk().spareCount(), 0u);
    closeWindow(*window);
}

} // namespace
