// Pango measurement.
#include "platform/report/PangoMeasurer.h"

#include "platform/report/Fonts.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace report {
namespace {

Length fromPango(int units) {
    return points(static_cast<double>(units) / PANGO_SCALE);
}

} // namespace

struct PangoMeasurer::Impl {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = nullptr;
    Font current; // the layout's font
    bool hasFont = false;
    std::unordered_map<std::string, PangoFontDescription*> fonts;
    std::unordered_map<std::string, Length> lineHeights;

    Impl() {
        layout = pango_cairo_create_layout(cr);
        prepareContext(pango_layout_get_context(layout));
        pango_layout_context_changed(layout);
    }
    ~Impl() {
        for (auto& [key, d] : fonts)
            pango_font_description_free(d);
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void use(const Font& font) {
        if (hasFont && sameFace(font, current)) return;
        const std::string key = fontKey(font);
        auto found = fonts.find(key);
        if (found == fonts.end()) found = fonts.emplace(key, newFontDescription(font)).first;
        pango_layout_set_font_description(layout, found->second);
        current = font;
        hasFont = true;
    }
};

PangoMeasurer::PangoMeasurer() : impl_(std::make_unique<Impl>()) {}
PangoMeasurer::~PangoMeasurer() = default;

Length PangoMeasurer::width(std::string_view text, const Font& font) const {
    impl_->use(font);
    pango_layout_set_text(impl_->layout, text.data(), static_cast<int>(text.size()));
    int w = 0, h = 0;
    pango_layout_get_size(impl_->layout, &w, &h);
    return fromPango(w);
}

Length PangoMeasurer::lineHeight(const Font& font) const {
    const std::string key = fontKey(font);
    if (const auto found = impl_->lineHeights.find(key); found != impl_->lineHeights.end())
        return found->second;
    impl_->use(font);
    pango_layout_set_text(impl_->layout, "Ág", -1);
    int w = 0, h = 0;
    pango_layout_get_size(impl_->layout, &w, &h);
    return impl_->lineHeights[key] = fromPango(h);
}

const TextMeasurer& pangoMeasurer() {
    static const PangoMeasurer measurer;
    return measurer;
}

} // namespace report
