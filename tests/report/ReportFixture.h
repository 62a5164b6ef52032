// Shared scaffolding of the report tests: a fixed-width measurer, small pages, and reading a document
// back as text.
#pragma once

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reporttest {

using report::mm;

// Every character 2 mm wide, lines 5 mm apart.
inline const report::FixedMeasurer& measurer() {
    static const report::FixedMeasurer fixed(mm(2), mm(5));
    return fixed;
}

// A custom page `height` mm high and 100 mm wide without margins, so band positions read directly.
inline report::PageSetup page(double height) {
    report::PageSetup setup;
    setup.paper = report::PaperSize::custom;
    setup.customWidth = mm(100);
    setup.customHeight = mm(height);
    setup.margins = {0, 0, 0, 0};
    return setup;
}

inline report::Document run(report::Report& r) {
    return report::ReportRunner(r, measurer()).run();
}

// Each page's text lines joined by blanks, pages by " | ".
inline std::string pagesText(const report::Document& d) {
    std::string out;
    for (int p = 0; p < d.pageCount(); ++p) {
        if (p) out += " | ";
        std::string page;
        for (const auto& line : d.texts(p))
            page += (page.empty() ? "" : " ") + line;
        out += page;
    }
    return out;
}

// A label at the band's top left.
inline report::Item& label(report::Band& band, const std::string& text, double left = 0, double width = 40) {
    report::Item& item = band.add(report::ItemKind::label, {}, mm(left), 0, mm(width), mm(5));
    item.text = text;
    return item;
}

// A data text of the field at the band's top left.
inline report::Item& dbText(report::Band& band, const std::string& field, double left = 0,
                            double width = 40) {
    report::Item& item = band.add(report::ItemKind::dbText, {}, mm(left), 0, mm(width), mm(5));
    item.field = field;
    return item;
}

// The first text element whose only line is `text`, on the page; null when none.
inline const report::Element* findText(const report::Page& page, const std::string& text) {
    for (const auto& e : page.elements)
        if (e.kind == report::ElementKind::text && e.lines.size() == 1 && e.lines[0] == text) return &e;
    return nullptr;
}

} // namespace reporttest
