// Pagination over block heights: breaks when full, break flags, repeated headers, restarted page
// numbers, the footer on every page and the last, blocks kept together.
#include "ReportFixture.h"

#include "platform/report/Paginator.h"

#include <sstream>

namespace {

using report::Block;
using report::BlockOp;
using report::Length;
using report::mm;

report::Element named(const std::string& name, Length height) {
    report::Element e;
    e.kind = report::ElementKind::text;
    e.name = name;
    e.box = {0, 0, mm(10), height};
    return e;
}

// A header and footer of fixed heights; the footer of the last page is named "F!".
class Furniture : public report::PageFurniture {
public:
    Furniture(double header, double footer) : header_(mm(header)), footer_(mm(footer)) {}
    Block pageHeader(int) override { return make("H", header_); }
    Block pageFooter(int, bool last) override { return make(last ? "F!" : "F", footer_); }
    Length footerReserve() override { return footer_; }

private:
    static Block make(const std::string& name, Length height) {
        Block b;
        b.height = height;
        if (height > 0) b.elements.push_back(named(name, height));
        return b;
    }
    Length header_, footer_;
};

// "A30" places A, 30 mm; suffixes: b break before, a break after, r restart numbering, then "+" push
// as a repeat instead of placing; "-" alone pops.
BlockOp op(const std::string& spec) {
    BlockOp o;
    if (spec == "-") {
        o.kind = BlockOp::Kind::popRepeat;
        return o;
    }
    std::string name;
    std::size_t i = 0;
    while (i < spec.size() && std::isalpha(static_cast<unsigned char>(spec[i])) && std::isupper(spec[i]))
        name += spec[i++];
    std::size_t used = 0;
    const double height = std::stod(spec.substr(i), &used);
    o.block.height = mm(height);
    o.block.elements.push_back(named(name, o.block.height));
    for (char flag : spec.substr(i + used)) {
        if (flag == 'b') o.block.breakBefore = true;
        if (flag == 'a') o.block.breakAfter = true;
        if (flag == 'r') o.block.restartNumbering = true;
        if (flag == '+') o.kind = BlockOp::Kind::pushRepeat;
    }
    return o;
}

// Pages as "[number/count] NAME@y ..." with y in mm, in placing order.
std::string describe(std::vector<report::Page> pages) {
    report::Document d;
    d.pages = std::move(pages);
    report::numberPages(d);
    std::ostringstream out;
    for (const auto& page : d.pages) {
        if (page.absolute > 1) out << " | ";
        out << '[' << page.number << '/' << page.count << ']';
        for (const auto& e : page.elements)
            out << ' ' << e.name << '@' << report::toUnits(e.box.y, report::Units::millimetres);
    }
    return out.str();
}

TEST(PaginatorTest, PlacesBlocksDownThePages) {
    struct Case {
        const char* name;
        double header, footer; // page 100 mm high without margins
        std::vector<std::string> ops;
        std::string pages;
    } cases[] = {
        {"stack_from_body_top", 10, 10, {"A30", "B30"}, "[1/1] H@0 A@10 B@40 F!@90"},
        {"exact_fit_stays", 10, 10, {"A40", "B40"}, "[1/1] H@0 A@10 B@50 F!@90"},
        {"overflow_starts_page",
         10,
         10,
         {"A40", "B40", "C1"},
         "[1/2] H@0 A@10 B@50 F@90 | [2/2] H@0 C@10 F!@90"},
        {"footer_on_every_page_and_the_last",
         0,
         20,
         {"A50", "B50", "C50"},
         "[1/3] A@0 F@80 | [2/3] B@0 F@80 | [3/3] C@0 F!@80"},
        {"no_furniture_uses_whole_page", 0, 0, {"A60", "B40"}, "[1/1] A@0 B@60"},
        {"taller_than_a_page_overflows_on_its_own_page",
         10,
         10,
         {"A10", "B120", "C10"},
         "[1/3] H@0 A@10 F@90 | [2/3] H@0 B@10 F@90 | [3/3] H@0 C@10 F!@90"},
        {"break_before_on_empty_page_is_ignored",
         10,
         10,
         {"A10b", "B10b"},
         "[1/2] H@0 A@10 F@90 | [2/2] H@0 B@10 F!@90"},
        {"break_after_last_block_adds_no_page", 10, 10, {"A10", "B10a"}, "[1/1] H@0 A@10 B@20 F!@90"},
        {"break_after_moves_next", 10, 10, {"A10a", "B10"}, "[1/2] H@0 A@10 F@90 | [2/2] H@0 B@10 F!@90"},
        {"zero_height_break_marker",
         10,
         10,
         {"A10", "Z0b", "B10"},
         "[1/2] H@0 A@10 F@90 | [2/2] H@0 Z@10 B@10 F!@90"},
        {"restart_numbering_per_group",
         10,
         10,
         {"A70", "B70", "C10r", "D10"},
         "[1/2] H@0 A@10 F@90 | [2/2] H@0 B@10 F@90 | [1/1] H@0 C@10 D@20 F!@90"},
        {"repeat_on_continuation_pages",
         10,
         10,
         {"R10", "R10+", "A40", "B40", "-", "C20"},
         "[1/2] H@0 R@10 A@20 F@90 | [2/2] H@0 R@10 B@20 C@60 F!@90"},
        {"popped_repeat_stops",
         10,
         10,
         {"R10", "R10+", "A40", "-", "B40", "C40"},
         "[1/2] H@0 R@10 A@20 F@90 | [2/2] H@0 B@10 C@50 F!@90"},
        {"nested_repeats_in_push_order",
         0,
         0,
         {"C10+", "G10+", "A90", "B20"},
         "[1/2] A@0 | [2/2] C@0 G@10 B@20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Furniture furniture(c.header, c.footer);
        report::Paginator paginator(reporttest::page(100), furniture);
        for (const auto& spec : c.ops)
            paginator.apply(op(spec));
        EXPECT_EQ(describe(paginator.finish()), c.pages);
    }
}

TEST(PaginatorTest, KeepsBlocksTogetherWhenTheyFitOnAPage) {
    struct Case {
        const char* name;
        std::vector<std::string> before, together;
        std::string pages;
    } cases[] = {
        {"fits_where_it_is", {"A40"}, {"K20", "L20"}, "[1/1] A@0 K@40 L@60"},
        {"moves_to_a_new_page", {"A70"}, {"K20", "L20"}, "[1/2] A@0 | [2/2] K@0 L@20"},
        {"too_tall_for_any_page_flows", {"A70"}, {"K60", "L60"}, "[1/3] A@0 | [2/3] K@0 | [3/3] L@0"},
        {"on_an_empty_page_stays", {}, {"K60", "L30"}, "[1/1] K@0 L@60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Furniture furniture(0, 0);
        report::Paginator paginator(reporttest::page(100), furniture);
        for (const auto& spec : c.before)
            paginator.apply(op(spec));
        std::vector<BlockOp> ops;
        for (const auto& spec : c.together)
            ops.push_back(op(spec));
        paginator.applyTogether(std::move(ops));
        EXPECT_EQ(describe(paginator.finish()), c.pages);
    }
}

TEST(PaginatorTest, AsksForFurnitureWithThePageItIsOn) {
    struct Recorder : report::PageFurniture {
        std::vector<std::string> calls;
        Block pageHeader(int page) override {
            calls.push_back("header " + std::to_string(page));
            return {};
        }
        Block pageFooter(int page, bool last) override {
            calls.push_back("footer " + std::to_string(page) + (last ? " last" : ""));
            return {};
        }
        Length footerReserve() override { return 0; }
    } recorder;
    report::Paginator paginator(reporttest::page(100), recorder);
    for (const char* spec : {"A60", "B60", "C60"})
        paginator.apply(op(spec));
    EXPECT_EQ(paginator.finish().size(), 3u);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"header 1", "footer 1", "header 2", "footer 2",
                                                        "header 3", "footer 3 last"}));
}

} // namespace
