// The output devices a report prints on: the screen (a preview window), the printer (a print queue,
// or a PDF in the output folder when there is none), a PDF file and PNG files. Every print says where
// its pages went; nothing is dropped silently.
#pragma once

#include "platform/report/Document.h"
#include "platform/report/PrintQueue.h"
#include "platform/report/Report.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace report {

struct PrintOutcome {
    enum class Destination { screen, queue, file };
    Destination destination = Destination::file;
    std::string queue;
    std::vector<std::filesystem::path> files;
    int pages = 0;
    std::string message; // for the user: where the report went
};

// The document to the printer: the queue when there is one (and it accepts the job; the PDF's bytes
// go to it, no spool file is written), else a PDF in the output folder, made there as a new file
// (exclusively, mode 0600, never through a link). Raises rtl::Error when even the folder cannot take
// it: it cannot be made or opened, or, the user's private print folder, it fails that folder's checks.
PrintOutcome printDocument(const Document& document, const PrinterSettings& settings,
                           PrintQueue& queues = systemPrintQueue());

// The folder printing falls back to (see PrinterSettings).
std::filesystem::path outputFolder(const PrinterSettings& settings);

// Shows a report on the screen device (the preview window registers it).
using PreviewHandler = std::function<void(Report&)>;
void setPreviewHandler(PreviewHandler handler);

// Prints the report on its device. Screen: the preview handler (rtl::Error when none is registered).
// Printer: printDocument. PDFFile, PNGFile: the file named by textFileName, without a dialog
// (rtl::Error when the name is empty).
PrintOutcome print(Report& report, PrintQueue& queues = systemPrintQueue());

} // namespace report
