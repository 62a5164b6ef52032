// Font mapping and pango settings.
#include "platform/report/Fonts.h"

#include "platform/rtl/Utf8.h"

namespace report {

std::string installedFamily(std::string_view family) {
    const std::string f = rtl::utf8::lower(family);
    auto has = [&](const char* part) { return f.find(part) != std::string::npos; };
    if (has("mono") || has("courier") || has("consol") || has("fixed") || has("lucida console"))
        return "DejaVu Sans Mono";
    if ((has("serif") && !has("sans")) || has("times") || has("georgia") || has("roman") || has("garamond"))
        return "DejaVu Serif";
    // Metric-compatible with Arial and Helvetica: designs laid out for them keep their widths.
    if (has("arial") || has("helvetica")) return "Liberation Sans";
    return "DejaVu Sans";
}

PangoFontDescription* newFontDescription(const Font& font) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, installedFamily(font.family).c_str());
    pango_font_description_set_size(d, static_cast<gint>(font.size * PANGO_SCALE));
    pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

void prepareContext(PangoContext* context) {
    pango_cairo_context_set_resolution(context, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

std::string fontKey(const Font& font) {
    return font.family + '|' + std::to_string(font.size) + (font.bold ? "|b" : "|") +
           (font.italic ? "i" : "");
}

} // namespace report
