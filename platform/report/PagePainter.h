// Draws placed pages with cairo and pango: the only code that turns elements into ink.
#pragma once

#include "platform/report/Document.h"

#include <cairo.h>

#include <memory>

namespace report {

class PagePainter {
public:
    // Draws on `cr`, whose user space must be points with the origin at the page's top left. The
    // context must outlive the painter.
    explicit PagePainter(cairo_t* cr);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    void paint(const Page& page);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace report
