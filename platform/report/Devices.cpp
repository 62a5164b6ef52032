// Devices.
#include "platform/report/Devices.h"

#include "platform/os/Environment.h"
#include "platform/os/NewFile.h"
#include "platform/os/UserFiles.h"
#include "platform/report/Output.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Utf8.h"

namespace report {
namespace {

// Sends a report to its device and describes the result in a PrintOutcome. The screen goes through
// one handler shared by the whole program, which must be set before the first screen report. The
// printer device submits a PDF to a queue and falls back to a file in a folder when there is no
// queue or the queue refuses it. File devices write to the report's own file name.
PreviewHandler& previewHandler() {
    static PreviewHandler handler;
    return handler;
}

std::string pagesText(int pages) {
    return std::to_string(pages) + (pages == 1 ? " página" : " páginas");
}

// The title made safe for a file name: letters without accents, digits, '-' and '_'.
std::string fileStem(const std::string& title) {
    // The two strings run in parallel: the position of an accented letter in the first is the
    // position of its plain letter in the second, so they must be changed together. Any other run
    // of characters becomes one '_', and none is put at the start: "Relação / Notas" gives
    // "Relacao_Notas".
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
    // The stem is plain ASCII by now, so cutting at 60 bytes cannot split a character.
    return stem.empty() ? "Relatorio" : stem.substr(0, 60);
}

// The settings' folder, else ORVALIS_PRINT_DIR's; empty when neither names one.
std::string configuredFolder(const PrinterSettings& settings) {
    if (!settings.outputFolder.empty()) return settings.outputFolder.string();
    return os::getEnv("ORVALIS_PRINT_DIR").value_or("");
}

// Writes the PDF as a new file (made exclusively, mode 0600, never through a link) in the configured
// folder or, without one, in the user's private print folder; the file's path.
std::filesystem::path writeToFolder(const Document& document, const PrinterSettings& settings) {
    // In the time pattern nn stands for the minutes, as mm is already the month.
    const std::string name =
        fileStem(document.title) + "-" + rtl::FormatDateTime("yyyymmdd-hhnnss", rtl::Now()) + ".pdf";
    // Rendered outside the try, so that a failure to make the PDF is not reported as a folder that
    // cannot be written. `bytes` only points into this vector, which must live until the file is
    // written.
    const std::vector<std::uint8_t> pdf = renderPdf(document);
    const std::string_view bytes(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    const std::string configured = configuredFolder(settings);
    try {
        if (!configured.empty()) return os::createNewFileInFolder(configured, name, bytes);
        return os::createNewFile(os::userPrintFolder(), name, bytes);
    } catch (const rtl::Error& error) {
        throw rtl::Error("A pasta de impressão \"" + outputFolder(settings).string() +
                         "\" não pôde receber o relatório: " + error.what());
    }
}

// `reason` is the start of a sentence and ends in ": ", which the message completes with what was
// saved and where.
PrintOutcome toFolder(const Document& document, const PrinterSettings& settings, const std::string& reason) {
    PrintOutcome outcome;
    outcome.files = {writeToFolder(document, settings)};
    outcome.pages = document.pageCount();
    outcome.message = reason + "o relatório (" + pagesText(outcome.pages) + ") foi gravado em \"" +
                      outcome.files.front().string() + "\".";
    return outcome;
}

} // namespace

// Chooses the folder by the same rule as writeToFolder, whose error message relies on it to name
// the folder that failed. It only gives the path and does not make the folder.
std::filesystem::path outputFolder(const PrinterSettings& settings) {
    const std::string configured = configuredFolder(settings);
    return configured.empty() ? os::userFolderPath("impressao") : configured;
}

// A missing or refusing printer does not raise: the report is saved to the folder and the message
// says why. Callers must look at the outcome to know where it went. An error from the folder
// itself does come through.
PrintOutcome printDocument(const Document& document, const PrinterSettings& settings, PrintQueue& queues) {
    const std::string queue = queues.find(settings.queue);
    if (queue.empty()) {
        // No queue in the settings means that no printer was found at all; a named one means that
        // this name is unknown.
        const std::string reason = settings.queue.empty()
                                       ? "Nenhuma impressora disponível: "
                                       : "A impressora \"" + settings.queue + "\" não existe: ";
        return toFolder(document, settings, reason);
    }
    std::string error;
    if (!queues.submit(queue, renderPdf(document), document.title, error))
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

// Replaces the handler set before. An empty one removes it, and screen reports raise from then on.
void setPreviewHandler(PreviewHandler handler) {
    previewHandler() = std::move(handler);
}

PrintOutcome print(Report& report, PrintQueue& queues) {
    PrintOutcome outcome;
    switch (report.deviceType) {
    case DeviceType::screen:
        if (!previewHandler())
            throw rtl::Error("No preview window is registered for the report '" + report.name + "'");
        // The handler gets the report itself, not a produced document, so no page count is filled
        // in here.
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
    // Checked before produce, so a report without a file name fails before its pages are made.
    if (report.textFileName.empty())
        throw rtl::Error("The report '" + report.name + "' has no file name for its file device");
    const Document document = produce(report);
    if (report.deviceType == DeviceType::pdfFile) {
        writePdf(document, report.textFileName);
        outcome.files = {report.textFileName};
    } else {
        // The PNG device can write several files, so their names come from the writer; the message
        // names only the configured file.
        outcome.files = writePngPages(document, report.textFileName);
    }
    outcome.pages = document.pageCount();
    outcome.message =
        "Relatório (" + pagesText(outcome.pages) + ") gravado em \"" + report.textFileName.string() + "\".";
    return outcome;
}

} // namespace report
