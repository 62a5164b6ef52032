// A 50-page word-processor template (40 paragraphs a page, 2,000 placeholders, every fourth one split
// over two runs) filled in memory, as an Office Open XML document and as an OpenDocument text.
// Prints the time of one fill of each (the goal: under 1 s).
#include "bench/Figures.h"

#include "platform/office/FillTemplate.h"
#include "platform/office/ZipPackage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Builds two word-processor templates as zip packages in memory and times filling their
// placeholders. Both templates hold the same text and columns, and are made before the timed loop
// starts. FillTemplate asks officeBenchValue for the value of each column, and the printer reports
// the collected times after the runs.
constexpr int kPages = 50;
constexpr int kParagraphsPerPage = 40;
// Equal to the paragraphs per page, so every page uses COLUNA_0 to COLUNA_39 once.
constexpr int kColumns = 40;

const std::string kOfficeFiller = "Mercadoria embarcada conforme fatura e certificado sanitário: ";

std::string officeBenchZip(const std::vector<std::pair<std::string, std::string>>& items) {
    office::ZipPackage package;
    // Entries keep the order given. The mimetype entry is stored (method 0) and the others are
    // deflated (method 8), as OpenDocument expects its mimetype uncompressed and first.
    for (const auto& [name, data] : items)
        package.entries.push_back({name, data, name == "mimetype" ? 0 : 8});
    return package.write();
}

std::string officeColumn(int paragraph) {
    return "COLUNA_" + std::to_string(paragraph % kColumns);
}

std::string docxTemplate() {
    std::string body;
    for (int i = 0; i < kPages * kParagraphsPerPage; ++i) {
        std::string column = officeColumn(i);
        body += "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" + kOfficeFiller;
        // Paragraph 4 puts "<<COLU" in a bold run and "NA_4>>" in a plain one, so the filler must
        // join runs to see the placeholder. This makes 500 split placeholders of 2,000.
        if (i % 4 == 0)
            body +=
                "&lt;&lt;" + column.substr(0, 4) + "</w:t></w:r><w:r><w:t>" + column.substr(4) + "&gt;&gt;";
        else
            body += "&lt;&lt;" + column + "&gt;&gt;";
        body += "</w:t></w:r></w:p>";
        // Paragraphs 39, 79 and so on end a page.
        if (i % kParagraphsPerPage == kParagraphsPerPage - 1)
            body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    }
    return officeBenchZip(
        {{"[Content_Types].xml", "<Types/>"},
         {"word/document.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
              body + "</w:body></w:document>"}});
}

std::string odtTemplate() {
    std::string body;
    for (int i = 0; i < kPages * kParagraphsPerPage; ++i) {
        std::string column = officeColumn(i);
        body += "<text:p text:style-name=\"P1\">" + kOfficeFiller;
        // Here the split falls between a span and the plain text after it: "<<COLU" inside,
        // "NA_4>>" outside.
        if (i % 4 == 0)
            body += "<text:span text:style-name=\"T1\">&lt;&lt;" + column.substr(0, 4) + "</text:span>" +
                    column.substr(4) + "&gt;&gt;";
        else
            body += "&lt;&lt;" + column + "&gt;&gt;";
        body += "</text:p>";
    }
    return officeBenchZip(
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                         "<office:text>" +
                             body + "</office:text></office:body></office:document-content>"},
         {"styles.xml", "<office:document-styles/>"}});
}

// Gives COLUNA_4 the value "Frigorífico São João & Cia <4>", with accents and characters that XML
// reserves; a name without the prefix gets no value.
std::optional<std::string> officeBenchValue(std::string_view column) {
    if (column.rfind("COLUNA_", 0) != 0) return std::nullopt;
    return "Frigorífico São João & Cia <" + std::string(column.substr(7)) + ">";
}

void fillTemplate(benchmark::State& state, const std::string& bytes) {
    std::size_t size = 0;
    for (auto _ : state) {
        std::string filled = office::FillTemplate(bytes, officeBenchValue);
        size = filled.size();
        benchmark::DoNotOptimize(filled.data());
    }
    // Reports the size of the last filled document, not a sum over the iterations.
    state.counters["bytes"] = static_cast<double>(size);
}

void OfficeFillDocx(benchmark::State& state) {
    fillTemplate(state, docxTemplate());
}
void OfficeFillOdt(benchmark::State& state) {
    fillTemplate(state, odtTemplate());
}

BENCHMARK(OfficeFillDocx)->Unit(benchmark::kMillisecond);
BENCHMARK(OfficeFillOdt)->Unit(benchmark::kMillisecond);

void printOfficeFigures(const bench::Times& times) {
    std::printf("\nWord-processor template, %d pages, %d placeholders, filled in memory (goal under 1 s):\n",
                kPages, kPages * kParagraphsPerPage);
    for (const char* name : {"OfficeFillDocx", "OfficeFillOdt"}) {
        // A benchmark that was filtered out or skipped has no time and gets no line. Times are in
        // seconds, so 0.25 prints as 250.0 ms.
        const auto run = times.find(name);
        if (run != times.end()) std::printf("  %s: %.1f ms\n", name, run->second * 1e3);
    }
}

const int registeredOfficeBench = bench::addFigures(printOfficeFigures);

} // namespace
