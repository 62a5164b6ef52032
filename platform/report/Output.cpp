// PDF and PNG output.
#include "platform/report/Output.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PangoMeasurer.h"
#include "platform/report/ReportRunner.h"
#include "platform/rtl/Error.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <fstream>

namespace report {
namespace {

const Page& pageAt(const Document& document, int index) {
    if (index < 0 || index >= document.pageCount())
        throw rtl::Error("The report has no page " + std::to_string(index + 1));
    return document.pages[static_cast<std::size_t>(index)];
}

struct RasterPage {
    cairo_surface_t* surface = nullptr;
    RasterPage(const Document& document, int index, double dpi) {
        const Page& page = pageAt(document, index);
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelsAt(document.setup.width(), dpi),
                                             pixelsAt(document.setup.height(), dpi));
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            throw rtl::Error("The page image cannot be made at " + std::to_string(dpi) + " dpi");
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, dpi / 72.0, dpi / 72.0);
        {
            PagePainter painter(cr);
            painter.paint(page);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    ~RasterPage() { cairo_surface_destroy(surface); }
    RasterPage(const RasterPage&) = delete;
    RasterPage& operator=(const RasterPage&) = delete;
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

int pixelsAt(Length length, double dpi) {
    return static_cast<int>(std::lround(static_cast<double>(length) / micrometresPerInch * dpi));
}

Document produce(Report& report) {
    return ReportRunner(report, pangoMeasurer()).run();
}

// Draws every page on `surface` (a PDF surface) and finishes it; the surface's status afterwards.
static cairo_status_t paintPdf(const Document& document, cairo_surface_t* surface) {
    if (!document.title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Orvalis");
    cairo_t* cr = cairo_create(surface);
    {
        PagePainter painter(cr);
        for (const Page& page : document.pages) {
            painter.paint(page);
            cairo_show_page(cr);
        }
        if (document.pages.empty()) cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status;
}

void writePdf(const Document& document, const std::filesystem::path& file) {
    const double w = toPoints(document.setup.width()), h = toPoints(document.setup.height());
    const cairo_status_t status = paintPdf(document, cairo_pdf_surface_create(file.c_str(), w, h));
    if (status != CAIRO_STATUS_SUCCESS)
        throw rtl::Error("The PDF file \"" + file.string() +
                         "\" cannot be written: " + cairo_status_to_string(status));
}

std::vector<std::uint8_t> renderPdf(const Document& document) {
    const double w = toPoints(document.setup.width()), h = toPoints(document.setup.height());
    std::vector<std::uint8_t> bytes;
    const cairo_status_t status =
        paintPdf(document, cairo_pdf_surface_create_for_stream(appendBytes, &bytes, w, h));
    if (status != CAIRO_STATUS_SUCCESS)
        throw rtl::Error(std::string("The PDF cannot be made: ") + cairo_status_to_string(status));
    return bytes;
}

std::vector<std::uint8_t> renderPng(const Document& document, int pageIndex, double dpi) {
    RasterPage page(document, pageIndex, dpi);
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(page.surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw rtl::Error("The page image cannot be encoded");
    return bytes;
}

void writePng(const Document& document, int pageIndex, const std::filesystem::path& file, double dpi) {
    const std::vector<std::uint8_t> bytes = renderPng(document, pageIndex, dpi);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw rtl::Error("The image file \"" + file.string() + "\" cannot be written");
}

std::vector<std::filesystem::path> writePngPages(const Document& document, const std::filesystem::path& file,
                                                 double dpi) {
    std::vector<std::filesystem::path> written;
    for (int i = 0; i < document.pageCount(); ++i) {
        std::filesystem::path target = file;
        if (i > 0)
            target.replace_filename(file.stem().string() + "-" + std::to_string(i + 1) +
                                    file.extension().string());
        writePng(document, i, target, dpi);
        written.push_back(std::move(target));
    }
    return written;
}

} // namespace report
