// Drawing elements.
#include "platform/report/PagePainter.h"

#include "platform/report/Fonts.h"
#include "platform/report/ImageDecoder.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace report {
namespace {

double pt(Length length) {
    return toPoints(length);
}

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

} // namespace

struct PagePainter::Impl {
    explicit Impl(cairo_t* context) : cr(context) {
        layout = pango_cairo_create_layout(cr);
        prepareContext(pango_layout_get_context(layout));
        pango_layout_context_changed(layout);
    }
    ~Impl() {
        for (auto& [key, d] : fonts)
            pango_font_description_free(d);
        if (underline) pango_attr_list_unref(underline);
        g_object_unref(layout);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void useFont(const Font& font) {
        if (!hasFont || !sameFace(font, currentFont)) {
            const std::string key = fontKey(font);
            auto found = fonts.find(key);
            if (found == fonts.end()) found = fonts.emplace(key, newFontDescription(font)).first;
            pango_layout_set_font_description(layout, found->second);
            currentFont = font;
            hasFont = true;
        }
        if (font.underline != underlined) {
            if (font.underline && !underline) {
                underline = pango_attr_list_new();
                pango_attr_list_insert(underline, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            }
            pango_layout_set_attributes(layout, font.underline ? underline : nullptr);
            underlined = font.underline;
        }
    }

    void strokeAndFill(const Element& e) {
        if (!e.brush.clear) {
            setColor(cr, e.brush.color);
            cairo_fill_preserve(cr);
        }
        if (e.pen.visible && e.pen.width > 0) {
            setColor(cr, e.pen.color);
            cairo_set_line_width(cr, pt(e.pen.width));
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }

    void text(const Element& e) {
        useFont(e.font);
        setColor(cr, e.font.color);
        const double x = pt(e.box.x), w = pt(e.box.w);
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            const std::string& line = e.lines[i];
            if (line.empty()) continue;
            pango_layout_set_text(layout, line.data(), static_cast<int>(line.size()));
            int pw = 0, ph = 0;
            pango_layout_get_size(layout, &pw, &ph);
            const double lineWidth = static_cast<double>(pw) / PANGO_SCALE;
            double left = x;
            if (e.alignment == Alignment::right)
                left = x + w - lineWidth;
            else if (e.alignment == Alignment::center)
                left = x + (w - lineWidth) / 2;
            const double y = pt(e.box.y + static_cast<Length>(i) * e.lineHeight);
            // Text wider than its box is cut at the box's sides, as the printable shows it.
            const bool clip = lineWidth > w + 0.01;
            if (clip) {
                cairo_save(cr);
                cairo_rectangle(cr, x, y - 1000, w, 2000 + static_cast<double>(ph) / PANGO_SCALE);
                cairo_clip(cr);
            }
            cairo_move_to(cr, left, y);
            pango_cairo_show_layout(cr, layout);
            if (clip) cairo_restore(cr);
        }
    }

    void roundRect(const Rect& r) {
        const double x = pt(r.x), y = pt(r.y), w = pt(r.w), h = pt(r.h);
        const double radius = std::min(w, h) / 4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
        cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
        cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
        cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }

    void ellipse(const Rect& r) {
        const double w = pt(r.w), h = pt(r.h);
        if (w <= 0 || h <= 0) return;
        cairo_save(cr);
        cairo_translate(cr, pt(r.x) + w / 2, pt(r.y) + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    }

    cairo_surface_t* surfaceOf(const PictureRef& picture) {
        auto found = pictures.find(picture.get());
        if (found == pictures.end()) {
            keep.push_back(picture); // the key stays valid while the painter lives
            found = pictures.emplace(picture.get(), decodePicture(*picture)).first;
        }
        return found->second.get();
    }

    void image(const Element& e) {
        cairo_surface_t* surface = surfaceOf(e.picture);
        if (!surface) return;
        const double pw = cairo_image_surface_get_width(surface),
                     ph = cairo_image_surface_get_height(surface);
        const double x = pt(e.box.x), y = pt(e.box.y), w = pt(e.box.w), h = pt(e.box.h);
        double sx = 72.0 / screenDpi, sy = sx;
        if (e.fit == ImageFit::stretch) {
            sx = w / pw;
            sy = h / ph;
        } else if (e.fit == ImageFit::keepAspect) {
            sx = sy = std::min(w / pw, h / ph);
        }
        const double dx = e.center ? (w - pw * sx) / 2 : 0, dy = e.center ? (h - ph * sy) / 2 : 0;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_rectangle(cr, x + dx, y + dy, pw * sx, ph * sy);
        cairo_clip(cr);
        cairo_translate(cr, x + dx, y + dy);
        cairo_scale(cr, sx, sy);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // Edge pixels reach the picture's edges instead of fading into what lies outside it.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void checkBox(const Element& e) {
        const double side = std::min(pt(e.box.w), pt(e.box.h));
        if (side <= 0) return;
        const double x = pt(e.box.x), y = pt(e.box.y);
        setColor(cr, e.pen.color);
        cairo_set_line_width(cr, std::max(0.5, pt(e.pen.width)));
        cairo_rectangle(cr, x, y, side, side);
        cairo_stroke(cr);
        if (!e.checked) return;
        const double m = side * 0.2;
        cairo_move_to(cr, x + m, y + m);
        cairo_line_to(cr, x + side - m, y + side - m);
        cairo_move_to(cr, x + side - m, y + m);
        cairo_line_to(cr, x + m, y + side - m);
        cairo_stroke(cr);
    }

    void paint(const Element& e) {
        switch (e.kind) {
        case ElementKind::text:
            text(e);
            break;
        case ElementKind::line:
            if (!e.pen.visible) break;
            cairo_move_to(cr, pt(e.box.x), pt(e.box.y));
            cairo_line_to(cr, pt(e.box.right()), pt(e.box.bottom()));
            strokeAndFill(e);
            break;
        case ElementKind::rectangle:
            cairo_rectangle(cr, pt(e.box.x), pt(e.box.y), pt(e.box.w), pt(e.box.h));
            strokeAndFill(e);
            break;
        case ElementKind::roundRect:
            roundRect(e.box);
            strokeAndFill(e);
            break;
        case ElementKind::ellipse:
            ellipse(e.box);
            strokeAndFill(e);
            break;
        case ElementKind::image:
            if (e.picture) image(e);
            break;
        case ElementKind::checkBox:
            checkBox(e);
            break;
        }
    }

    cairo_t* cr;
    PangoLayout* layout = nullptr;
    std::unordered_map<std::string, PangoFontDescription*> fonts;
    Font currentFont;
    bool hasFont = false;
    PangoAttrList* underline = nullptr;
    bool underlined = false;
    std::unordered_map<const Picture*, SurfacePtr> pictures;
    std::vector<PictureRef> keep;
};

PagePainter::PagePainter(cairo_t* cr) : impl_(std::make_unique<Impl>(cr)) {}
PagePainter::~PagePainter() = default;

void PagePainter::paint(const Page& page) {
    for (const Element& e : page.elements)
        impl_->paint(e);
}

} // namespace report
