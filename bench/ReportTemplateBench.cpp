// A 20-page document printed to PDF from a stored report model (the template text read, then run)
// against the same report built in code; prints the ratio against its goal of 1.3.
#include "bench/Figures.h"

#include "platform/data/MemDataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/Template.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace report;

// Times one report printed two ways over the same invoice lines, once from the model held in code
// and once from its stored text, plus the reading of that text alone. TemplateBenchDocument owns
// the data set, the pipeline, the report and the template text, and is made on first use ahead of
// the timed loops, so its setup is not measured. Both document benchmarks go through the same
// produce and writePdf calls, so what sets them apart is reading the template and running the
// report that comes out of it.
constexpr int kTemplateBenchRows = 1000; // 20 A4 pages of 5 mm detail bands under their headers

// The invoice lines, the report over them built in code, and that report's template as stored.
class TemplateBenchDocument {
public:
    // The order matters: the fields are defined before the data set is created, the pipeline
    // exists before build stores its pointer in the report, and the report is complete before its
    // template is written.
    TemplateBenchDocument() : data_("Q_Itens") {
        data_.FieldDefs().Add("CODIGO", data::ftInteger);
        data_.FieldDefs().Add("DESCRICAO", data::ftString, 60);
        data_.FieldDefs().Add("CAIXAS", data::ftInteger);
        data_.FieldDefs().Add("PESO", data::ftFloat);
        data_.CreateDataSet();
        // Box counts stay within 1 to 40 and weights follow a cycle of 97: row 1 gets 2 boxes and
        // 37.5, row 1000 gets 1 box and 18.75 * 31 = 581.25.
        for (int i = 1; i <= kTemplateBenchRows; ++i)
            data_.AppendRecord(
                {i, "Corte bovino congelado nº " + std::to_string(i), i % 40 + 1, 18.75 * (i % 97 + 1)});
        pipeline_ = std::make_unique<DataSetPipeline>(data_, "rbpl_itens");
        build(code_);
        model_ = writeTemplate(code_);
    }

    Report& code() { return code_; }
    // Each call gives the caller a new report. The callback turns the pipeline name in the text
    // back into the live object, and null for another name; the pipeline stays owned here, so the
    // report must not outlive this object.
    std::unique_ptr<Report> fromModel() {
        return readTemplate(model_, [this](std::string_view name) -> Pipeline* {
            return name == pipeline_->name() ? pipeline_.get() : nullptr;
        });
    }

private:
    void build(Report& r) {
        r.name = "Romaneio";
        r.title = "Romaneio de embarque";
        r.pipeline = pipeline_.get();
        Band& header = r.addBand(BandKind::pageHeader, mm(14));
        Item& title = header.add(ItemKind::label, "titulo", 0, mm(2), mm(190), mm(8));
        title.text = "Romaneio de embarque — Fatura 12";
        title.font.size = 14;
        title.font.bold = true;
        title.alignment = Alignment::center;
        Band& columns = r.addBand(BandKind::columnHeader, mm(6));
        columns.frame.bottom = true;
        Band& detail = r.addBand(BandKind::detail, mm(5));
        // Left and width are in millimetres and serve both the caption and the data item, which
        // keeps headings over their values. The last column ends at 153 + 37 = 190, the right edge
        // of the title.
        const struct {
            const char* field;
            const char* caption;
            double left, width;
            Alignment alignment;
            const char* format;
        } cells[] = {{"CODIGO", "Código", 0, 20, Alignment::right, ""},
                     {"DESCRICAO", "Descrição", 24, 100, Alignment::left, ""},
                     {"CAIXAS", "Caixas", 126, 25, Alignment::right, "#,0"},
                     {"PESO", "Peso líquido", 153, 37, Alignment::right, "#,0.000"}};
        for (const auto& c : cells) {
            Item& caption = columns.add(ItemKind::label, {}, mm(c.left), mm(1), mm(c.width), mm(4));
            caption.text = c.caption;
            caption.font.bold = true;
            caption.alignment = c.alignment;
            Item& text = detail.add(ItemKind::dbText, {}, mm(c.left), mm(0.5), mm(c.width), mm(4));
            text.field = c.field;
            text.alignment = c.alignment;
            text.displayFormat = c.format;
        }
        Band& summary = r.addBand(BandKind::summary, mm(8));
        // Same left, width and format as the PESO column, so the total stands under the weights.
        Item& total = summary.add(ItemKind::calc, "total", mm(153), mm(1), mm(37), mm(5));
        total.field = "PESO";
        total.displayFormat = "#,0.000";
        total.alignment = Alignment::right;
        Band& footer = r.addBand(BandKind::pageFooter, mm(8));
        Item& page = footer.add(ItemKind::systemData, "pagina", 0, mm(2), mm(40), mm(5));
        page.text = "Página ";
        page.variable = SystemVariable::pageNumber;
    }

    // Members are destroyed in reverse order: the report goes before the pipeline it points to,
    // and the pipeline before the data set it was built on.
    data::TMemDataSet data_;
    std::unique_ptr<DataSetPipeline> pipeline_;
    Report code_;
    std::string model_;
};

TemplateBenchDocument& templateBenchDocument() {
    static TemplateBenchDocument shared;
    return shared;
}

std::filesystem::path templateBenchPdf() {
    // The process id keeps two runs at the same time from writing to one file.
    return std::filesystem::temp_directory_path() /
           ("orvalis-bench-template-" + std::to_string(getpid()) + ".pdf");
}

void DocumentInCode(benchmark::State& state) {
    TemplateBenchDocument& d = templateBenchDocument();
    const auto file = templateBenchPdf();
    int pages = 0;
    for (auto _ : state) {
        const Document document = produce(d.code());
        pages = document.pageCount();
        writePdf(document, file);
    }
    // Done after the loop, so the removal is not timed; each iteration writes to the same path.
    std::filesystem::remove(file);
    state.counters["pages"] = pages;
}

void DocumentFromStoredModel(benchmark::State& state) {
    TemplateBenchDocument& d = templateBenchDocument();
    const auto file = templateBenchPdf();
    int pages = 0;
    for (auto _ : state) {
        // Read again in each iteration, so the reading counts in the measured time.
        const std::unique_ptr<Report> r = d.fromModel();
        const Document document = produce(*r);
        pages = document.pageCount();
        writePdf(document, file);
    }
    std::filesystem::remove(file);
    state.counters["pages"] = pages;
}

// Reading the model alone, for information.
void StoredModelRead(benchmark::State& state) {
    // The report read is a temporary, so freeing it is part of the time as well.
    TemplateBenchDocument& d = templateBenchDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(d.fromModel());
}

BENCHMARK(StoredModelRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(DocumentInCode)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentFromStoredModel)->Unit(benchmark::kMillisecond);

void printTemplateFigures(const bench::Times& times) {
    std::printf("\nreport models stored as text, a document of 20 pages to PDF:\n");
    bench::printRatio(times, "stored model / built in code", "DocumentFromStoredModel", "DocumentInCode",
                      1.3);
}

// Initialising this constant is what registers the printing function.
const int registeredTemplateBench = bench::addFigures(printTemplateFigures);

} // namespace
