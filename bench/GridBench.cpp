// The cx grid over in-memory data: footer sums with grouping over 50,000 rows against one plain pass
// reading the same fields, and expanding a master row with 1,000 detail rows against reading those
// rows. Prints the ratios after the runs.
#include "bench/Figures.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/MemDataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using rtl::Variant;

constexpr int kGridRows = 50000;
constexpr int kGridAccounts = 40;
constexpr int kDetailRows = 1000;

// Expense rows by account (the group column) with two values summed in the footer and the groups.
class GridBenchData {
public:
    GridBenchData() {
        expenses.FieldDefs().Add("CONTA_CONTABIL", data::ftString, 20);
        expenses.FieldDefs().Add("VALOR", data::ftFloat);
        expenses.FieldDefs().Add("PESO", data::ftFloat);
        expenses.CreateDataSet();
        // As 7 and 40 share no factor, the rows cycle through all 40 accounts, 1,250 rows each,
        // and neighbouring rows fall in different groups: rows 0, 1 and 2 go to accounts 0, 7 and
        // 14. The values are multiples of 0.25 and the weights multiples of 0.5, which doubles
        // hold exactly, so the order of adding does not change the sums.
        for (int row = 0; row < kGridRows; ++row)
            expenses.AppendRecord({Variant("CONTA " + std::to_string(row * 7 % kGridAccounts)),
                                   Variant(row % 1000 + 0.25), Variant(row % 37 * 1.5)});
        invoices.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        invoices.CreateDataSet();
        invoices.AppendRecord({Variant(1)});
        containers.FieldDefs().Add("ID_INVOICE", data::ftInteger);
        containers.FieldDefs().Add("NUMERO_CONTAINER", data::ftString, 12);
        containers.CreateDataSet();
        // Each detail row carries key 1, the key of the only invoice, so expanding that one master
        // row brings in all 1,000.
        for (int row = 0; row < kDetailRows; ++row)
            containers.AppendRecord({Variant(1), Variant("MSKU" + std::to_string(row))});

        grid = ui::create<ui::TcxGrid>(*form, form, "cxGrid1");
        view = ui::create<ui::TcxGridDBTableView>(*form, "DTVDespesas");
        grid->createLevel()->setGridView(view);
        view->dataController().setDataSource(&expenseSource);
        // The creation order fixes the column indexes used below and in GridFooterAndGroups: 0 is
        // the account, 1 the value and 2 the weight.
        for (const char* field : {"CONTA_CONTABIL", "VALOR", "PESO"})
            view->createColumn()->setFieldName(field);
        view->column(0)->setVisible(false);
        view->column(0)->setGroupIndex(0);
        // Added first, so this sum has index 0, the one GridFooterAndGroups asks for.
        view->addFooterSummary(*view->column(1), ui::TcxSummaryKind::skSum, ",0.00");
        view->addFooterSummary(*view->column(2), ui::TcxSummaryKind::skSum, ",0.000");
        view->addGroupSummary(*view->column(1), ui::TcxSummaryKind::skSum, ",0.00");

        auto* masterGrid = ui::create<ui::TcxGrid>(*form, form, "cxGrid2");
        master = ui::create<ui::TcxGridDBTableView>(*form, "DTVInvoice");
        detail = ui::create<ui::TcxGridDBTableView>(*form, "DTVContainer");
        ui::TcxGridLevel* top = masterGrid->createLevel();
        top->setGridView(master);
        // Nesting the detail's level under the master's is what makes the container rows appear
        // beneath an expanded invoice row.
        top->createLevel()->setGridView(detail);
        master->dataController().setDataSource(&invoiceSource);
        master->createColumn()->setFieldName("ID_INVOICE");
        detail->dataController().setDataSource(&containerSource);
        detail->createColumn()->setFieldName("NUMERO_CONTAINER");
        // The two key names work as a pair: a container belongs to an invoice when its detail key
        // field equals the master's. Here both fields have the same name.
        detail->dataController().setMasterKeyFieldNames("ID_INVOICE");
        detail->dataController().setDetailKeyFieldNames("ID_INVOICE");
    }

    // The declaration order matters. Each source is built from the data set above it, and form
    // needs app to exist. Destruction runs backwards, so the application goes before the sources
    // and data sets that its grids point to.
    data::TMemDataSet expenses{"Q_Despesas"};
    data::TDataSource expenseSource{expenses};
    data::TMemDataSet invoices{"Q_Invoice"};
    data::TDataSource invoiceSource{invoices};
    data::TMemDataSet containers{"Q_Container"};
    data::TDataSource containerSource{containers};
    ui::TApplication app;
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    ui::TcxGrid* grid = nullptr;
    ui::TcxGridDBTableView* view = nullptr;
    ui::TcxGridDBTableView* master = nullptr;
    ui::TcxGridDBTableView* detail = nullptr;
};

// Built on the first call and shared by the four benchmarks. They call it before their timed
// loops, so filling the tables is not measured, but each has to leave the grid in a state the
// others can start from.
GridBenchData& gridBenchData() {
    static GridBenchData made;
    return made;
}

// One pass over the stored rows reading the fields the grid's grouping and sums read.
void GridPlainPass(benchmark::State& state) {
    data::TMemDataSet& ds = gridBenchData().expenses;
    // The fields are looked up by name once, so the loop pays for reading values and not for
    // finding fields.
    const data::TField& account = ds.FieldByName("CONTA_CONTABIL");
    const data::TField& value = ds.FieldByName("VALOR");
    const data::TField& weight = ds.FieldByName("PESO");
    for (auto _ : state) {
        double total = 0;
        std::size_t seen = 0;
        for (std::size_t row : ds.visibleRows()) {
            // Makes this row the one the field references read for as long as the scope lives, so
            // the reads must stay inside the loop body.
            data::TDataSet::RecordScope scope(ds, row);
            Variant key = account.Value();
            seen += key.rawText().size();
            total += value.AsFloat() + weight.AsFloat();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(seen);
    }
}

// The footer sums and the groups with their sums, gathered again (a column change drops them).
void GridFooterAndGroups(benchmark::State& state) {
    ui::TcxGridDBTableView& view = *gridBenchData().view;
    for (auto _ : state) {
        // Taking the grouping off and putting it back leaves the view as it was, so each iteration
        // starts from the same state and has the same work to do.
        view.column(0)->setGroupIndex(-1);
        view.column(0)->setGroupIndex(0);
        benchmark::DoNotOptimize(view.footerSummaryValue(0));
        benchmark::DoNotOptimize(view.groups().size());
    }
}

// Reading the 1,000 detail rows: their key and the field shown.
void GridDetailRead(benchmark::State& state) {
    data::TMemDataSet& ds = gridBenchData().containers;
    const data::TField& key = ds.FieldByName("ID_INVOICE");
    const data::TField& number = ds.FieldByName("NUMERO_CONTAINER");
    for (auto _ : state) {
        std::size_t seen = 0;
        for (std::size_t row : ds.visibleRows()) {
            data::TDataSet::RecordScope scope(ds, row);
            // Adds the key and the text length so that both reads are used: the first row, key 1
            // and MSKU0, adds 1 + 5 = 6.
            seen += static_cast<std::size_t>(key.Value().asInteger()) + number.Value().rawText().size();
        }
        benchmark::DoNotOptimize(seen);
    }
}

// Expanding the master row: its detail rows found afresh by key and laid out in view order.
void GridDetailExpand(benchmark::State& state) {
    GridBenchData& data = gridBenchData();
    for (auto _ : state) {
        data.detail->dataController().setDetailKeyFieldNames("ID_INVOICE");
        // The previous iteration left the row expanded, so it has to be collapsed first for the
        // next call to have something to expand. Record 0 is the only invoice.
        data.master->collapseRecord(0);
        data.master->expandRecord(0);
        benchmark::DoNotOptimize(data.master->viewRows().size());
    }
}

} // namespace

BENCHMARK(GridPlainPass)->Unit(benchmark::kMillisecond);
BENCHMARK(GridFooterAndGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(GridDetailRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridDetailExpand)->Unit(benchmark::kMicrosecond);

namespace {

// A goal of 1.2 allows the grid 20% more than the plain read of the same rows: if reading takes 10
// ms, the footer and groups should take at most 12 ms.
void printGridFigures(const bench::Times& times) {
    bench::printRatio(times, "footer sums and grouping of 50,000 rows", "GridFooterAndGroups",
                      "GridPlainPass", 1.2);
    bench::printRatio(times, "expanding a detail level of 1,000 rows", "GridDetailExpand", "GridDetailRead",
                      1.2);
}

const int gridFiguresRegistered = bench::addFigures(printGridFigures);

} // namespace
