// Groups of the cx grid over many rows: every row lands in the group of its values, texts alike only
// in part stay apart, and the group and footer sums are the decimal sums of their rows.
#include "UiFixture.h"

#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/ui/DBCxGrid.h"

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace ui;
using rtl::Variant;

// A row's group by one field: nulls apart from every text, the empty one too.
std::string groupName(const data::TField& field) {
    return field.IsNull() ? "<null>" : "'" + field.AsString() + "'";
}

std::string groupName(const GridGroup& group) {
    return group.value.isNull() || group.value.isEmpty() ? "<null>" : "'" + group.value.asString() + "'";
}

// A sum as its bits, to compare exactly; "null" for a sum without values.
std::string sumBits(const Variant& sum) {
    return sum.isNull() ? "null" : std::to_string(std::bit_cast<std::uint64_t>(sum.asDouble()));
}
std::string sumBits(const rtl::DecimalSum& sum) {
    return sum.count == 0 ? "null" : std::to_string(std::bit_cast<std::uint64_t>(sum.total().real));
}

struct CxGridGroups : uitest::AppFixture {
    data::TMemDataSet entries{"Q_Lancamentos"};
    data::TDataSource source{entries};
    TForm* form = createForm<TForm>(app);
    TcxGrid* grid = create<TcxGrid>(*form, form, "grdLancamentos");
    TcxGridDBTableView* view = create<TcxGridDBTableView>(*form, "grdLancamentosDBTableView1");

    CxGridGroups() {
        entries.FieldDefs().Add("CONTA", data::ftString, 40);
        entries.FieldDefs().Add("CENTRO", data::ftString, 40);
        entries.FieldDefs().Add("VALOR", data::ftFloat);
        entries.CreateDataSet();
        grid->createLevel("grdLancamentosLevel1")->setGridView(view);
        view->dataController().setDataSource(&source);
        for (const char* field : {"CONTA", "CENTRO", "VALOR"})
            view->createColumn()->setFieldName(field);
    }
};

// Accounts that differ in one byte only, where a short or long text hides it (inside the first or last
// eight bytes, or between them past sixteen), empty and null ones, in rows that cycle through them;
// then rows that cycle through a few hundred more. Values of every scale, some null.
TEST_F(CxGridGroups, EveryRowLandsInTheGroupOfItsValuesWithTheDecimalSumsOfItsRows) {
    std::vector<Variant> accounts = {
        Variant::null(),
        Variant(""),
        Variant("a"),
        Variant("b"),
        Variant("ab"),
        Variant("ba"),
        Variant("aab"),
        Variant("aba"),
        Variant("aca"),
        Variant("abba"),
        Variant("abca"),
        Variant("3.1 Fre"),
        Variant("3.1 Frf"),
        Variant("3.1 Fretes"),
        Variant("3.2 Fretes"),
        Variant("3.1 Fretes \x01"),
        Variant("3.1 Fretes \x02"),
        Variant("Despesas-A-00000001"),
        Variant("Despesas-B-00000001"),
        Variant("Despesas gerais de importacao 0001"),
        Variant("Despesas gerais de exportacao 0001"),
        Variant("Despesas gerais de importacao 00012"),
    };
    const std::size_t few = accounts.size();
    for (int i = 0; i < 600; ++i)
        accounts.emplace_back("Conta " + std::to_string(i));
    const std::vector<Variant> centres = {Variant("X"), Variant("Y"), Variant("3.1 Fretes"), Variant::null()};
    const std::vector<Variant> values = {
        Variant(1200.5),
        Variant(-80.25),
        Variant(19.75),
        Variant(0.1),
        Variant::null(),
        Variant(3.0),
        Variant(0.001),
        Variant(1.0 / 3),
        Variant(-7.5),
        Variant(4503599627370495.0),
        Variant(450359962737049.6),
        Variant(1e20),
        Variant(0.000000001),
        Variant(12.0),
    };
    const int rows = 5000;
    for (int row = 0; row < rows; ++row)
        entries.AppendRecord(
            {accounts[static_cast<std::size_t>(row * 7919) % (row < rows / 2 ? few : accounts.size())],
             centres[static_cast<std::size_t>(row / 3) % centres.size()],
             values[static_cast<std::size_t>(row * 5) % values.size()]});

    // What each row's values say, read from the dataset row by row.
    struct Expected {
        std::vector<int> rows;
        rtl::DecimalSum sum;
    };
    std::map<std::string, Expected> byAccount;
    std::map<std::string, Expected> byCentre; // under its account
    rtl::DecimalSum total;
    const data::TField& account = entries.FieldByName("CONTA");
    const data::TField& centre = entries.FieldByName("CENTRO");
    const data::TField& value = entries.FieldByName("VALOR");
    entries.First();
    for (int row = 0; !entries.Eof(); ++row, entries.Next()) {
        Expected& top = byAccount[groupName(account)];
        Expected& inner = byCentre[groupName(account) + " / " + groupName(centre)];
        top.rows.push_back(row);
        inner.rows.push_back(row);
        if (value.IsNull()) continue;
        for (rtl::DecimalSum* sum : {&top.sum, &inner.sum, &total})
            sum->add(rtl::Number::of(value.AsFloat()));
    }

    view->column(0)->setGroupIndex(0);
    view->column(1)->setGroupIndex(1);
    view->addFooterSummary(*view->column(2), TcxSummaryKind::skSum);
    view->addGroupSummary(*view->column(2), TcxSummaryKind::skSum);
    EXPECT_EQ(sumBits(view->footerSummaryValue(0)), sumBits(total));
    ASSERT_EQ(view->groups().size(), byAccount.size());
    std::size_t centreGroups = 0;
    for (const GridGroup& top : view->groups()) {
        const std::string name = groupName(top);
        ASSERT_TRUE(byAccount.contains(name)) << name;
        const Expected& expected = byAccount[name];
        EXPECT_EQ(top.recordCount, static_cast<int>(expected.rows.size())) << name;
        EXPECT_EQ(sumBits(top.summaries.at(0)), sumBits(expected.sum)) << name;
        std::vector<int> rowsBelow;
        for (const GridGroup& inner : top.children) {
            const std::string innerName = name + " / " + groupName(inner);
            ASSERT_TRUE(byCentre.contains(innerName)) << innerName;
            EXPECT_EQ(inner.rows, byCentre[innerName].rows) << innerName;
            EXPECT_EQ(sumBits(inner.summaries.at(0)), sumBits(byCentre[innerName].sum)) << innerName;
            rowsBelow.insert(rowsBelow.end(), inner.rows.begin(), inner.rows.end());
            ++centreGroups;
        }
        EXPECT_EQ(rowsBelow.size(), expected.rows.size()) << name;
    }
    EXPECT_EQ(centreGroups, byCentre.size());
    EXPECT_EQ(errors, "");
}

} // namespace
