// The dispatcher report's preview on the screen, and a grid's detail level opened from its tree.
#include "tests/desk/DeskFixture.h"

#include "desk/GridViews.h"
#include "desk/PreviewPane.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

using desktest::DeskFixture;
using rtl::Variant;

// Drives a report preview and a master-detail grid through widget events and checks that the model
// follows. The grid tests build an InvoiceGrid, two in-memory datasets related by ID_INVOICE, and
// pass it to showGrid, which returns the window and tree to act on. Opening or clicking a tree
// item is followed by processEvents before the result is read, while changes made on the form
// itself, such as hiding or freeing it, reach the desk through sync. The struct is declared ahead
// because the fixture names it before its definition.
struct InvoiceGrid;

class ReportsAndGridsDesk : public DeskFixture {
protected:
    // `data`'s form shown on the desk: its window, and the grid's tree in it.
    std::pair<desk::FormWindow*, QTreeWidget*> showGrid(InvoiceGrid& data);
};

TEST_F(ReportsAndGridsDesk, TheDispatcherReportPreviewsItsPagesAndFollowsThePaging) {
    desk::FormWindow& report = open(theDesk().dispatcher(), "Ex_F_RDavroSif");
    EXPECT_EQ(desktest::disagreements(report), "");
    clickOn(report, "EdtInvoice");
    QTest::keyClicks(&widget(report, "EdtInvoice"), "EX-2024/017");
    EXPECT_EQ(control(report, "EdtInvoice").text(), "EX-2024/017");
    bool previewed = false;
    // The handler is set before the click on B_Visualiza because the preview runs within that
    // click; the flag then proves that it ran.
    modal().window("TF_Preview", [&](desk::FormWindow& preview) {
        previewed = true;
        EXPECT_EQ(desktest::disagreements(preview), "");
        QLabel* page = desk::previewPage(preview);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->pixmap().isNull());
        EXPECT_GT(page->pixmap().width(), 100);
        EXPECT_EQ(desk::modelText(painted(preview, "L_Status").text()),
                  control(preview, "L_Status").caption());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that leaves the number of pages open.
        EXPECT_EQ(control(preview, "L_Status").caption().rfind("Página 1 de ", 0), 0u);
        // Esc, as the preview's own shortcut, closes it.
        QTest::keyClick(preview.focusWidget() != nullptr ? preview.focusWidget() : &preview, Qt::Key_Escape);
    });
    clickOn(report, "B_Visualiza");
    EXPECT_TRUE(previewed);
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});
    EXPECT_EQ(theDesk().windows().size(), 1u); // the preview's window went with its run
    closeWindow(report);
}

// A grid of invoices with their containers as a detail level, in a window of the test's own.
struct InvoiceGrid {
    // Members are constructed in the order written, and the order matters: each source takes a
    // dataset declared above it, the form takes app, and the grid and views take the form.
    data::TMemDataSet invoices{"Q_Invoice"};
    data::TMemDataSet containers{"Q_Container"};
    data::TDataSource invoiceSource{invoices};
    data::TDataSource containerSource{containers};
    ui::TApplication app;
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    ui::TcxGrid* grid = ui::create<ui::TcxGrid>(*form, form, "cxGrid1");
    ui::TcxGridDBTableView* invoiceView = ui::create<ui::TcxGridDBTableView>(*form, "DTVInvoice");
    ui::TcxGridDBTableView* containerView = ui::create<ui::TcxGridDBTableView>(*form, "DTVContainer");

    InvoiceGrid() {
        invoices.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        invoices.FieldDefs().Add("NUMERO_INVOICE", data::ftString, 10);
        invoices.CreateDataSet();
        invoices.AppendRecord({Variant(10), Variant("INV-10")});
        invoices.AppendRecord({Variant(20), Variant("INV-20")});
        invoices.First();
        containers.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        containers.FieldDefs().Add("NUMERO_CONTAINER", data::ftString, 12);
        containers.CreateDataSet();
        containers.AppendRecord({Variant(10), Variant("MSKU1")});
        containers.AppendRecord({Variant(20), Variant("MSKU3")});
        // Invoice 10's containers stand on both sides of invoice 20's, so the detail level must
        // choose by key: taking neighbouring rows would bring MSKU3 or miss MSKU2.
        containers.AppendRecord({Variant(10), Variant("MSKU2")});
        containers.First();
        ui::TcxGridLevel* top = grid->createLevel("cxGrid1Level1");
        top->setGridView(invoiceView);
        // The container view hangs on a level below the invoices' level, which is what makes its
        // rows children of an invoice row.
        top->createLevel("cxGrid1Level2")->setGridView(containerView);
        invoiceView->dataController().setDataSource(&invoiceSource);
        invoiceView->createColumn("colInvoice")->setFieldName("NUMERO_INVOICE");
        containerView->dataController().setDataSource(&containerSource);
        containerView->createColumn("colContainer")->setFieldName("NUMERO_CONTAINER");
        // The pairing is set on the detail view's controller: a container shows under the invoice
        // with the same ID_INVOICE, although neither view has a column for that field.
        containerView->dataController().setMasterKeyFieldNames("ID_INVOICE");
        containerView->dataController().setDetailKeyFieldNames("ID_INVOICE");
    }
};

// Gives two nulls when the desk has no window for the form after the sync, so callers assert
// before they use the tree. The cast is to a reference, so a view of another kind throws
// std::bad_cast instead of giving null.
std::pair<desk::FormWindow*, QTreeWidget*> ReportsAndGridsDesk::showGrid(InvoiceGrid& data) {
    theDesk().attach(data.app);
    data.form->show();
    theDesk().sync();
    desk::FormWindow* window = theDesk().windowOf(*data.form);
    if (window == nullptr) return {nullptr, nullptr};
    return {window, dynamic_cast<desk::GridTreeView&>(*window->viewOf(*data.grid)).tree()};
}

TEST_F(ReportsAndGridsDesk, AMasterRowOpensItsDetailLevelFromTheTree) {
    InvoiceGrid data;
    auto [window, shown] = showGrid(data);
    ASSERT_NE(window, nullptr);
    QTreeWidget& tree = *shown;
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "INV-10");
    // Detail rows are not in the tree while their invoice is closed, so the count is 0 although
    // invoice 10 has two containers.
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    struct Case {
        int invoice;
        bool expanded;
        std::vector<QString> containers; // under the first invoice
    };
    // The cases run in order and share the tree: the second closes the row the first opened, and
    // expects its child items gone, not just folded away.
    for (const Case& c : {Case{0, true, {"MSKU1", "MSKU2"}}, Case{0, false, {}}}) {
        SCOPED_TRACE(c.expanded);
        tree.topLevelItem(c.invoice)->setExpanded(c.expanded); // the tree's arrow
        QApplication::processEvents();
        EXPECT_EQ(data.invoiceView->recordExpanded(c.invoice), c.expanded);
        // Looked up after the events have run, so that no item pointer is held across a change the
        // expansion makes to the rows.
        QTreeWidgetItem* invoice = tree.topLevelItem(c.invoice);
        std::vector<QString> shown;
        for (int i = 0; i < invoice->childCount(); ++i)
            shown.push_back(invoice->child(i)->text(0));
        EXPECT_EQ(shown, c.containers);
        EXPECT_EQ(invoice->isExpanded(), c.expanded);
    }
    // A click on a detail row focuses its view and record.
    tree.topLevelItem(0)->setExpanded(true);
    QApplication::processEvents();
    // Child 1 is MSKU2, the third record of the container dataset. Using the child's index as a
    // record number would land on MSKU3, so the check below tells the two apart.
    QTreeWidgetItem* second = tree.topLevelItem(0)->child(1);
    ASSERT_NE(second, nullptr);
    // An item view takes its mouse events on the viewport, and visualItemRect gives the place in
    // the viewport's coordinates.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(second).center());
    QApplication::processEvents();
    EXPECT_EQ(data.grid->focusedView(), data.containerView);
    EXPECT_EQ(data.containers.FieldByName("NUMERO_CONTAINER").AsString(), "MSKU2");
    EXPECT_EQ(desktest::disagreements(*window), "");
    data.form->hide();
    theDesk().sync();
    EXPECT_FALSE(window->isVisible()); // kept for the form's next showing
    // The hidden window still exists but is no longer counted among the desk's windows.
    EXPECT_EQ(theDesk().windows().size(), 0u);
}

// A grid's tree outlives its window: the next grid made takes it, and shows as on a new tree, its own
// rows and nothing of the grid before (its widths, its opened rows, its scrolling, its signals).
TEST_F(ReportsAndGridsDesk, AGridGoneLeavesItsTreeToTheNextAsNew) {
    // Kept past the inner block to compare with the next grid's tree. The width is read before the
    // test widens the column, so it is the one a fresh showing must give again.
    QTreeWidget* first = nullptr;
    int width = 0;
    {
        InvoiceGrid data;
        first = showGrid(data).second;
        ASSERT_NE(first, nullptr);
        width = first->columnWidth(0);
        first->topLevelItem(0)->setExpanded(true);
        QApplication::processEvents();
        // Widening comes before scrolling because it gives the horizontal bar more range; an
        // offset left behind would then fail the check for 0 below.
        first->setColumnWidth(0, width + 300);
        first->horizontalScrollBar()->setValue(first->horizontalScrollBar()->maximum());
        // The form is freed and the desk synced while the datasets still live, before the end of
        // the block destroys them.
        ui::freeComponent(data.form);
        theDesk().sync();
    }
    InvoiceGrid data;
    // The cursor is on the first record, so INV-10 becomes INV-01: the same characters, to keep
    // the width comparable, but a different text, so a row left from the first grid would be
    // noticed.
    data.invoices.Edit();
    data.invoices.FieldByName("NUMERO_INVOICE").setAsString("INV-01"); // as wide as the grid before's
    data.invoices.Post();
    auto [window, shown] = showGrid(data);
    ASSERT_NE(window, nullptr);
    QTreeWidget& tree = *shown;
    // Without the same tree, the checks that follow would pass on a new one and prove nothing
    // about what was cleared.
    EXPECT_EQ(&tree, first);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "INV-01");
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(tree.columnWidth(0), width);
    EXPECT_EQ(tree.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(tree.isVisible());
    // Its arrow opens this grid's record, and only this one's.
    tree.topLevelItem(1)->setExpanded(true);
    QApplication::processEvents();
    EXPECT_TRUE(data.invoiceView->recordExpanded(1));
    // Row 1 is invoice 20, whose one container is MSKU3; the earlier grid had row 0 open, with
    // two.
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(desktest::disagreements(*window), "");
    ui::freeComponent(data.form);
    theDesk().sync();
}

} // namespace
