// Pictures made into cairo surfaces for drawing: PNG (by cairo), uncompressed BMP (1, 4, 8, 24 and
// 32 bits), and JPEG carried as the surface's JPEG data, which the PDF embeds as it is (raster output
// shows a grey box in its place). Unreadable bytes give no surface.
#pragma once

#include "platform/report/Picture.h"

#include <cairo.h>

#include <memory>

namespace report {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

SurfacePtr decodePicture(const Picture& picture);

} // namespace report
