// Groups: headers and footers at each break, footers showing their group's last row and totals, a new
// page per group, page numbers restarted per group, headers reprinted on continuation pages, groups of
// a report without data printed once.
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"

#include <functional>

namespace {

using namespace report;
using reporttest::dbText;
using reporttest::label;

Item& total(Band& band, const std::string& field, CalcKind kind, double left) {
    Item& item = band.add(ItemKind::calc, {}, mm(left), 0, mm(30), mm(5));
    item.field = field;
    item.calc = kind;
    item.displayFormat = kind == CalcKind::count ? "0" : "0.00";
    return item;
}

// Rows of three groups; page 100 mm with a 10 mm footer "Pág n de m"; header, detail and footer 10 mm.
// The footer prints the group's last NOME and the sum of VALOR; the summary the sum of everything.
struct Grouped {
    Grouped() : rows("rows", {"NOME", "GRUPO", "VALOR"}) {
        rows.addRow({"A1", "G1", 10});
        rows.addRow({"A2", "G1", 20});
        rows.addRow({"A3", "G2", 5});
        rows.addRow({"A4", "G3", 1});
        rows.addRow({"A5", "G3", 2});
        rows.addRow({"A6", "G3", 3});
        r.page = reporttest::page(100);
        r.pipeline = &rows;
        Group& g = r.addGroup("GRUPO", "byGroup");
        g.header.height = mm(10);
        dbText(g.header, "GRUPO");
        g.footer.height = mm(10);
        dbText(g.footer, "NOME");
        total(g.footer, "VALOR", CalcKind::sum, 40);
        dbText(r.addBand(BandKind::detail, mm(10)), "NOME");
        Band& summary = r.addBand(BandKind::summary, mm(10));
        label(summary, "Total");
        total(summary, "VALOR", CalcKind::sum, 40);
        Band& footer = r.addBand(BandKind::pageFooter, mm(10));
        Item& number = footer.add(ItemKind::systemData, {}, 0, 0, mm(20), mm(5));
        number.variable = SystemVariable::pageNumber;
        number.text = "Pág ";
        Item& count = footer.add(ItemKind::systemData, {}, mm(30), 0, mm(20), mm(5));
        count.variable = SystemVariable::pageCount;
        count.text = "de ";
    }
    Group& group() { return *r.groups().front(); }
    MemoryPipeline rows;
    Report r;
};

TEST(GroupTest, BreaksOnTheField) {
    struct Case {
        const char* name;
        std::function<void(Grouped&)> adjust;
        std::string pages;
    } cases[] = {
        {"header_and_footer_per_group",
         {},
         "G1 A1 A2 A2 30,00 G2 A3 A3 5,00 G3 A4 Pág 1 de 2 | A5 A6 A6 6,00 Total 41,00 Pág 2 de 2"},
        {"header_reprinted_on_next_page", [](Grouped& g) { g.group().reprintHeader = true; },
         "G1 A1 A2 A2 30,00 G2 A3 A3 5,00 G3 A4 Pág 1 de 2 | G3 A5 A6 A6 6,00 Total 41,00 Pág 2 de 2"},
        {"new_page_per_group", [](Grouped& g) { g.group().newPage = true; },
         "G1 A1 A2 A2 30,00 Pág 1 de 3 | G2 A3 A3 5,00 Pág 2 de 3 | G3 A4 A5 A6 A6 6,00 Total 41,00 Pág 3 de "
         "3"},
        {"page_numbers_restart_per_group", [](Grouped& g) { g.group().resetPageNumber = true; },
         "G1 A1 A2 A2 30,00 Pág 1 de 1 | G2 A3 A3 5,00 Pág 1 de 1 | G3 A4 A5 A6 A6 6,00 Total 41,00 Pág 1 de "
         "1"},
        {"count_and_average",
         [](Grouped& g) {
             g.group().footer.items()[1]->calc = CalcKind::count;
             g.group().footer.items()[1]->displayFormat = "0";
             g.r.band(BandKind::summary)->items()[1]->calc = CalcKind::average;
         },
         "G1 A1 A2 A2 2 G2 A3 A3 1 G3 A4 Pág 1 de 2 | A5 A6 A6 3 Total 6,83 Pág 2 de 2"},
        {"hidden_header_still_breaks_the_page",
         [](Grouped& g) {
             g.group().newPage = true;
             g.group().header.visible = false;
         },
         "A1 A2 A2 30,00 Pág 1 de 3 | A3 A3 5,00 Pág 2 de 3 | A4 A5 A6 A6 6,00 Total 41,00 Pág 3 de 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grouped grouped;
        if (c.adjust) c.adjust(grouped);
        EXPECT_EQ(reporttest::pagesText(reporttest::run(grouped.r)), c.pages);
    }
}

TEST(GroupTest, NestedGroupsCloseInnerFirst) {
    Grouped grouped;
    Report nested;
    nested.page = reporttest::page(200);
    nested.pipeline = &grouped.rows;
    // The outer group has no break field: one header before every row, one footer after them.
    Group& all = nested.addGroup("", "all");
    all.header.height = all.footer.height = mm(10);
    label(all.header, "Início");
    label(all.footer, "Fim");
    Group& byGroup = nested.addGroup("GRUPO", "byGroup");
    byGroup.header.height = byGroup.footer.height = mm(10);
    dbText(byGroup.header, "GRUPO");
    total(byGroup.footer, "VALOR", CalcKind::sum, 0);
    dbText(nested.addBand(BandKind::detail, mm(10)), "NOME");
    EXPECT_EQ(reporttest::pagesText(reporttest::run(nested)),
              "Início G1 A1 A2 30,00 G2 A3 5,00 G3 A4 A5 A6 6,00 Fim");
}

TEST(GroupTest, BreakValuesOfOtherKindsDoNotFail) {
    MemoryPipeline rows("rows", {"K"}, {{1}, {"x"}, {rtl::Null()}, {rtl::Null()}, {2.0}});
    Report r;
    r.page = reporttest::page(200);
    r.pipeline = &rows;
    Group& g = r.addGroup("K");
    g.header.height = mm(10);
    label(g.header, "H");
    r.addBand(BandKind::detail, mm(5));
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "H H H H");
}

TEST(GroupTest, WithoutPipelineEachGroupPrintsOnceAroundTheDetail) {
    Report r;
    r.page = reporttest::page(200);
    for (const char* name : {"1", "2"}) {
        Group& g = r.addGroup("", name);
        g.header.height = g.footer.height = mm(5);
        label(g.header, std::string("H") + name);
        label(g.footer, std::string("F") + name);
    }
    label(r.addBand(BandKind::detail, mm(5)), "D");
    label(r.addBand(BandKind::summary, mm(5)), "S");
    std::string events;
    r.groups().front()->footer.beforePrint = [&](Band&) { events += "F1;"; };
    EXPECT_EQ(reporttest::pagesText(reporttest::run(r)), "H1 H2 D F2 F1 S");
    EXPECT_EQ(events, "F1;");
}

} // namespace
