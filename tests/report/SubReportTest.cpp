// Sub-reports: printed in their band's flow with their own data and bands, items placed below them,
// shown or hidden at run time, continued over pages with their column header, kept together,
// master-detail through linked pipelines.
#include "ReportFixture.h"

#include "platform/report/LinkedPipeline.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/rtl/Error.h"

#include <functional>
#include <memory>

namespace {

using namespace report;
using reporttest::dbText;
using reporttest::label;

// A parent printed once (no pipeline) whose detail band holds "Top" at 0, the sub-report "sub" at 10
// below "Top" (20 mm high at design), and "After" 2 mm below the sub-report. The sub-report lists
// `lines` rows of 10 mm under a 10 mm column header, starting 10 mm in.
struct Parent {
    explicit Parent(int lines, double pageHeight = 100) : lines("lines", {"L"}) {
        for (int i = 1; i <= lines; ++i)
            this->lines.addRow({"L" + std::to_string(i)});
        r.page = reporttest::page(pageHeight);
        Band& detail = r.addBand(BandKind::detail, mm(40));
        label(detail, "Top").name = "top";
        sub = &detail.add(ItemKind::subReport, "sub", mm(10), mm(10), mm(80), mm(20));
        sub->below = "top";
        sub->top = mm(10);
        sub->subReport = std::make_unique<Report>("child");
        Report& child = *sub->subReport;
        child.pipeline = &this->lines;
        label(child.addBand(BandKind::columnHeader, mm(10)), "Col");
        dbText(child.addBand(BandKind::detail, mm(10)), "L");
        Item& after = label(detail, "After");
        after.top = mm(32);
        after.below = "sub";
    }
    MemoryPipeline lines;
    Report r;
    Item* sub = nullptr;
};

Length topOfSubReportTest(const Document& d, int page, const std::string& text) {
    const Element* e = reporttest::findText(d.pages.at(static_cast<std::size_t>(page)), text);
    return e ? e->box.y : -1;
}

TEST(SubReportTest, FlowsInItsBand) {
    Parent parent(2);
    const Document d = reporttest::run(parent.r);
    EXPECT_EQ(reporttest::pagesText(d), "Top Col L1 L2 After");
    // The sub-report starts where it sits in the band (10 mm), its bands stack, and "After" keeps its
    // 2 mm design gap below the sub-report's output.
    EXPECT_EQ(topOfSubReportTest(d, 0, "Col"), mm(10));
    EXPECT_EQ(topOfSubReportTest(d, 0, "L2"), mm(30));
    EXPECT_EQ(topOfSubReportTest(d, 0, "After"), mm(42));
    EXPECT_EQ(reporttest::findText(d.pages[0], "L1")->box.x, mm(10));
}

TEST(SubReportTest, ShownOrHiddenAtRunTime) {
    struct Case {
        const char* name;
        int lines;
        std::function<void(Parent&)> adjust;
        std::string pages;
        double afterTop;
    } cases[] = {
        {"hidden_gives_its_place", 2, [](Parent& p) { p.sub->visible = false; }, "Top After", 12},
        {"hidden_by_band_event", 2,
         [](Parent& p) { p.r.band(BandKind::detail)->beforePrint = [&p](Band&) { p.sub->visible = false; }; },
         "Top After", 12},
        {"empty_prints_its_header", 0, {}, "Top Col After", 22},
        {"empty_prints_nothing_when_told", 0, [](Parent& p) { p.sub->report().printIfEmpty = false; },
         "Top After", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parent parent(c.lines);
        if (c.adjust) c.adjust(parent);
        const Document d = reporttest::run(parent.r);
        EXPECT_EQ(reporttest::pagesText(d), c.pages);
        EXPECT_EQ(topOfSubReportTest(d, 0, "After"), mm(c.afterTop));
    }
}

TEST(SubReportTest, ContinuesOverPagesUnderTheParentsFurniture) {
    Parent parent(12);
    label(parent.r.addBand(BandKind::pageHeader, mm(10)), "Head");
    label(parent.r.addBand(BandKind::pageFooter, mm(10)), "Foot");
    // The child's own page bands never print.
    label(parent.sub->report().addBand(BandKind::pageHeader, mm(10)), "ChildHead");
    const Document d = reporttest::run(parent.r);
    EXPECT_EQ(reporttest::pagesText(d),
              "Head Top Col L1 L2 L3 L4 L5 L6 Foot | Head Col L7 L8 L9 L10 L11 L12 After Foot");
}

TEST(SubReportTest, KeptTogetherMovesWholeToTheNextPage) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept together" : "flowing");
        Parent parent(3);
        // 60 mm of other rows first: the sub-report's 40 mm do not fit in the 30 mm left.
        Band& title = parent.r.addBand(BandKind::title, mm(60));
        label(title, "Title");
        parent.sub->keepTogether = keep;
        const Document d = reporttest::run(parent.r);
        EXPECT_EQ(reporttest::pagesText(d),
                  keep ? "Title Top | Col L1 L2 L3 After" : "Title Top Col L1 L2 | Col L3 After");
    }
}

TEST(SubReportTest, MasterDetailThroughLinkedPipelines) {
    MemoryPipeline orders("orders", {"ID", "NAME"}, {{1, "first"}, {2, "second"}, {3, "third"}});
    MemoryPipeline items("items", {"ORDER_ID", "ITEM", "QTY"},
                         {{1, "a", 2}, {2, "b", 1}, {1, "c", 3}, {3, "d", 5}, {3, "e", 5}});
    LinkedPipeline linked(items, orders, {{"ORDER_ID", "ID"}});
    Report r;
    r.page = reporttest::page(200);
    r.pipeline = &orders;
    Band& detail = r.addBand(BandKind::detail, mm(10));
    dbText(detail, "NAME");
    Item& sub = detail.add(ItemKind::subReport, "sub", 0, mm(5), mm(100), mm(5));
    sub.subReport = std::make_unique<Report>("child");
    Report& child = *sub.subReport;
    child.pipeline = &linked;
    dbText(child.addBand(BandKind::detail, mm(5)), "ITEM");
    Band& summary = child.addBand(BandKind::summary, mm(5));
    Item& sum = summary.add(ItemKind::calc, "sum", 0, 0, mm(20), mm(5));
    sum.field = "QTY";
    sum.displayFormat = "0";
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "first a c 5 second b 1 third d e 10");
}

TEST(SubReportTest, StackedSubReportsFollowEachOther) {
    MemoryPipeline a("a", {"V"}, {{"a1"}, {"a2"}});
    MemoryPipeline b("b", {"V"}, {{"b1"}});
    Report r;
    r.page = reporttest::page(200);
    Band& detail = r.addBand(BandKind::detail, mm(30));
    auto addSub = [&](const char* name, MemoryPipeline& rows, double top) -> Item& {
        Item& sub = detail.add(ItemKind::subReport, name, 0, mm(top), mm(100), mm(5));
        sub.subReport = std::make_unique<Report>(name);
        sub.subReport->pipeline = &rows;
        dbText(sub.subReport->addBand(BandKind::detail, mm(5)), "V");
        return sub;
    };
    addSub("first", a, 0);
    Item& middle = label(detail, "between");
    middle.name = "between";
    middle.top = mm(6);
    middle.below = "first";
    addSub("second", b, 12).below = "between";
    const Document d = reporttest::run(r);
    EXPECT_EQ(reporttest::pagesText(d), "a1 a2 between b1");
    EXPECT_EQ(topOfSubReportTest(d, 0, "between"), mm(11));
    EXPECT_EQ(topOfSubReportTest(d, 0, "b1"), mm(17));

    // Two sub-reports that follow nothing are side by side: refused with a clear message.
    detail.find("second")->below.clear();
    try {
        reporttest::run(r);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Error& e) {
        EXPECT_EQ(std::string(e.what()), "The sub-reports 'first' and 'second' of the band 'detail' are side "
                                         "by side; place one below the other");
    }
}

} // namespace
