// Regions in printed bands: rows of a caption and a wrapping field that grow and push the rows below,
// hidden at run time, drawn when they have a pen, and refused where they cannot work.
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"
#include "platform/rtl/Error.h"

#include <functional>

namespace {

using namespace report;
using reporttest::label;

// Three rows 6 mm apart, each a region holding a caption and a wrapping field of 20 mm (10 characters
// of the fixed measurer); each row below the one before it, and "End" below the last.
struct Rows {
    Rows() : parties("parties", {"A", "B", "C"}) {
        r.page = reporttest::page(100);
        r.pipeline = &parties;
        Band& detail = r.addBand(BandKind::detail, mm(20));
        for (int i = 0; i < 3; ++i) {
            const std::string name = "row" + std::to_string(i);
            const std::string field(1, static_cast<char>('A' + i));
            Item& row = detail.add(ItemKind::region, name, 0, mm(6 * i), mm(100), mm(6));
            if (i) row.below = "row" + std::to_string(i - 1);
            Item& caption = detail.add(ItemKind::label, "caption" + field, 0, mm(6 * i + 0.5), mm(10), mm(5));
            caption.text = std::string(1, static_cast<char>('a' + i)) + ":";
            caption.region = name;
            Item& value =
                detail.add(ItemKind::dbText, "field" + field, mm(20), mm(6 * i + 0.5), mm(20), mm(5));
            value.field = field;
            value.wordWrap = value.stretch = true;
            value.region = name;
        }
        Item& end = label(detail, "End");
        end.top = mm(18);
        end.below = "row2";
    }
    MemoryPipeline parties;
    Report r;
};

Length topOf(const Document& d, const std::string& text) {
    const Element* e = reporttest::findText(d.pages.at(0), text);
    return e ? e->box.y : -1;
}

TEST(RegionTest, RowsGrowAndPushTheRowsBelow) {
    struct Case {
        const char* name;
        std::vector<rtl::Variant> row;
        std::function<void(Rows&)> adjust;
        double bTop, cTop, endTop, bandHeight;
    } cases[] = {
        {"one_line_each", {"x", "y", "z"}, {}, 6.5, 12.5, 18, 20},
        // Two lines of 5 mm in the first row (a 6 mm region, 0.5 mm below its field) make it 11 high.
        {"party_of_two_lines", {"x\ry", "y", "z"}, {}, 11.5, 17.5, 23, 25},
        // A long word breaks inside at the field's width: 25 characters are 3 lines.
        {"long_word_breaks_inside", {"x", std::string(25, 'w'), "z"}, {}, 6.5, 22.5, 28, 30},
        {"hidden_row_gives_its_place",
         {"x\ry\rz", "y", "z"},
         [](Rows& rows) { rows.r.band(BandKind::detail)->find("row0")->visible = false; },
         0.5,
         6.5,
         12,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        rows.parties.addRow(c.row);
        if (c.adjust) c.adjust(rows);
        const Document d = reporttest::run(rows.r);
        EXPECT_EQ(topOf(d, "b:"), mm(c.bTop));
        EXPECT_EQ(topOf(d, "c:"), mm(c.cTop));
        EXPECT_EQ(topOf(d, "End"), mm(c.endTop));
        // The next row starts where the band ends.
        rows.parties.addRow(c.row);
        const Document twice = reporttest::run(rows.r);
        const auto& elements = twice.pages.at(0).elements;
        Length secondEnd = -1;
        for (const auto& e : elements)
            if (e.kind == ElementKind::text && e.lines == std::vector<std::string>{"End"})
                secondEnd = e.box.y;
        EXPECT_EQ(secondEnd, mm(c.bandHeight + c.endTop));
    }
}

TEST(RegionTest, DrawsItsBoxOnlyWithAPenOrBrush) {
    Rows rows;
    rows.parties.addRow({"x\ry", "y", "z"});
    Item& row = *rows.r.band(BandKind::detail)->find("row0");
    auto boxes = [&] {
        int n = 0;
        const Document d = reporttest::run(rows.r);
        for (const auto& e : d.pages.at(0).elements)
            if (e.kind == ElementKind::rectangle && e.name == "row0") {
                EXPECT_EQ(e.box, (Rect{0, 0, mm(100), mm(11)}));
                ++n;
            }
        return n;
    };
    EXPECT_EQ(boxes(), 0);
    row.pen.visible = true;
    EXPECT_EQ(boxes(), 1);
}

TEST(RegionTest, RefusesWhatCannotBePlaced) {
    struct Case {
        const char* name;
        std::function<void(Band&)> adjust;
        std::string message;
    } cases[] = {
        {"missing_region", [](Band& b) { b.items()[1]->region = "nowhere"; },
         "Report item 'captionA' is placed in 'nowhere', which is not a region on the band 'detail'"},
        {"not_a_region", [](Band& b) { b.items()[1]->region = "end"; },
         "Report item 'captionA' is placed in 'end', which is not a region on the band 'detail'"},
        {"sub_report_in_a_region",
         [](Band& b) {
             Item& sub = b.add(ItemKind::subReport, "sub", 0, mm(19), mm(50), mm(1));
             sub.subReport = std::make_unique<Report>("child");
             sub.region = "row2";
         },
         "The sub-report 'sub' of the band 'detail' cannot sit in a region; place it below the region"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        rows.parties.addRow({"x", "y", "z"});
        Band& detail = *rows.r.band(BandKind::detail);
        detail.items().back()->name = "end";
        c.adjust(detail);
        try {
            reporttest::run(rows.r);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
