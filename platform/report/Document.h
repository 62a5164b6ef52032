// A printed report: its pages, each a list of placed elements (texts already broken into lines,
// shapes, images, check boxes) in page coordinates. What the devices draw and tests read.
#pragma once

#include "platform/report/Item.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Picture.h"
#include "platform/report/Style.h"

#include <string>
#include <vector>

namespace report {

struct Rect {
    Length x = 0, y = 0, w = 0, h = 0;
    Length right() const { return x + w; }
    Length bottom() const { return y + h; }
    bool operator==(const Rect&) const = default;
};

// A line goes from the box's top left to its bottom right (one of w, h is 0).
enum class ElementKind { text, line, rectangle, roundRect, ellipse, image, checkBox };

// Filled in once the pages are numbered.
enum class PageVariable { none, pageNumber, pageCount };

struct Element {
    ElementKind kind = ElementKind::text;
    Rect box;
    std::string name; // the item's, for tests and tools

    // Text: one entry per line, drawn from the box's top `lineHeight` apart, aligned in the box.
    std::vector<std::string> lines;
    Font font;
    Alignment alignment = Alignment::left;
    Length lineHeight = 0;
    PageVariable pageVariable = PageVariable::none;
    std::string prefix; // of a page variable
    std::string format; // FormatFloat pattern of a page variable

    Pen pen;
    Brush brush;

    PictureRef picture;
    ImageFit fit = ImageFit::stretch;
    bool center = false;

    bool checked = false;
};

struct Page {
    int absolute = 1; // 1, 2, ... through the document
    int number = 1;   // as printed: restarts where a group restarts page numbering
    int count = 1;    // pages in this page's numbering run
    bool restartsNumbering = false;
    std::vector<Element> elements;
};

struct Document {
    std::string title;
    PageSetup setup;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The text lines of a page from top to bottom, left to right, one entry per line of an element.
    std::vector<std::string> texts(int pageIndex) const;
};

// Numbers the pages (runs start at the first page and at every page that restarts numbering) and
// fills in the texts of their page variables.
void numberPages(Document& document);

} // namespace report
