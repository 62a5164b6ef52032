// Report templates: malformed texts fail with their line and reason; a rich design written and read
// back is the same design and lays out the same pages; a stored template prints a query to PDF.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Output.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Template.h"
#include "platform/rtl/Error.h"

#include <map>
#include <memory>

namespace {

using namespace report;

// Pipelines by name, as the documents window finds the ones it made for a model.
struct Pipelines {
    MemoryPipeline orders{"rbpl_ordens", {"ORDEM", "CLIENTE", "PESO", "PAGO"}};
    MemoryPipeline items{"rbpl_itens", {"PRODUTO"}};

    Pipelines() {
        orders.addRow({"OV-1", "Açougue Sul", 10.5, "S"});
        orders.addRow({"OV-1", "Açougue Sul", 4.25, "N"});
        orders.addRow({"OV-2", "Frigo Norte", 7, "S"});
        items.addRow({"Picanha"});
        items.addRow({"Fraldinha"});
    }
    PipelineResolver resolver() {
        return [this](std::string_view name) -> Pipeline* {
            if (name == orders.name()) return &orders;
            if (name == items.name()) return &items;
            return nullptr;
        };
    }
};

struct Malformed {
    const char* text;
    const char* message;
};

TEST(TemplateRead, MalformedTemplatesNameTheLineAndTheReason) {
    const Malformed cases[] = {
        {"", "line 1: not a report template (it must start with 'orvalis-report 1')"},
        {"report\nend\n", "line 1: not a report template"},
        {"orvalis-report 2\nreport\nend\n", "line 1: version 2 of report templates cannot be read here"},
        {"orvalis-report 1\n", "line 1: the template holds no report"},
        {"orvalis-report 1\nreport\n  units mm\n", "line 2: 'report' is not closed by 'end'"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n end\nend\n",
         "line 2: 'report' is not closed"},
        {"orvalis-report 1\nreport\nend\nend\n", "line 4: nothing may follow the report's 'end'"},
        {"orvalis-report 1\nreport\n  colour red\nend\n", "line 3: unknown property 'colour' of a report"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n   txt \"a\"\n  end\n end\nend\n",
         "line 5: unknown property 'txt' of an item"},
        {"orvalis-report 1\nreport\n band footer 5\n end\nend\n",
         "line 3: 'footer' is not one of title, pageHeader, columnHeader, detail, summary or pageFooter"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n   alignment middle\n  end\n end\nend\n",
         "line 5: 'middle' is not one of left, right or center"},
        {"orvalis-report 1\nreport\n band detail 5,5\n end\nend\n", "line 3: '5,5' is not a number"},
        {"orvalis-report 1\nreport\n band detail -5\n end\nend\n", "line 3: '-5' must not be negative"},
        {"orvalis-report 1\nreport\n band detail nan\n end\nend\n", "line 3: 'nan' is not a number"},
        {"orvalis-report 1\nreport\n band detail 1e12\n end\nend\n", "line 3: '1e12' is too long a length"},
        {"orvalis-report 1\nreport\n tag 1.5\nend\n", "line 3: '1.5' is not a whole number"},
        {"orvalis-report 1\nreport\n printIfEmpty yes\nend\n", "line 3: 'printIfEmpty' takes true or false"},
        {"orvalis-report 1\nreport\n margins 1 2 3\nend\n", "line 3: 'margins' takes 4 values, not 3"},
        {"orvalis-report 1\nreport\n title Faturas\nend\n",
         "line 3: 'title' takes a quoted text, not 'Faturas'"},
        {"orvalis-report 1\nreport\n title \"Faturas\nend\n",
         "line 3: a quoted text is not closed on its line"},
        {"orvalis-report 1\nreport\n title \"a\\qb\"\nend\n", "line 3: unknown escape \\q"},
        {"orvalis-report 1\nreport\n title \"a\" \"b\"\nend\n", "line 3: 'title' takes 1 value, not 2"},
        {"orvalis-report 1\nreport\n title \"a\"\n title \"b\"\nend\n", "line 4: 'title' is given twice"},
        {"orvalis-report 1\nreport\n pipeline \"rbpl_nada\"\nend\n", "line 3: unknown pipeline 'rbpl_nada'"},
        {"orvalis-report 1\nreport\n band detail 5\n end\n units in\nend\n",
         "line 5: 'units' must come before the report's first length"},
        {"orvalis-report 1\nreport\n band detail 5\n end\n band detail 6\n end\nend\n",
         "line 5: the detail band is given twice"},
        {"orvalis-report 1\nreport\n band detail 5\n  color #12345\n end\nend\n",
         "'#12345' is not a colour (#RRGGBB)"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n   font \"Arial\" 0\n  end\n end\nend\n",
         "line 5: the font size must be above 0"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n   font \"Arial\" 9 bold bold\n  end\n "
         "end\nend\n",
         "line 5: 'font' takes a family, a size, then bold"},
        {"orvalis-report 1\nreport\n band detail 5\n  item image\n   picture \"a?==\"\n  end\n end\nend\n",
         "line 5: the picture is not valid base64"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label\n   report\n   end\n  end\n end\nend\n",
         "line 5: only a subReport item holds a report"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label \"a\"\n   below \"b\"\n  end\n end\nend\n",
         "line 4: item 'a' is placed below 'b', which is no other item of its band"},
        {"orvalis-report 1\nreport\n band detail 5\n  item label \"b\"\n  end\n  item label \"a\"\n   region "
         "\"b\"\n  "
         "end\n end\nend\n",
         "line 6: item 'a' sits in 'b', which is no region of its band"},
        {"orvalis-report 1\nreport\n group\n  header 5\n  end\n  header 6\n  end\n end\nend\n",
         "line 6: 'header' is given twice"},
        {"orvalis-report 1\nreport\n \"band\" detail 5\nend\n",
         "line 3: a statement must start with a keyword"},
    };
    Pipelines pipelines;
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readTemplate(c.text, pipelines.resolver());
            ADD_FAILURE() << "read without an error";
        } catch (const rtl::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Report template, line ", 0), 0u) << e.what();
        }
    }
}

// Every band role, two groups (one with its own pipeline), a sub-report with its pipeline and units,
// and every item kind with its properties away from their defaults.
void buildRichDesign(Report& r, Pipelines& p) {
    r.name = "Romaneio \"exportação\"";
    r.title = "Linha 1\nLinha 2\t\\ fim \x01";
    r.units = Units::millimetres;
    r.page = reporttest::page(60);
    r.page.orientation = Orientation::portrait;
    r.page.margins = {mm(1.5), mm(2), 0, mm(0.25)};
    r.pipeline = &p.orders;
    r.tag = 7;
    Band& title = r.addBand(BandKind::title, mm(8));
    title.name = "cabeçalho";
    title.color = Color::rgb(0x102030);
    title.transparent = false;
    title.frame = {true, false, true, false, Pen{mm(0.4), Color::rgb(0xFF0000), true}};
    Item& heading = reporttest::label(title, "Frigorífico — Relatório", 0, 80);
    heading.name = "heading";
    heading.font = Font{"Arial", 12.5, true, true, true, Color::rgb(0x336699)};
    heading.alignment = Alignment::center;
    heading.alignToBand = true;
    heading.autoSize = true;
    heading.background = Color::rgb(0xEEEEEE);
    heading.transparent = false;
    Band& pageHeader = r.addBand(BandKind::pageHeader, mm(6));
    pageHeader.printOnFirstPage = false;
    Item& page = pageHeader.add(ItemKind::systemData, "page", mm(60), 0, mm(40), mm(5));
    page.text = "Página ";
    page.variable = SystemVariable::pageNumber;
    page.displayFormat = "00";
    page.alignment = Alignment::right;
    reporttest::label(r.addBand(BandKind::columnHeader, mm(5)), "Ordem Peso");
    Band& detail = r.addBand(BandKind::detail, mm(12));
    detail.tag = 3;
    Item& region = detail.add(ItemKind::region, "box", 0, 0, mm(100), mm(11));
    region.pen = Pen{pixels(2), Color::rgb(0x00FF00), true};
    region.brush = Brush{Color::rgb(0xFAFAFA), false};
    Item& order = reporttest::dbText(detail, "ORDEM", 1, 20);
    order.name = "order";
    order.region = "box";
    Item& weight = reporttest::dbText(detail, "PESO", 22, 20);
    weight.displayFormat = "#,0.000";
    weight.blankWhenZero = true;
    weight.alignment = Alignment::right;
    weight.region = "box";
    Item& paid = detail.add(ItemKind::checkBox, "paid", mm(45), mm(1), mm(4), mm(4));
    paid.field = "PAGO";
    paid.checkedValue = "S";
    paid.region = "box";
    Item& memo = detail.add(ItemKind::memo, "memo", mm(50), 0, mm(40), mm(5));
    memo.text = "uma linha longa que quebra\nsegunda";
    memo.wordWrap = false;
    memo.stretch = true;
    memo.region = "box";
    Item& rule = detail.add(ItemKind::line, "rule", 0, mm(6), mm(100), 0);
    rule.edge = LineEdge::bottom;
    rule.below = "order";
    rule.stretchWithBand = true;
    rule.visible = true;
    Item& picture = detail.add(ItemKind::image, "logo", mm(92), 0, mm(8), mm(8));
    picture.picture = makePicture({0x89, 'P', 'N', 'G', 0, 1, 2, 0xFF});
    picture.fit = ImageFit::keepAspect;
    picture.center = true;
    Item& file = detail.add(ItemKind::image, "file", mm(92), 0, mm(8), mm(8));
    file.fileName = "logo.png";
    file.fit = ImageFit::natural;
    file.visible = false;
    Group& byOrder = r.addGroup("ORDEM", "porOrdem");
    byOrder.newPage = true;
    byOrder.resetPageNumber = true;
    byOrder.reprintHeader = true;
    byOrder.header.height = mm(6);
    reporttest::dbText(byOrder.header, "CLIENTE", 0, 60);
    byOrder.footer.height = mm(6);
    byOrder.footer.pageBreakAfter = true;
    Item& total = byOrder.footer.add(ItemKind::calc, "total", mm(22), 0, mm(20), mm(5));
    total.field = "PESO";
    total.calc = CalcKind::maximum;
    total.displayFormat = "0.0";
    Group& items = r.addGroup({}, "itens");
    items.pipeline = &p.items;
    Band& summary = r.addBand(BandKind::summary, mm(30));
    summary.pageBreakBefore = true;
    Item& shape = summary.add(ItemKind::shape, "shape", 0, 0, mm(10), mm(10));
    shape.shape = ShapeKind::roundRect;
    shape.tag = -4;
    Item& sub = summary.add(ItemKind::subReport, "sub", 0, mm(12), mm(100), mm(10));
    sub.keepTogether = true;
    sub.subReport = std::make_unique<Report>("produtos");
    Report& child = *sub.subReport;
    child.units = Units::screenPixels;
    child.pipeline = &p.items;
    child.printIfEmpty = false;
    Item& product = reporttest::dbText(child.addBand(BandKind::detail, pixels(19)), "PRODUTO", 0, 50);
    product.top = pixels(3);
    product.pipeline = &p.items;
    Band& footer = r.addBand(BandKind::pageFooter, mm(5));
    footer.printOnLastPage = false;
    footer.visible = true;
    reporttest::label(footer, "rodapé").font.size = 7;
}

void expectSameReport(const Report& a, const Report& b);

void expectSameItem(const Item& a, const Item& b) {
    SCOPED_TRACE("item " + a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(std::vector<Length>({a.left, a.top, a.width, a.height}),
              std::vector<Length>({b.left, b.top, b.width, b.height}));
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.below, b.below);
    EXPECT_EQ(a.stretchWithBand, b.stretchWithBand);
    EXPECT_EQ(a.region, b.region);
    EXPECT_EQ(a.text, b.text);
    EXPECT_TRUE(a.font == b.font);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(std::vector<bool>({a.autoSize, a.alignToBand, a.wordWrap, a.stretch, a.transparent}),
              std::vector<bool>({b.autoSize, b.alignToBand, b.wordWrap, b.stretch, b.transparent}));
    EXPECT_TRUE(a.background == b.background);
    EXPECT_EQ(a.pipeline, b.pipeline);
    EXPECT_EQ(a.field, b.field);
    EXPECT_EQ(a.displayFormat, b.displayFormat);
    EXPECT_EQ(a.blankWhenZero, b.blankWhenZero);
    EXPECT_EQ(a.calc, b.calc);
    EXPECT_EQ(a.variable, b.variable);
    EXPECT_EQ(a.checkedValue, b.checkedValue);
    ASSERT_EQ(bool(a.picture), bool(b.picture));
    if (a.picture) {
        EXPECT_EQ(a.picture->bytes, b.picture->bytes);
    }
    EXPECT_EQ(a.fileName, b.fileName);
    EXPECT_EQ(a.fit, b.fit);
    EXPECT_EQ(a.center, b.center);
    EXPECT_EQ(a.edge, b.edge);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.pen.width, b.pen.width);
    EXPECT_TRUE(a.pen.color == b.pen.color);
    EXPECT_EQ(a.pen.visible, b.pen.visible);
    EXPECT_TRUE(a.brush.color == b.brush.color);
    EXPECT_EQ(a.brush.clear, b.brush.clear);
    EXPECT_EQ(a.keepTogether, b.keepTogether);
    ASSERT_EQ(bool(a.subReport), bool(b.subReport));
    if (a.subReport) expectSameReport(*a.subReport, *b.subReport);
}

void expectSameBand(const Band* a, const Band* b) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    SCOPED_TRACE(std::string(bandKindName(a->kind())) + " band");
    EXPECT_EQ(a->kind(), b->kind());
    EXPECT_EQ(a->name, b->name);
    EXPECT_EQ(a->height, b->height);
    EXPECT_EQ(a->visible, b->visible);
    EXPECT_TRUE(a->color == b->color);
    EXPECT_EQ(a->transparent, b->transparent);
    EXPECT_EQ(std::vector<bool>({a->frame.top, a->frame.bottom, a->frame.left, a->frame.right}),
              std::vector<bool>({b->frame.top, b->frame.bottom, b->frame.left, b->frame.right}));
    EXPECT_EQ(a->frame.pen.width, b->frame.pen.width);
    EXPECT_TRUE(a->frame.pen.color == b->frame.pen.color);
    EXPECT_EQ(
        std::vector<bool>({a->pageBreakBefore, a->pageBreakAfter, a->printOnFirstPage, a->printOnLastPage}),
        std::vector<bool>({b->pageBreakBefore, b->pageBreakAfter, b->printOnFirstPage, b->printOnLastPage}));
    EXPECT_EQ(a->tag, b->tag);
    ASSERT_EQ(a->items().size(), b->items().size());
    for (std::size_t i = 0; i < a->items().size(); ++i)
        expectSameItem(*a->items()[i], *b->items()[i]);
}

void expectSameReport(const Report& a, const Report& b) {
    SCOPED_TRACE("report " + a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.page.paper, b.page.paper);
    EXPECT_EQ(a.page.customWidth, b.page.customWidth);
    EXPECT_EQ(a.page.customHeight, b.page.customHeight);
    EXPECT_EQ(a.page.orientation, b.page.orientation);
    EXPECT_EQ(std::vector<Length>(
                  {a.page.margins.left, a.page.margins.top, a.page.margins.right, a.page.margins.bottom}),
              std::vector<Length>(
                  {b.page.margins.left, b.page.margins.top, b.page.margins.right, b.page.margins.bottom}));
    EXPECT_EQ(a.units, b.units);
    EXPECT_EQ(a.pipeline, b.pipeline);
    EXPECT_EQ(a.printIfEmpty, b.printIfEmpty);
    EXPECT_EQ(a.tag, b.tag);
    for (BandKind kind : {BandKind::title, BandKind::pageHeader, BandKind::columnHeader, BandKind::detail,
                          BandKind::summary, BandKind::pageFooter})
        expectSameBand(a.band(kind), b.band(kind));
    ASSERT_EQ(a.groups().size(), b.groups().size());
    for (std::size_t i = 0; i < a.groups().size(); ++i) {
        const Group& ga = *a.groups()[i];
        const Group& gb = *b.groups()[i];
        EXPECT_EQ(ga.name, gb.name);
        EXPECT_EQ(ga.breakField, gb.breakField);
        EXPECT_EQ(ga.pipeline, gb.pipeline);
        EXPECT_EQ(std::vector<bool>({ga.newPage, ga.resetPageNumber, ga.reprintHeader}),
                  std::vector<bool>({gb.newPage, gb.resetPageNumber, gb.reprintHeader}));
        expectSameBand(&ga.header, &gb.header);
        expectSameBand(&ga.footer, &gb.footer);
    }
}

// Every element of every page, as the devices draw them.
void expectSamePages(const Document& a, const Document& b) {
    ASSERT_EQ(a.pageCount(), b.pageCount());
    for (int p = 0; p < a.pageCount(); ++p) {
        const auto& ea = a.pages[static_cast<std::size_t>(p)].elements;
        const auto& eb = b.pages[static_cast<std::size_t>(p)].elements;
        ASSERT_EQ(ea.size(), eb.size()) << "page " << p + 1;
        for (std::size_t i = 0; i < ea.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(p + 1) + " element " + ea[i].name);
            EXPECT_EQ(ea[i].kind, eb[i].kind);
            EXPECT_TRUE(ea[i].box == eb[i].box);
            EXPECT_EQ(ea[i].lines, eb[i].lines);
            EXPECT_TRUE(ea[i].font == eb[i].font);
            EXPECT_EQ(ea[i].alignment, eb[i].alignment);
            EXPECT_EQ(ea[i].checked, eb[i].checked);
            EXPECT_EQ(ea[i].pen.width, eb[i].pen.width);
            EXPECT_TRUE(ea[i].brush.color == eb[i].brush.color);
        }
    }
}

TEST(TemplateRoundTrip, ARichDesignReadsBackAsTheSameDesignAndPages) {
    Pipelines p;
    Report built;
    buildRichDesign(built, p);
    const std::string text = writeTemplate(built);
    const std::unique_ptr<Report> read = readTemplate(text, p.resolver());
    expectSameReport(built, *read);
    EXPECT_EQ(writeTemplate(*read), text);

    const Document fromCode = reporttest::run(built);
    const Document fromTemplate = reporttest::run(*read);
    EXPECT_GT(fromCode.pageCount(), 2);
    expectSamePages(fromCode, fromTemplate);
    EXPECT_EQ(reporttest::pagesText(fromCode), reporttest::pagesText(fromTemplate));
}

TEST(TemplateRoundTrip, LengthsInEveryUnitComeBackToTheMicrometre) {
    for (Units units : {Units::millimetres, Units::inches, Units::screenPixels, Units::points}) {
        Report r;
        r.units = units;
        r.page.paper = PaperSize::custom;
        r.page.customWidth = 210001;
        r.page.customHeight = 1;
        Band& band = r.addBand(BandKind::detail, pixels(17));
        band.add(ItemKind::label, {}, -3, 12345, 987654, 7);
        const auto back = readTemplate(writeTemplate(r), nullptr);
        EXPECT_EQ(back->page.customWidth, 210001);
        EXPECT_EQ(back->page.customHeight, 1);
        EXPECT_EQ(back->band(BandKind::detail)->height, pixels(17));
        const Item& item = *back->band(BandKind::detail)->items()[0];
        EXPECT_EQ(std::vector<Length>({item.left, item.top, item.width, item.height}),
                  std::vector<Length>({-3, 12345, 987654, 7}));
    }
}

TEST(TemplateRead, WindowsLineEndingsAndCommentsReadAsTheSameDesign) {
    const std::string lf =
        "orvalis-report 1\n# a model\nreport \"r\"\n  title \"a\\r\\nb\"\n  band detail 5\n"
        "    # its only item\n    item label\n      text \"x # y\"\n    end\n  end\nend\n";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto a = readTemplate(lf, nullptr);
    const auto b = readTemplate(crlf, nullptr);
    expectSameReport(*a, *b);
    EXPECT_EQ(b->title, "a\r\nb");
    EXPECT_EQ(b->band(BandKind::detail)->items()[0]->text, "x # y");
}

TEST(TemplateWrite, APipelineWithoutANameCannotBeWritten) {
    MemoryPipeline unnamed("", {"A"});
    Report r;
    r.pipeline = &unnamed;
    EXPECT_THROW(writeTemplate(r), rtl::Error);
}

class TemplateOnQuery : public reporttest::TempFolder {};

// A model as stored in the database: written by hand, read over a query's pipeline found by name.
constexpr const char* kStoredModel = R"(orvalis-report 1
# Packing list of an invoice
report "Romaneio"
  units mm
  title "Romaneio de embarque"
  margins 15 10 15 10
  pipeline "rbpl_itens"
  band title 12
    item label "titulo"
      box 0 0 180 8
      text "Romaneio — Fatura nº 12"
      font "Arial" 14 bold
      alignment center
    end
  end
  band detail 6
    item dbText
      box 0 0 100 5
      field "DESCRICAO"
    end
    item dbText
      box 100 0 40 5
      field "PESO"
      displayFormat "#,0.00"
      alignment right
    end
  end
  band summary 8
    item calc
      box 100 1 40 5
      field "PESO"
      displayFormat "Total #,0.00"
      alignment right
    end
  end
end
)";

TEST_F(TemplateOnQuery, AStoredModelPrintsTheQueryToPdf) {
    auto connection = db::Connection::openMemory();
    data::TDatabase database("Data_Base");
    database.attach(*connection);
    connection->execute("CREATE TABLE NOVRA_VEN.ITEM_FATURA (ID_INVOICE NUMBER(9), DESCRICAO VARCHAR2(60), "
                        "PESO NUMBER(15,3))");
    connection->execute("INSERT INTO NOVRA_VEN.ITEM_FATURA VALUES (12, 'Picanha congelada', 1250.5)");
    connection->execute("INSERT INTO NOVRA_VEN.ITEM_FATURA VALUES (12, 'Fraldinha resfriada', 310)");
    connection->execute("INSERT INTO NOVRA_VEN.ITEM_FATURA VALUES (13, 'Outra fatura', 1)");
    data::TQuery query;
    query.setDatabaseName("Data_Base");
    query.SQL().setText("SELECT DESCRICAO, PESO FROM NOVRA_VEN.ITEM_FATURA WHERE ID_INVOICE = :id_invoice "
                        "ORDER BY PESO DESC");
    query.ParamByName("id_invoice").setValue(12);
    DataSetPipeline pipeline(query, "rbpl_itens");

    const auto r = readTemplate(kStoredModel, [&](std::string_view name) -> Pipeline* {
        return name == "rbpl_itens" ? &pipeline : nullptr;
    });
    const auto pdf = path("romaneio.pdf");
    writePdf(produce(*r), pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (!reporttest::haveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = reporttest::capture("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* expected : {"Romaneio — Fatura nº 12", "Picanha congelada", "1.250,50",
                                 "Fraldinha resfriada", "310,00", "Total 1.560,50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_EQ(text.find("Outra fatura"), std::string::npos);
}

} // namespace
