// Page numbering and page texts.
#include "platform/report/Document.h"

#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace report {
namespace {

std::string pageText(const Element& e, int value) {
    const std::string n = e.format.empty() ? std::to_string(value) : rtl::FormatFloat(e.format, value);
    return e.prefix + n;
}

} // namespace

std::vector<std::string> Document::texts(int pageIndex) const {
    std::vector<const Element*> order;
    for (const auto& e : pages.at(static_cast<std::size_t>(pageIndex)).elements)
        if (e.kind == ElementKind::text) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(), [](const Element* a, const Element* b) {
        return a->box.y != b->box.y ? a->box.y < b->box.y : a->box.x < b->box.x;
    });
    std::vector<std::string> out;
    for (const Element* e : order)
        out.insert(out.end(), e->lines.begin(), e->lines.end());
    return out;
}

void numberPages(Document& document) {
    auto& pages = document.pages;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= pages.size(); ++i) {
        if (i < pages.size() && (i == 0 || !pages[i].restartsNumbering)) continue;
        for (std::size_t j = runStart; j < i; ++j) {
            pages[j].number = static_cast<int>(j - runStart) + 1;
            pages[j].count = static_cast<int>(i - runStart);
        }
        runStart = i;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Page& page = pages[i];
        page.absolute = static_cast<int>(i) + 1;
        for (auto& e : page.elements) {
            if (e.pageVariable == PageVariable::pageNumber)
                e.lines = {pageText(e, page.number)};
            else if (e.pageVariable == PageVariable::pageCount)
                e.lines = {pageText(e, page.count)};
        }
    }
}

} // namespace report
