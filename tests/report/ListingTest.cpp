// A listing run end to end on the fixed measurer: page header and footer on every page, the column
// header repeated, title and summary, page numbers and page count, print-when-empty, break flags.
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"

#include <functional>
#include <memory>

namespace {

using namespace report;
using reporttest::dbText;
using reporttest::label;

// Page 100 mm: header 10 ("Listagem"), column header 10 ("Nome"), detail 10 (NOME), footer 10
// ("Pág n de m"); 7 rows fit under the column header.
struct Listing {
    explicit Listing(int count) : rows("rows", {"NOME"}) {
        for (int i = 1; i <= count; ++i)
            rows.addRow({rtl::Variant("A" + std::to_string(i))});
        r.page = reporttest::page(100);
        r.pipeline = &rows;
        label(r.addBand(BandKind::pageHeader, mm(10)), "Listagem");
        label(r.addBand(BandKind::columnHeader, mm(10)), "Nome");
        dbText(r.addBand(BandKind::detail, mm(10)), "NOME");
        Band& footer = r.addBand(BandKind::pageFooter, mm(10));
        Item& number = footer.add(ItemKind::systemData, "number", 0, 0, mm(20), mm(5));
        number.variable = SystemVariable::pageNumber;
        number.text = "Pág ";
        Item& pages = footer.add(ItemKind::systemData, "count", mm(30), 0, mm(20), mm(5));
        pages.variable = SystemVariable::pageCount;
        pages.text = "de ";
    }
    MemoryPipeline rows;
    Report r;
};

TEST(ListingTest, PaginatesWithFurniture) {
    struct Case {
        const char* name;
        int rows;
        std::function<void(Listing&)> adjust;
        std::string pages;
    } cases[] = {
        {"one_page", 3, {}, "Listagem Nome A1 A2 A3 Pág 1 de 1"},
        {"column_header_on_every_page",
         10,
         {},
         "Listagem Nome A1 A2 A3 A4 A5 A6 A7 Pág 1 de 2 | Listagem Nome A8 A9 A10 Pág 2 de 2"},
        {"exactly_full_page_has_no_second", 7, {}, "Listagem Nome A1 A2 A3 A4 A5 A6 A7 Pág 1 de 1"},
        {"title_first_summary_last", 7,
         [](Listing& l) {
             label(l.r.addBand(BandKind::title, mm(10)), "Título");
             label(l.r.addBand(BandKind::summary, mm(10)), "Fim");
         },
         "Listagem Título Nome A1 A2 A3 A4 A5 A6 Pág 1 de 2 | Listagem Nome A7 Fim Pág 2 de 2"},
        {"summary_too_tall_moves_on", 7,
         [](Listing& l) { label(l.r.addBand(BandKind::summary, mm(10)), "Fim"); },
         "Listagem Nome A1 A2 A3 A4 A5 A6 A7 Pág 1 de 2 | Listagem Nome Fim Pág 2 de 2"},
        {"header_not_on_first_page", 9,
         [](Listing& l) { l.r.band(BandKind::pageHeader)->printOnFirstPage = false; },
         "Nome A1 A2 A3 A4 A5 A6 A7 A8 Pág 1 de 2 | Listagem Nome A9 Pág 2 de 2"},
        {"footer_not_on_last_page", 10,
         [](Listing& l) { l.r.band(BandKind::pageFooter)->printOnLastPage = false; },
         "Listagem Nome A1 A2 A3 A4 A5 A6 A7 Pág 1 de 2 | Listagem Nome A8 A9 A10"},
        {"empty_prints_its_frame", 0,
         [](Listing& l) {
             label(l.r.addBand(BandKind::title, mm(10)), "Título");
             label(l.r.addBand(BandKind::summary, mm(10)), "Fim");
         },
         "Listagem Título Nome Fim Pág 1 de 1"},
        {"empty_not_printed_has_no_pages", 0, [](Listing& l) { l.r.printIfEmpty = false; }, ""},
        {"page_break_after_each_row", 3,
         [](Listing& l) { l.r.band(BandKind::detail)->pageBreakAfter = true; },
         "Listagem Nome A1 Pág 1 de 3 | Listagem Nome A2 Pág 2 de 3 | Listagem Nome A3 Pág 3 de 3"},
        {"band_hidden_by_its_event", 3,
         [](Listing& l) {
             l.r.band(BandKind::detail)->beforePrint = [&l](Band& b) {
                 b.visible = l.rows.text("NOME") != "A2";
             };
         },
         "Listagem Nome A1 A3 Pág 1 de 1"},
        {"no_pipeline_prints_detail_once", 5,
         [](Listing& l) {
             l.r.pipeline = nullptr;
             l.r.band(BandKind::detail)->items().front()->kind = ItemKind::label;
             l.r.band(BandKind::detail)->items().front()->text = "once";
         },
         "Listagem Nome once Pág 1 de 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing listing(c.rows);
        if (c.adjust) c.adjust(listing);
        const Document d = reporttest::run(listing.r);
        EXPECT_EQ(reporttest::pagesText(d), c.pages);
    }
}

TEST(ListingTest, BandsStackDownTheBody) {
    Listing listing(9);
    const Document d = reporttest::run(listing.r);
    ASSERT_EQ(d.pageCount(), 2);
    const Page& second = d.pages[1];
    EXPECT_EQ(reporttest::findText(second, "Listagem")->box.y, mm(0));
    EXPECT_EQ(reporttest::findText(second, "Nome")->box.y, mm(10));
    EXPECT_EQ(reporttest::findText(second, "A8")->box.y, mm(20));
    EXPECT_EQ(reporttest::findText(second, "A9")->box.y, mm(30));
    EXPECT_EQ(reporttest::findText(second, "Pág 2")->box.y, mm(90));
}

TEST(ListingTest, EventsRunPerPrintingAndSeeThePage) {
    Listing listing(10);
    std::vector<int> headerPages;
    int reportRuns = 0;
    listing.r.beforePrint = [&](Report&) { ++reportRuns; };
    listing.r.band(BandKind::pageHeader)->beforePrint = [&](Band&) {
        headerPages.push_back(listing.r.pageNo);
    };
    // Moves the detail text 30 mm right on the rows of the second page only.
    listing.r.band(BandKind::detail)->beforePrint = [&](Band& b) {
        b.items().front()->left = listing.r.pageNo == 2 ? mm(30) : 0;
    };
    const Document d = reporttest::run(listing.r);
    EXPECT_EQ(reportRuns, 1);
    EXPECT_EQ(headerPages, (std::vector<int>{1, 2}));
    EXPECT_EQ(reporttest::findText(d.pages[0], "A7")->box.x, 0);
    EXPECT_EQ(reporttest::findText(d.pages[1], "A9")->box.x, mm(30));
    EXPECT_EQ(listing.r.pageNo, 0);
}

TEST(ListingTest, MarginsOffsetEverything) {
    Listing listing(1);
    listing.r.page.margins = {mm(15), mm(20), mm(5), mm(10)};
    const Document d = reporttest::run(listing.r);
    const Page& page = d.pages[0];
    EXPECT_EQ(reporttest::findText(page, "Listagem")->box.x, mm(15));
    EXPECT_EQ(reporttest::findText(page, "Listagem")->box.y, mm(20));
    EXPECT_EQ(reporttest::findText(page, "A1")->box.y, mm(40));
    EXPECT_EQ(reporttest::findText(page, "Pág 1")->box.y, mm(80)); // 100 - 10 bottom - 10 footer
}

} // namespace
