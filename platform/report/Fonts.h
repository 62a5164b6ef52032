// The fonts the output uses: design family names mapped onto the installed DejaVu families, and the
// pango settings that make measuring and drawing agree (72 units an inch, no hinted metrics).
#pragma once

#include "platform/report/Style.h"

#include <pango/pangocairo.h>

#include <string>
#include <string_view>

namespace report {

// "DejaVu Sans Mono" for fixed-pitch families (Courier, Consolas, ... Mono), "DejaVu Serif" for serif
// families (Times, Georgia, ... Serif), "DejaVu Sans" for every other.
std::string installedFamily(std::string_view family);

// A new description of the font in points; the caller frees it (pango_font_description_free).
PangoFontDescription* newFontDescription(const Font& font);

// Sets the context to 72 units an inch and unhinted metrics, so one point is one user unit.
void prepareContext(PangoContext* context);

// A key that tells faces apart for caches (family, size, weight, slant; not underline or colour).
std::string fontKey(const Font& font);
// Whether the two fonts have the same face (what fontKey tells apart).
inline bool sameFace(const Font& a, const Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.family == b.family;
}

} // namespace report
