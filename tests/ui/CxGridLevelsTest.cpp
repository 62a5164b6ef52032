// Detail levels of the cx grid: invoices, their containers and the containers' products linked by
// key fields; expanding and collapsing records with their children, the rows in view order, the
// focused view after a click, and refusing the focus of a record.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Edit.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// Two invoices; containers 1 and 2 belong to invoice 10, container 3 to invoice 20; products under
// containers 1 and 3.
struct ShipmentData {
    data::TMemDataSet invoices{"Q_Invoice"};
    data::TMemDataSet containers{"Q_Container"};
    data::TMemDataSet products{"Q_ContainerProduto"};
    data::TDataSource invoiceSource{invoices};
    data::TDataSource containerSource{containers};
    data::TDataSource productSource{products};

    ShipmentData() {
        invoices.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        invoices.FieldDefs().Add("NUMERO_INVOICE", data::ftString, 10);
        invoices.CreateDataSet();
        invoices.AppendRecord({Variant(10), Variant("INV-10")});
        invoices.AppendRecord({Variant(20), Variant("INV-20")});
        invoices.First();
        containers.FieldDefs().Add("ID_CONTAINER", data::ftInteger);
        containers.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        containers.FieldDefs().Add("NUMERO_CONTAINER", data::ftString, 12);
        containers.CreateDataSet();
        containers.AppendRecord({Variant(1), Variant(10), Variant("MSKU1")});
        containers.AppendRecord({Variant(3), Variant(20), Variant("MSKU3")});
        containers.AppendRecord({Variant(2), Variant(10), Variant("MSKU2")});
        containers.First();
        products.FieldDefs().Add("ID_CONTAINER", data::ftInteger);
        products.FieldDefs().Add("CODIGO_PRODUTO", data::ftString, 8);
        products.CreateDataSet();
        products.AppendRecord({Variant(1), Variant("P-A")});
        products.AppendRecord({Variant(3), Variant("P-B")});
        products.AppendRecord({Variant(1), Variant("P-C")});
        products.First();
    }
};

struct CxGridLevels : ShipmentData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    TEdit* other = create<TEdit>(*form, form, "edtOutro");
    TcxGrid* grid = create<TcxGrid>(*form, form, "cxGrid1");
    TcxGridDBTableView* invoiceView = create<TcxGridDBTableView>(*form, "DTVInvoice");
    TcxGridDBTableView* containerView = create<TcxGridDBTableView>(*form, "DTVContainer");
    TcxGridDBTableView* productView = create<TcxGridDBTableView>(*form, "DTVContainerProduto");

    CxGridLevels() {
        TcxGridLevel* top = grid->createLevel("cxGrid1Level1");
        top->setGridView(invoiceView);
        TcxGridLevel* middle = top->createLevel("cxGrid1Level2");
        middle->setGridView(containerView);
        middle->createLevel("cxGrid1Level3")->setGridView(productView);
        bind(*invoiceView, invoiceSource, {"NUMERO_INVOICE"});
        bind(*containerView, containerSource, {"NUMERO_CONTAINER"});
        bind(*productView, productSource, {"CODIGO_PRODUTO"});
        containerView->dataController().setMasterKeyFieldNames("ID_INVOICE");
        containerView->dataController().setDetailKeyFieldNames("ID_INVOICE");
        productView->dataController().setMasterKeyFieldNames("ID_CONTAINER");
        productView->dataController().setDetailKeyFieldNames("ID_CONTAINER");
        form->show();
        grid->setFocus();
    }

    static void bind(TcxGridDBTableView& view, data::TDataSource& source, std::vector<std::string> fields) {
        view.dataController().setDataSource(&source);
        for (const std::string& field : fields)
            view.createColumn(view.name() + field)->setFieldName(field);
    }

    // The rows in view order as "view:text" for data rows and "level" by indentation.
    std::string walk() const {
        std::string out;
        for (const TcxGridViewRow& row : invoiceView->viewRows()) {
            out += std::string(static_cast<std::size_t>(row.level), '.') + row.view->name() + ":";
            out +=
                (row.kind == TcxGridRowKind::Empty ? "<empty>" : row.view->core().cellText(row.record, 0)) +
                (row.expanded ? "+" : "") + ";";
        }
        return out;
    }
};

// Detail rows by a two-field key, in runs of one key broken by a row with a null part: the row after
// the null one, whose key mixes the two rows before, belongs to no master.
TEST_F(CxGridLevels, DetailRowsByTwoKeyFieldsSkipNullKeysAndKeepRunsApart) {
    data::TMemDataSet lots{"Q_Lote"};
    lots.FieldDefs().Add("ID_INVOICE", data::ftInteger);
    lots.FieldDefs().Add("NUMERO_INVOICE", data::ftString, 10);
    lots.FieldDefs().Add("LOTE", data::ftString, 8);
    lots.CreateDataSet();
    for (const auto& [invoice, number, lot] :
         std::vector<std::tuple<int, Variant, const char*>>{{10, Variant("INV-10"), "L1"},
                                                            {20, Variant::null(), "L2"},
                                                            {20, Variant("INV-10"), "L3"},
                                                            {20, Variant("INV-20"), "L4"},
                                                            {10, Variant("INV-10"), "L5"}})
        lots.AppendRecord({Variant(invoice), number, Variant(lot)});
    data::TDataSource lotSource{lots};
    TcxGridDBTableView* lotView = create<TcxGridDBTableView>(*form, "DTVLote");
    grid->level(0)->createLevel("cxGrid1Level4")->setGridView(lotView);
    bind(*lotView, lotSource, {"LOTE"});
    lotView->dataController().setMasterKeyFieldNames("ID_INVOICE;NUMERO_INVOICE");
    lotView->dataController().setDetailKeyFieldNames("ID_INVOICE; NUMERO_INVOICE");
    EXPECT_EQ(lotView->detailRowsOf(0), (std::vector<int>{0, 4}));
    EXPECT_EQ(lotView->detailRowsOf(1), (std::vector<int>{3}));
    lotView->dataController().setDataSource(nullptr); // the lots go before the form
}

TEST_F(CxGridLevels, EachDetailLevelKeepsItsMastersRowsAndExpandsWithItsChildren) {
    EXPECT_EQ(invoiceView->masterView(), nullptr);
    EXPECT_EQ(productView->masterView(), containerView);
    EXPECT_EQ(containerView->site(), grid);
    EXPECT_EQ(containerView->detailRowsOf(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(containerView->detailRowsOf(1), (std::vector<int>{1}));
    EXPECT_EQ(walk(), "DTVInvoice:INV-10;DTVInvoice:INV-20;");

    invoiceView->expandRecord(0); // the containers only
    EXPECT_EQ(walk(), "DTVInvoice:INV-10+;.DTVContainer:MSKU1;.DTVContainer:MSKU2;DTVInvoice:INV-20;");
    invoiceView->expandRecord(1, true); // with the products of its containers
    EXPECT_EQ(walk(), "DTVInvoice:INV-10+;.DTVContainer:MSKU1;.DTVContainer:MSKU2;"
                      "DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;");
    EXPECT_EQ(invoiceView->describe(), "   [NUMERO_INVOICE]\n>  INV-10\n     MSKU1\n     MSKU2\n"
                                       "   INV-20\n     MSKU3\n       P-B\n");
    invoiceView->collapseRecord(1, true);
    invoiceView->expandRecord(1); // its container was collapsed with it
    EXPECT_EQ(walk(), "DTVInvoice:INV-10+;.DTVContainer:MSKU1;.DTVContainer:MSKU2;"
                      "DTVInvoice:INV-20+;.DTVContainer:MSKU3;");

    // A container moved to the other invoice follows its new master at once.
    containers.First();
    containers.Edit();
    containers.FieldByName("ID_INVOICE").setAsInteger(20);
    containers.Post();
    EXPECT_EQ(walk(), "DTVInvoice:INV-10+;.DTVContainer:MSKU2;DTVInvoice:INV-20+;.DTVContainer:MSKU1;"
                      ".DTVContainer:MSKU3;");
}

TEST_F(CxGridLevels, AClickOnADetailRowFocusesItsViewWithItsMasterRow) {
    invoiceView->expandRecord(1, true);
    std::string heard;
    containerView->OnFocusedRecordChanged = [&](TcxGridDBTableView& view, int, int row) {
        heard += view.name() + ":" + std::to_string(row) + ";";
    };
    grid->clickViewRow(3, 0); // INV-20's product P-B, under MSKU3
    EXPECT_EQ(grid->focusedView(), productView);
    EXPECT_EQ(invoices.FieldByName("ID_INVOICE").AsInteger(), 20);
    EXPECT_EQ(containers.FieldByName("ID_CONTAINER").AsInteger(), 3);
    EXPECT_EQ(products.FieldByName("CODIGO_PRODUTO").AsString(), "P-B");
    EXPECT_EQ(heard, "DTVContainer:1;");
    // The rows as the click counted them: the first level's, with the expanded masters' details.
    EXPECT_EQ(describeControl(*grid),
              "TcxGrid cxGrid1 DTVContainerProduto row 2 of 3 column \"CODIGO_PRODUTO\" [focused]\n"
              "        [NUMERO_INVOICE]\n  0:    INV-10\n  1:    INV-20\n  2:      MSKU3\n  3: >      P-B\n");
    grid->clickViewRow(9, 0); // past the rows: nothing
    EXPECT_EQ(grid->focusedView(), productView);
    EXPECT_EQ(errors, "");
}

// An expanded master without detail rows shows its empty detail level; a click there focuses that
// view with the master rows above it current, so its first row can be added; it has no expand button.
TEST_F(CxGridLevels, TheEmptyDetailOfAnOpenMasterTakesAClickThatFocusesItsView) {
    invoiceView->expandRecord(0, true);
    EXPECT_EQ(walk(), "DTVInvoice:INV-10+;.DTVContainer:MSKU1+;..DTVContainerProduto:P-A;"
                      "..DTVContainerProduto:P-C;.DTVContainer:MSKU2+;..DTVContainerProduto:<empty>;"
                      "DTVInvoice:INV-20;");
    EXPECT_EQ(invoiceView->viewRows()[5].kind, TcxGridRowKind::Empty);
    grid->clickViewRow(5, 0);
    EXPECT_EQ(grid->focusedView(), productView);
    EXPECT_EQ(invoices.FieldByName("ID_INVOICE").AsInteger(), 10);
    EXPECT_EQ(containers.FieldByName("ID_CONTAINER").AsInteger(), 2);
    EXPECT_FALSE(grid->setViewRowExpanded(5, false));
    EXPECT_EQ(errors, "");
}

// The expand button of a row in view order: a master row at any level shows or hides its details; a
// row without details and a row past the rows have none.
TEST_F(CxGridLevels, TheExpandButtonOfAViewRowOpensAndClosesAMastersDetails) {
    const struct {
        int row;
        bool expanded;
        bool done;
        const char* rows;
    } cases[] = {
        {1, true, true, "DTVInvoice:INV-10;DTVInvoice:INV-20+;.DTVContainer:MSKU3;"},
        {2, true, true,
         "DTVInvoice:INV-10;DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;"},
        {3, true, false,
         "DTVInvoice:INV-10;DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;"},
        {9, true, false,
         "DTVInvoice:INV-10;DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;"},
        {1, false, true, "DTVInvoice:INV-10;DTVInvoice:INV-20;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid->setViewRowExpanded(c.row, c.expanded), c.done) << c.row;
        EXPECT_EQ(walk(), c.rows) << c.row;
    }
    EXPECT_EQ(errors, "");
}

TEST_F(CxGridLevels, LeftAndRightCollapseAndExpandTheRecordAboutToBeFocused) {
    // The windows' family: the focus handler keeps the record, the key handler acts on it.
    int kept = -1;
    invoiceView->OnCanFocusRecord = [&](TcxGridDBTableView&, int row, bool&) { kept = row; };
    invoiceView->OnKeyDown = [&](TComponent*, Key& key, ShiftState) {
        if (key == VK_RIGHT) invoiceView->expandRecord(kept, true);
        if (key == VK_LEFT) invoiceView->collapseRecord(kept, true);
        if (key == VK_LEFT || key == VK_RIGHT) key = 0;
    };
    form->sendKey(VK_DOWN);
    EXPECT_EQ(kept, 1);
    form->sendKey(VK_RIGHT);
    EXPECT_EQ(walk(), "DTVInvoice:INV-10;DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;");
    form->sendKey(VK_LEFT);
    EXPECT_EQ(walk(), "DTVInvoice:INV-10;DTVInvoice:INV-20;");
}

// The row the view already holds counts as about to be focused once the keyboard reaches it: when
// the grid takes the focus, and when the data set moves by itself while the grid has it. So the only
// invoice of an order expands with Right at once.
TEST_F(CxGridLevels, TheHeldRowIsOfferedToTheFocusHandlerWhenTheKeysReachIt) {
    int kept = -1;
    invoiceView->OnCanFocusRecord = [&](TcxGridDBTableView&, int row, bool& allow) {
        kept = row;
        allow = false; // the row is focused already: a refusal changes nothing
    };
    invoiceView->OnKeyDown = [&](TComponent*, Key& key, ShiftState) {
        if (key == VK_RIGHT) invoiceView->expandRecord(kept, true);
        if (key == VK_RIGHT) key = 0;
    };
    other->setFocus();
    EXPECT_EQ(kept, -1);
    grid->setFocus();
    EXPECT_EQ(kept, 0);
    form->sendKey(VK_RIGHT);
    const std::string first = "DTVInvoice:INV-10+;.DTVContainer:MSKU1+;..DTVContainerProduto:P-A;"
                              "..DTVContainerProduto:P-C;.DTVContainer:MSKU2+;..DTVContainerProduto:<empty>;";
    EXPECT_EQ(walk(), first + "DTVInvoice:INV-20;");
    invoices.Last(); // the code's own move while the grid has the focus
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(invoiceView->focusedRecordIndex(), 1);
    form->sendKey(VK_RIGHT);
    EXPECT_EQ(walk(), first + "DTVInvoice:INV-20+;.DTVContainer:MSKU3+;..DTVContainerProduto:P-B;");
    other->setFocus();
    invoices.First(); // without the keyboard nothing is offered
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(errors, "");
}

TEST_F(CxGridLevels, TheFocusHandlerSeesTheRowAboutToBeFocusedAndCanRefuseIt) {
    std::string asked;
    std::string moved;
    invoices.AppendRecord({Variant(30), Variant("INV-30")});
    invoices.First();
    invoiceView->OnCanFocusRecord = [&](TcxGridDBTableView&, int row, bool& allow) {
        asked += std::to_string(row) + ";";
        allow = row != 1;
    };
    invoiceView->OnFocusedRecordChanged = [&](TcxGridDBTableView&, int, int row) {
        moved += std::to_string(row) + ";";
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int row;
    };
    const Step steps[] = {
        {"Down to a refused row", [&] { form->sendKey(VK_DOWN); }, 0},
        {"a click on it", [&] { grid->clickCell(1, 0); }, 0},
        {"a click past it", [&] { grid->clickCell(2, 0); }, 2},
        {"Ctrl+Home to the first row", [&] { form->sendKey(VK_HOME, Ctrl); }, 0},
        {"the code's own move", [&] { invoiceView->setFocusedRecordIndex(1); }, 0},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(invoiceView->focusedRecordIndex(), step.row) << step.what;
    }
    EXPECT_EQ(asked, "1;1;2;0;1;");
    EXPECT_EQ(moved, "2;0;");
}

} // namespace
