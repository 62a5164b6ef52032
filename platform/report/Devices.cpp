// Devices.
#include "platform/report/Devices.h"

#include "platform/report/Output.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Utf8.h"

#include <cstdlib>
#include <unistd.h>

namespace report {
namespace {

PreviewHandler& previewHandler() {
    static PreviewHandler handler;
    return handler;
}

std::string pagesText(int pages) {
    return std::to_string(pages) + (pages == 1 ? " página" : " páginas");
}

// The title made safe for a file name: letters without accents, digits, '-' and '_'.
std::string fileStem(const std::string& title) {
    static const std::u32string accented = U"ÁÀÂÃÄáàâãäÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñ";
    static const std::string plain = "AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNn";
    std::string stem;
    for (char32_t c : rtl::utf8::decode(title)) {
        if (const auto at = accented.find(c); at != std::u32string::npos)
            stem += plain[at];
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_')
            stem += static_cast<char>(c);
        else if (!stem.empty() && stem.back() != '_')
            stem += '_';
    }
    while (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    return stem.empty() ? "Relatorio" : stem.substr(0, 60);
}

std::filesystem::path freshFile(const std::filesystem::path& folder, const std::string& title) {
    const std::string base = fileStem(title) + "-" + rtl::FormatDateTime("yyyymmdd-hhnnss", rtl::Now());
    std::filesystem::path file = folder / (base + ".pdf");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (base + "-" + std::to_string(n) + ".pdf");
    return file;
}

PrintOutcome toFolder(const Document& document, const PrinterSettings& settings, const std::string& reason) {
    const std::filesystem::path folder = outputFolder(settings);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw rtl::Error("A pasta de impressão \"" + folder.string() +
                         "\" não pôde ser criada: " + ec.message());
    PrintOutcome outcome;
    outcome.files = {freshFile(folder, document.title)};
    writePdf(document, outcome.files.front());
    outcome.pages = document.pageCount();
    outcome.message = reason + "o relatório (" + pagesText(outcome.pages) + ") foi gravado em \"" +
                      outcome.files.front().string() + "\".";
    return outcome;
}

} // namespace

std::filesystem::path outputFolder(const PrinterSettings& settings) {
    if (!settings.outputFolder.empty()) return settings.outputFolder;
    if (const char* configured = std::getenv("ORVALIS_PRINT_DIR"); configured && *configured)
        return configured;
    return std::filesystem::temp_directory_path() / "orvalis-impressao";
}

PrintOutcome printDocument(const Document& document, const PrinterSettings& settings, PrintQueue& queues) {
    const std::string queue = queues.find(settings.queue);
    if (queue.empty()) {
        const std::string reason = settings.queue.empty()
                                       ? "Nenhuma impressora disponível: "
                                       : "A impressora \"" + settings.queue + "\" não existe: ";
        return toFolder(document, settings, reason);
    }
    static int jobs = 0;
    const std::filesystem::path spool =
        std::filesystem::temp_directory_path() /
        ("orvalis-job-" + std::to_string(getpid()) + "-" + std::to_string(++jobs) + ".pdf");
    writePdf(document, spool);
    std::string error;
    const bool accepted = queues.submit(queue, spool, document.title, error);
    std::error_code ignored;
    std::filesystem::remove(spool, ignored);
    if (!accepted)
        return toFolder(document, settings,
                        "A impressora \"" + queue + "\" recusou o trabalho (" + error + "): ");
    PrintOutcome outcome;
    outcome.destination = PrintOutcome::Destination::queue;
    outcome.queue = queue;
    outcome.pages = document.pageCount();
    outcome.message =
        "Relatório (" + pagesText(outcome.pages) + ") enviado para a impressora \"" + queue + "\".";
    return outcome;
}

void setPreviewHandler(PreviewHandler handler) {
    previewHandler() = std::move(handler);
}

PrintOutcome print(Report& report, PrintQueue& queues) {
    PrintOutcome outcome;
    switch (report.deviceType) {
    case DeviceType::screen:
        if (!previewHandler())
            throw rtl::Error("No preview window is registered for the report '" + report.name + "'");
        previewHandler()(report);
        outcome.destination = PrintOutcome::Destination::screen;
        outcome.message = "Relatório exibido na tela.";
        return outcome;
    case DeviceType::printer:
        return printDocument(produce(report), report.printer, queues);
    case DeviceType::pdfFile:
    case DeviceType::pngFile:
        break;
    }
    if (report.textFileName.empty())
        throw rtl::Error("The report '" + report.name + "' has no file name for its file device");
    const Document document = produce(report);
    if (report.deviceType == DeviceType::pdfFile) {
        writePdf(document, report.textFileName);
        outcome.files = {report.textFileName};
    } else {
        outcome.files = writePngPages(document, report.textFileName);
    }
    outcome.pages = document.pageCount();
    outcome.message =
        "Relatório (" + pagesText(outcome.pages) + ") gravado em \"" + report.textFileName.string() + "\".";
    return outcome;
}

} // namespace report
