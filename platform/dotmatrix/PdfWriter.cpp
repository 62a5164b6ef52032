// The cairo edge: draws rendered pages into a PDF surface.
#include "platform/dotmatrix/PdfWriter.h"

#include "platform/dotmatrix/PageGrid.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Utf8.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace dotmatrix {
namespace {

constexpr const char* fontFamily = "DejaVu Sans Mono";
constexpr double pointsPerInch = 72.0;
// Share of a row the glyphs fill, so that lines at 8 per inch still stand apart.
constexpr double glyphHeight = 0.9;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw rtl::Error("Não foi possível gravar o PDF " + path + ": " + cairo_status_to_string(status));
}

// Selects the face of a style, scaled so that one character is one cell wide and a line one row
// high (less a gap); returns the baseline's distance from the top of the row.
double selectFont(cairo_t* cr, Style s, double cellWidth, double rowHeight) {
    cairo_select_font_face(cr, fontFamily,
                           (s & style::italic) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           (s & style::bold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 1.0);
    cairo_text_extents_t glyph;
    cairo_text_extents(cr, "M", &glyph);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double sx = glyph.x_advance > 0 ? cellWidth / glyph.x_advance : cellWidth;
    const double height = glyphHeight * rowHeight;
    const double sy = font.ascent + font.descent > 0 ? height / (font.ascent + font.descent) : height;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    cairo_set_font_matrix(cr, &m);
    return (rowHeight - height) / 2 + font.ascent * sy;
}

void drawPage(cairo_t* cr, const PageGrid& grid, double cellWidth, double rowHeight) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int r = 1; r <= grid.rows(); ++r) {
        for (const auto& run : grid.runs(r)) {
            const double x = (run.column - 1) * cellWidth;
            const double top = (r - 1) * rowHeight;
            const double baseline = top + selectFont(cr, run.style, cellWidth, rowHeight);
            cairo_move_to(cr, x, baseline);
            cairo_show_text(cr, rtl::utf8::encode(run.text).c_str());
            if (run.style & style::underline) {
                cairo_set_line_width(cr, rowHeight / 20);
                cairo_move_to(cr, x, baseline + rowHeight / 10);
                cairo_line_to(cr, x + static_cast<double>(run.text.size()) * cellWidth,
                              baseline + rowHeight / 10);
                cairo_stroke(cr);
            }
        }
    }
}

} // namespace

void writePdf(const PrintJob& job, const std::string& path) {
    const auto pages = renderPages(job);
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_pdf_surface_create(path.c_str(), 1, 1));
    check(cairo_surface_status(surface.get()), path);
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    for (const auto& grid : pages) {
        const double cellWidth = pointsPerInch / charactersPerInch(defaultPitchOf(grid.settings()));
        const double rowHeight = pointsPerInch / linesPerInch(grid.settings());
        cairo_pdf_surface_set_size(surface.get(), grid.columns() * cellWidth, grid.rows() * rowHeight);
        drawPage(cr.get(), grid, cellWidth, rowHeight);
        cairo_show_page(cr.get());
    }
    check(cairo_status(cr.get()), path);
    cr.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), path);
}

} // namespace dotmatrix
