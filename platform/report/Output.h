// Printed documents written out: PDF files and PNG page images, drawn by the page painter.
#pragma once

#include "platform/report/Document.h"
#include "platform/report/Units.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace report {

class Report;

// Runs the report with the production measurer.
Document produce(Report& report);

// One PDF page per page (a document without pages gives one blank page). Raises rtl::Error naming the
// file when it cannot be written.
void writePdf(const Document& document, const std::filesystem::path& file);
// The same PDF as bytes, for a caller that writes the file itself. Raises rtl::Error when it cannot be made.
std::vector<std::uint8_t> renderPdf(const Document& document);

// A page (0-based) as a PNG image at `dpi` (96: screen size); its pixel size is the page's size at
// that resolution, rounded. Raises rtl::Error when the page does not exist or the file cannot be
// written.
void writePng(const Document& document, int pageIndex, const std::filesystem::path& file,
              double dpi = screenDpi);
std::vector<std::uint8_t> renderPng(const Document& document, int pageIndex, double dpi = screenDpi);

// Every page as PNG: the first at `file`, page n at "<stem>-n<extension>" beside it. The files written.
std::vector<std::filesystem::path> writePngPages(const Document& document, const std::filesystem::path& file,
                                                 double dpi = screenDpi);

// The size in pixels of a page at `dpi`.
int pixelsAt(Length length, double dpi);

} // namespace report
