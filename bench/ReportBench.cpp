// The report engine on a 10,000-row listing of eight columns: layout alone, drawing alone and both to
// PDF, and one page of 60 detail bands laid out. Prints pages per second, the layout's share of the
// time, and the 60-band page against its goal.
#include "bench/Figures.h"

#include "platform/data/MemDataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Output.h"
#include "platform/report/PangoMeasurer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace report;

constexpr int kRows = 10000;

// One entry yields both a column title and its detail text. `left` and `width` are in millimetres,
// and `field` has to match a field defined in Listing.
struct Column {
    const char* field;
    const char* title;
    double left, width;
    Alignment alignment;
    const char* format;
};

// The columns leave gaps of 2 or 3 mm and end at 175 + 15 = 190 mm. Widening one means moving
// those to its right.
const Column kColumnsReportBench[] = {
    {"CODIGO", "Código", 0, 14, Alignment::right, ""},
    {"DESCRICAO", "Descrição", 17, 52, Alignment::left, ""},
    {"EMBALAGEM", "Embalagem", 71, 18, Alignment::left, ""},
    {"CAIXAS", "Caixas", 91, 14, Alignment::right, "#,0"},
    {"PESO", "Peso líquido", 107, 22, Alignment::right, "#,0.000"},
    {"VALOR", "Valor US$", 131, 22, Alignment::right, "#,0.00"},
    {"EMISSAO", "Emissão", 155, 18, Alignment::left, "dd/mm/yyyy"},
    {"SITUACAO", "Situação", 175, 15, Alignment::left, ""},
};

// A listing in the shape of the list windows' printed grid, over an in-memory dataset.
class Listing {
public:
    // The dataset is filled first, then wrapped by the pipeline, then the report is pointed at the
    // pipeline. The detail height is a parameter because the page benchmark needs bands of another
    // size than the long listing.
    Listing(int rows, Length detailHeight) : data_("Q_Listagem") {
        data_.FieldDefs().Add("CODIGO", data::ftInteger);
        data_.FieldDefs().Add("DESCRICAO", data::ftString, 60);
        data_.FieldDefs().Add("EMBALAGEM", data::ftString, 20);
        data_.FieldDefs().Add("CAIXAS", data::ftInteger);
        data_.FieldDefs().Add("PESO", data::ftFloat);
        data_.FieldDefs().Add("VALOR", data::ftFloat);
        data_.FieldDefs().Add("EMISSAO", data::ftDateTime);
        data_.FieldDefs().Add("SITUACAO", data::ftString, 10);
        // The fields have to be defined before this call, which creates the dataset from them.
        data_.CreateDataSet();
        // Values follow the order of the field definitions. Row 1 gets 2 boxes, weight 18.75 * 2 =
        // 37.5 and value 2469.12; row 15 is both "Vácuo" and "Faturada". The differing texts and
        // numbers keep the layout from measuring one repeated row.
        for (int i = 1; i <= rows; ++i)
            data_.AppendRecord({i, "Corte bovino congelado nº " + std::to_string(i),
                                i % 3 ? "Caixa 20 kg" : "Vácuo", i % 40 + 1, 18.75 * (i % 97 + 1),
                                1234.56 * (i % 13 + 1), rtl::VarFromDateTime(45000 + i % 365),
                                i % 5 ? "Aberta" : "Faturada"});
        pipeline_ = std::make_unique<DataSetPipeline>(data_);
        report_.title = "Listagem";
        // A borrowed pointer: `pipeline_` has to stay alive as long as the report is run.
        report_.pipeline = pipeline_.get();
        Band& header = report_.addBand(BandKind::pageHeader, mm(17));
        Item& title = header.add(ItemKind::label, "title", 0, mm(8), mm(120), mm(8));
        title.text = "Relação de Cortes - Exportação";
        title.font.size = 14;
        title.alignToBand = true;
        title.alignment = Alignment::right;
        Band& columns = report_.addBand(BandKind::columnHeader, pixels(20));
        columns.transparent = false;
        columns.color = colors::silver;
        // `columns` is still used after this band is added, so addBand has to leave references to
        // earlier bands valid.
        Band& detail = report_.addBand(BandKind::detail, detailHeight);
        // Title and text take their position, width and alignment from the same entry, which keeps
        // each heading over its data.
        for (const Column& c : kColumnsReportBench) {
            Item& label = columns.add(ItemKind::label, {}, mm(c.left), pixels(3), mm(c.width), pixels(14));
            label.text = c.title;
            label.font.bold = true;
            label.alignment = c.alignment;
            Item& text = detail.add(ItemKind::dbText, {}, mm(c.left), pixels(2), mm(c.width), pixels(14));
            text.field = c.field;
            text.alignment = c.alignment;
            text.displayFormat = c.format;
        }
        Band& footer = report_.addBand(BandKind::pageFooter, mm(8));
        footer.frame.top = true;
        Item& issued = footer.add(ItemKind::systemData, {}, mm(60), mm(2), mm(60), mm(5));
        issued.text = "Emissão: ";
        issued.variable = SystemVariable::dateTime;
        Item& page = footer.add(ItemKind::systemData, {}, 0, mm(2), mm(30), mm(5));
        page.text = "Página: ";
        page.variable = SystemVariable::pageNumber;
        page.alignToBand = true;
        page.alignment = Alignment::right;
    }

    // A new runner for each call, so one run's state is not carried into the next.
    report::Document layout() { return ReportRunner(report_, pangoMeasurer()).run(); }

private:
    // Declared before the pipeline and the report, which depend on it, and so destroyed after
    // them.
    data::TMemDataSet data_;
    std::unique_ptr<DataSetPipeline> pipeline_;
    Report report_;
};

// Built once and shared by the three listing benchmarks; they fetch it before their loops, so
// filling 10,000 rows is not timed.
Listing& listing() {
    static Listing shared(kRows, pixels(17)); // the grid listing's detail band
    return shared;
}

// The drawing and PDF benchmarks use the same path one after the other, and each deletes the file
// when done.
std::filesystem::path scratchPdf() {
    return std::filesystem::temp_directory_path() / ("orvalis-bench-" + std::to_string(getpid()) + ".pdf");
}

// Written only by ListingLayout and read when the figures are printed. If that benchmark is
// filtered out it stays 0 and the pages per second are not shown.
double pagesOfListing = 0;

void ListingLayout(benchmark::State& state) {
    Listing& l = listing();
    int pages = 0;
    for (auto _ : state) {
        // Declared inside the loop, so freeing the document counts as part of the layout time.
        report::Document d = l.layout();
        pages = d.pageCount();
        benchmark::DoNotOptimize(d);
    }
    pagesOfListing = pages;
    state.counters["pages"] = pages;
}

// The layout is made once, outside the loop, so only the writing is timed. Each iteration
// overwrites the same file.
void ListingDraw(benchmark::State& state) {
    const report::Document d = listing().layout();
    const auto file = scratchPdf();
    for (auto _ : state)
        writePdf(d, file);
    std::filesystem::remove(file);
    state.counters["pages"] = d.pageCount();
}

// Lays out and writes in each iteration, so its time covers both halves that the two benchmarks
// above measure apart.
void ListingToPdf(benchmark::State& state) {
    Listing& l = listing();
    const auto file = scratchPdf();
    for (auto _ : state)
        writePdf(l.layout(), file);
    std::filesystem::remove(file);
}

void PageOf60Details(benchmark::State& state) {
    // The bands take 60 * 4 = 240 mm; with the 17 mm header and 8 mm footer that makes 265 of the
    // 297 mm of A4, leaving 32 for the column titles and margins. The counter should therefore
    // read 1.
    Listing page(60, mm(4)); // 60 bands fill one A4 page
    int pages = 0;
    for (auto _ : state)
        pages = page.layout().pageCount();
    state.counters["pages"] = pages;
}

BENCHMARK(ListingLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(ListingDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(ListingToPdf)->Unit(benchmark::kMillisecond);
// Reported in microseconds because the goal lies below one millisecond.
BENCHMARK(PageOf60Details)->Unit(benchmark::kMicrosecond);

void printReportFigures(const bench::Times& times) {
    // Any of the four may be missing in a filtered run, so each figure below first checks the
    // times it needs, and the divisors are tested against zero.
    const auto layout = times.find("ListingLayout"), draw = times.find("ListingDraw"),
               total = times.find("ListingToPdf"), page = times.find("PageOf60Details");
    std::printf("\nreport engine, %d-row listing of eight columns:\n", kRows);
    if (total != times.end() && total->second > 0 && pagesOfListing > 0)
        std::printf("%-34s %8.0f  (%.0f pages in %.2f s)\n", "pages per second to PDF",
                    pagesOfListing / total->second, pagesOfListing, total->second);
    // The shares come from the two separate measurements, not from the combined one: 300 ms of
    // layout and 100 ms of drawing give 75 and 25 percent.
    if (layout != times.end() && draw != times.end() && layout->second + draw->second > 0)
        std::printf("%-34s %7.1f%% layout, %.1f%% drawing\n", "share of the time",
                    100 * layout->second / (layout->second + draw->second),
                    100 * draw->second / (layout->second + draw->second));
    if (page != times.end())
        std::printf("%-34s %8.3f ms  (goal well under 1 ms)\n", "a page of 60 detail bands",
                    page->second * 1e3);
}

// Initialized before main only for the call's effect, which queues the printing until the times
// are known.
const int registeredReportBench = bench::addFigures(printReportFigures);

} // namespace
