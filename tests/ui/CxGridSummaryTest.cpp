// Footers, grouping and bands of the cx grid: summaries of each kind read by code and shown with
// their formats, grouping by a hidden column with its group rows and group footers, the banded
// view's bands, the new-item row, and suspended redrawing.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/Describe.h"

#include <string>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// Expense forecasts by account; one value is null.
struct ExpenseData {
    data::TMemDataSet expenses{"Q_DespesasPrevisao"};
    // The source holds on to the dataset it is given, so it is declared after it: members are
    // built in declaration order and destroyed in reverse.
    data::TDataSource source{expenses};

    // Record indexes 0 to 3 follow the order of these appends, and the tests below rely on them.
    // First() then puts the cursor on record 0, the 1200.5 row that the tests edit or see marked.
    ExpenseData() {
        expenses.FieldDefs().Add("CONTA_CONTABIL", data::ftString, 20);
        expenses.FieldDefs().Add("CODIGO_EMPRESA", data::ftInteger);
        expenses.FieldDefs().Add("VALOR", data::ftFloat);
        expenses.CreateDataSet();
        expenses.AppendRecord({Variant("3.1 Fretes"), Variant(1), Variant(1200.5)});
        expenses.AppendRecord({Variant("2.4 Taxas"), Variant(2), Variant(80.25)});
        expenses.AppendRecord({Variant("3.1 Fretes"), Variant(1), Variant::null()});
        expenses.AppendRecord({Variant("2.4 Taxas"), Variant(1), Variant(19.75)});
        expenses.First();
    }
};

// ExpenseData comes first among the bases, so the dataset and its source exist before the
// application and the form, and go after them.
struct CxGridSummary : ExpenseData, uitest::AppFixture {
    TForm* form = createForm<TForm>(app);
    TcxGrid* grid = create<TcxGrid>(*form, form, "grdDespesasPrevisao");
    TcxGridDBTableView* view = create<TcxGridDBTableView>(*form, "grdDespesasPrevisaoDBTableView1");
    // Null until the constructor body makes the columns. Their order of creation there is their
    // order in the view: account, company, value.
    TcxGridDBColumn* conta = nullptr;
    TcxGridDBColumn* empresa = nullptr;
    TcxGridDBColumn* valor = nullptr;

    CxGridSummary() {
        grid->createLevel("grdDespesasPrevisaoLevel1")->setGridView(view);
        view->dataController().setDataSource(&source);
        conta = column("CONTA_CONTABIL", "Conta Contábil");
        empresa = column("CODIGO_EMPRESA", "Empresa");
        valor = column("VALOR", "Valor");
        // Shown last, with the view already on its level and its columns made. The grid has the
        // focus from here on, which is why the description further down ends its first line with
        // [focused].
        form->show();
    }

    // Makes a column bound to one field. Its name is the view's name followed by the field name,
    // which keeps it distinct on the form, and the caption is what headers and group rows show.
    TcxGridDBColumn* column(const char* field, const char* caption) {
        TcxGridDBColumn* made = view->createColumn(view->name() + field);
        made->setFieldName(field);
        made->setCaption(caption);
        return made;
    }
};

TEST_F(CxGridSummary, FooterSummariesOfEachKindAreReadByCodeAndShownWithTheirFormats) {
    struct Case {
        TcxSummaryKind kind;
        const char* format;
        Variant value;
        const char* text;
    };
    // Worked out over 1200.5, 80.25, null and 19.75: the sum is 1300.5 and the average 1300.5 / 3
    // = 433.5, so the null row is left out of the divisor as well. The formats are written with a
    // point for decimals and a comma for thousands, while the texts come out with the two the
    // other way round.
    const Case cases[] = {
        {TcxSummaryKind::skSum, ",0.00", Variant(1300.5), "1.300,50"},
        {TcxSummaryKind::skCount, "0", Variant(3LL), "3"}, // the null value is not counted
        {TcxSummaryKind::skMin, "0.00", Variant(19.75), "19,75"},
        {TcxSummaryKind::skMax, "0.0", Variant(1200.5), "1200,5"},
        {TcxSummaryKind::skAverage, "0.00", Variant(433.5), "433,50"},
    };
    for (const Case& c : cases) {
        // The returned number identifies the summary in later reads. Items are numbered from 0 in
        // the order added, so below, 0 means the sum and 1 the count.
        const int item = view->addFooterSummary(*valor, c.kind, c.format);
        EXPECT_EQ(view->footerSummaryValue(item).asDouble(), c.value.asDouble()) << c.text;
        EXPECT_EQ(view->footerSummaryText(item), c.text);
    }
    // Five summaries were added, numbered 0 to 4. A number past them throws instead of giving a
    // null value.
    EXPECT_THROW(view->footerSummaryValue(9), std::out_of_range);

    // The values follow the rows: a posted change, then an empty dataset (null; count 0).
    expenses.Edit();
    // The cursor is on record 0, so 1200.5 becomes 1000.5 and the sum 1000.5 + 80.25 + 19.75 =
    // 1100.5.
    expenses.FieldByName("VALOR").setAsFloat(1000.5);
    expenses.Post();
    EXPECT_EQ(view->footerSummaryText(0), "1.100,50");
    expenses.EmptyDataSet();
    // With no rows a sum is null and its text empty, not zero. The count differs: it stays a
    // number, 0.
    EXPECT_TRUE(view->footerSummaryValue(0).isNull());
    EXPECT_EQ(view->footerSummaryText(0), "");
    EXPECT_EQ(view->footerSummaryValue(1).asInteger(), 0);
}

// Money sums on the values' decimal digits, as the database sums them: added in binary, 997 times 0.1
// reads 99.69999999999861 and three times 0.375 minus 1.12 rounds to 0.00 instead of 0.01.
TEST_F(CxGridSummary, SumsAndAveragesAreTheDecimalValuesNotTheirBinaryDrift) {
    // Emptying keeps the fields and the view's binding, so rows can be appended again at once.
    expenses.EmptyDataSet();
    for (int i = 0; i < 997; ++i)
        expenses.AppendRecord({Variant("3.1 Fretes"), Variant(1), Variant(0.1)});
    const int sum = view->addFooterSummary(*valor, TcxSummaryKind::skSum, ",0.00");
    const int average = view->addFooterSummary(*valor, TcxSummaryKind::skAverage);
    // The doubles are compared exactly, so the slightest drift fails: 997 x 0.1 must give the
    // double nearest 99.7, and 99.7 / 997 the one nearest 0.1.
    EXPECT_EQ(view->footerSummaryValue(sum).asDouble(), 99.7);
    EXPECT_EQ(view->footerSummaryValue(average).asDouble(), 0.1);

    // The summaries added above stay on the view and are worked out anew for the next rows.
    expenses.EmptyDataSet();
    for (double v : {0.375, 0.375, 0.375, -1.12})
        expenses.AppendRecord({Variant("3.1 Fretes"), Variant(1), Variant(v)});
    // 3 x 0.375 = 1.125, less 1.12 leaves 0.005, a tie at two decimals. The text rounds it away
    // from zero to 0,01, which works only if the value has not slipped just below the tie.
    EXPECT_EQ(view->footerSummaryValue(sum).asDouble(), 0.005);
    EXPECT_EQ(view->footerSummaryText(sum), "0,01");
}

// Expanding all while the groups are not made yet (the data changed since they were last looked at)
// opens every group they are made with; a collapse before then leaves them all shut.
TEST_F(CxGridSummary, ExpandingAllBeforeTheGroupsAreMadeOpensThemAsTheyAre) {
    conta->setGroupIndex(0);
    view->setOptionsView({.groupByBox = false});
    // Two shut groups, 2.4 and 3.1. This read also makes the groups, so that the append below
    // leaves them out of date.
    EXPECT_EQ(view->viewRows().size(), 2u);
    expenses.AppendRecord({Variant("1.0 Seguros"), Variant(3), Variant(5.0)});
    view->fullExpand();
    // A second change before anyone looks at the rows: the request to expand has to outlast it and
    // cover this group too.
    expenses.AppendRecord({Variant("0.5 Juros"), Variant(3), Variant(1.0)});
    EXPECT_EQ(view->viewRows().size(), 10u); // four groups, each open on its rows
    for (const TcxGridViewRow& row : view->viewRows())
        if (row.kind == TcxGridRowKind::Group) {
            EXPECT_TRUE(row.expanded) << row.text;
        }

    // The groups are made and open at this point, so this shuts existing ones. The append that
    // follows puts them out of date again for the expand and collapse after it.
    view->fullCollapse();
    expenses.AppendRecord({Variant("0.1 Multas"), Variant(3), Variant(2.0)});
    view->fullExpand();
    view->fullCollapse();
    // Five group rows and no data rows: of the two requests made while the groups were out of
    // date, the later one holds.
    EXPECT_EQ(view->viewRows().size(), 5u);
}

TEST_F(CxGridSummary, GroupingByAHiddenColumnShowsGroupRowsAndGroupFooters) {
    // Hiding the column takes it out of the header and the data rows, yet it can still group: its
    // caption and values appear in the group rows.
    conta->setVisible(false);
    conta->setGroupIndex(0);
    view->addFooterSummary(*valor, TcxSummaryKind::skSum, "0.00");
    view->addGroupSummary(*valor, TcxSummaryKind::skSum, "0.00");
    // The quoted parts of the format are literal text around the number, giving "(2 itens)". The
    // position spGroup puts it in the group row, while the sum above, added without a position,
    // goes to the group's footer. The count is over the company column, so the 3.1 row whose value
    // is null still counts.
    view->addGroupSummary(*empresa, TcxSummaryKind::skCount, "'('0' itens)'", TcxSummaryPosition::spGroup);
    view->setOptionsView({.groupByBox = false, .footer = true, .groupFooters = true});
    // Groups come in the order of their values; all collapsed at first.
    EXPECT_EQ(view->describe(), "   [Empresa] | Valor\n"
                                "   + Conta Contábil : 2.4 Taxas (2 itens)\n"
                                "   + Conta Contábil : 3.1 Fretes (2 itens)\n"
                                "=   | 1300,50\n");
    view->fullExpand();
    // Groups are sorted by value, but the rows inside one keep the dataset's order: 80,25 comes
    // before 19,75. The > marks the current record, record 0, which is the fourth data line from
    // the end of neither order but the first row of the second group.
    EXPECT_EQ(view->describe(), "   [Empresa] | Valor\n"
                                "   - Conta Contábil : 2.4 Taxas (2 itens)\n"
                                "     2 | 80,25\n"
                                "     1 | 19,75\n"
                                "=     | 100,00\n"
                                "   - Conta Contábil : 3.1 Fretes (2 itens)\n"
                                ">    1 | 1200,5\n"
                                "     1 | \n"
                                "=     | 1200,50\n"
                                "=   | 1300,50\n");
    // Rows in view order, then one group collapsed by its row; the choice outlives a data change.
    std::vector<std::string> walked;
    for (const TcxGridViewRow& row : view->viewRows()) {
        // Read for group rows too, though their text is used instead. A null is turned into an
        // empty string before asString is reached.
        const Variant value = view->rowValue(row, *valor);
        walked.push_back(row.kind == TcxGridRowKind::Group ? row.text
                         : value.isNull()                  ? ""
                                                           : value.asString());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Conta Contábil : 2.4 Taxas (2 itens)", "80,25", "19,75",
                                                "Conta Contábil : 3.1 Fretes (2 itens)", "1200,5", ""}));
    // Group 0 is 2.4 Taxas now. After the append 1.0 Seguros sorts before it and takes index 0,
    // and 2.4 stays shut at index 1, so the state belongs to the group and not to its position.
    // The new group starts shut because the earlier fullExpand was already spent on the groups
    // made then.
    view->setGroupExpanded(0, false);
    expenses.AppendRecord({Variant("1.0 Seguros"), Variant(3), Variant(5.0)});
    EXPECT_EQ(view->viewRows().size(), 5u); // the new group and 2.4 collapsed, 3.1 open with its two rows
    // The appended record is now the current one, the fifth. No line has the > mark because its
    // group, 1.0 Seguros, is shut. The footer counts it all the same: 1300.5 + 5 = 1305.5.
    EXPECT_EQ(describeControl(*grid),
              "TcxGrid grdDespesasPrevisao grdDespesasPrevisaoDBTableView1 row 5 of 5 "
              "column \"Empresa\" grouped by \"Conta Contábil\" footer \"1305,50\" [focused]\n"
              "        [Empresa] | Valor\n"
              "  0:    + Conta Contábil : 1.0 Seguros (1 itens)\n"
              "  1:    + Conta Contábil : 2.4 Taxas (2 itens)\n"
              "  2:    - Conta Contábil : 3.1 Fretes (2 itens)\n"
              "  3:      1 | 1200,5\n"
              "  4:      1 | \n"
              "     =     | 1200,50\n"
              "     =   | 1305,50\n");
    // The expand buttons of the rows in view order: a group row's opens it, a data row has none.
    EXPECT_FALSE(grid->setViewRowExpanded(3, true));
    EXPECT_TRUE(grid->setViewRowExpanded(0, true));
    // The record number is the row's index in the dataset, where the new expense was appended as
    // 4, not its place in the view.
    EXPECT_EQ(view->viewRows().at(1).record, 4);
    EXPECT_TRUE(grid->setViewRowExpanded(3, false)); // 3.1 Fretes, now one row down
    // Three group rows and the single open row of 1.0 Seguros.
    EXPECT_EQ(view->viewRows().size(), 4u);
    EXPECT_EQ(view->groups().at(0).text, "1.0 Seguros");
    EXPECT_EQ(view->groups().at(0).recordCount, 1);
}

TEST_F(CxGridSummary, GroupsNestInTheOrderOfTheirGroupIndexes) {
    // The inner index is set before the outer one on purpose: nesting follows the indexes, not the
    // order of the calls.
    empresa->setGroupIndex(1);
    conta->setGroupIndex(0);
    view->addGroupSummary(*valor, TcxSummaryKind::skMax, "0.00");
    ASSERT_EQ(view->groups().size(), 2u);
    const GridGroup& taxas = view->groups()[0];
    ASSERT_EQ(taxas.children.size(), 2u);
    EXPECT_EQ(taxas.children[0].text, "1");
    // The rows are dataset indexes. Company 1 comes before company 2 by value, although its
    // record, 3, comes after record 1.
    EXPECT_EQ(taxas.children[0].rows, (std::vector<int>{3}));
    EXPECT_EQ(taxas.children[1].rows, (std::vector<int>{1}));
    // An outer group's summary covers the rows of its nested groups: the larger of 80.25 and
    // 19.75.
    EXPECT_EQ(taxas.summaries.at(0).asDouble(), 80.25);
    const GridGroup& fretes = view->groups()[1];
    EXPECT_EQ(fretes.children.size(), 1u);
    EXPECT_EQ(fretes.children[0].rows, (std::vector<int>{0, 2}));
    // The key joins the value of each level from the outermost in, each closed by the character
    // 1F. The literal is split in two because a hex escape takes as many hex digits as follow it,
    // and would swallow the 1.
    EXPECT_EQ(fretes.children[0].key, "3.1 Fretes\x1f"
                                      "1\x1f");
}

TEST_F(CxGridSummary, BandsShowTheirColumnsAndTheNewItemRowStartsARow) {
    auto* banded = create<TcxGridDBBandedTableView>(*form, "grdContraMarcaDBBandedTableView1");
    // Replaces the fixture's view on the level, so the grid's clicks below reach the banded view.
    grid->level(0)->setGridView(banded);
    banded->dataController().setDataSource(&source);
    banded->addBand();
    const int quantity = banded->addBand("Quantidade");
    for (const char* field : {"CONTA_CONTABIL", "CODIGO_EMPRESA", "VALOR"})
        banded->createColumn()->setFieldName(field);
    // Column 2 joins the band before column 1, yet the band lists them as 1 and 2: the columns'
    // own order decides. Column 0 is given no band and shows under the first, untitled one.
    banded->column(2)->setBandIndex(quantity);
    banded->column(1)->setBandIndex(quantity);
    EXPECT_EQ(banded->bandColumns(quantity),
              (std::vector<TcxGridDBColumn*>{banded->column(1), banded->column(2)}));
    EXPECT_THROW(banded->setBandCaption(5, "x"), std::out_of_range);

    TcxGridOptionsView options;
    options.newItemRow = true;
    options.newItemRowInfoText = "Clique aqui para incluir um novo Registro";
    banded->setOptionsView(options);
    expenses.Last();
    EXPECT_EQ(banded->describe(),
              "   <> CONTA_CONTABIL <Quantidade> CODIGO_EMPRESA VALOR\n"
              "   [CONTA_CONTABIL] | CODIGO_EMPRESA | VALOR\n"
              "+  Clique aqui para incluir um novo Registro\n"
              "   3.1 Fretes | 1 | 1200,5\n   2.4 Taxas | 2 | 80,25\n   3.1 Fretes | 1 | \n"
              ">  2.4 Taxas | 1 | 19,75\n");
    // A click on the new-item row puts the dataset in insert state. The Cancel after it returns to
    // browse, so that the second click starts from a known state.
    grid->clickNewItemRow();
    EXPECT_EQ(expenses.State(), data::dsInsert);
    expenses.Cancel();
    banded->setOptionsData({.editing = true, .inserting = false});
    grid->clickNewItemRow(); // inserting is not allowed
    EXPECT_EQ(expenses.State(), data::dsBrowse);
    EXPECT_EQ(errors, "");
}

TEST_F(CxGridSummary, ChangesWhileRedrawingIsSuspendedReachTheListenersOnceAtTheEnd) {
    std::vector<std::string> heard;
    view->addChangeListener([&](TComponent&, std::string_view what) { heard.emplace_back(what); });
    view->addFooterSummary(*valor, TcxSummaryKind::skSum, "0.00");
    // Drops whatever adding the summary reported, leaving the list to the changes made under the
    // lock.
    heard.clear();
    {
        // The lock lasts as long as its block. The inner one ends first and must not let the
        // notices out, which is checked between the two closing braces.
        TcxGridUpdateLock quiet(*view);
        {
            TcxGridUpdateLock nested(*view);
            // Starts at record 0 and moves on after each post, so the four values, the null one
            // included, become 1.0 and the sum 4.
            for (int row = 0; row < 4; ++row) {
                expenses.Edit();
                expenses.FieldByName("VALOR").setAsFloat(1.0);
                expenses.Post();
                expenses.Next();
            }
        }
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(view->footerSummaryText(0), "4,00"); // code reads the rows as they are
    }
    // Four edits, posts and moves arrive as a single notice once the outer lock ends.
    EXPECT_EQ(heard, (std::vector<std::string>{"Data"}));
}

} // namespace
