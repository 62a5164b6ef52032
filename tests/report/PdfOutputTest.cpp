// Reports written as PDF and PNG, read back: text by pdftotext (accents included), page count and
// paper by pdfinfo, alignment and wrapping by the words' boxes, page images by their size and pixels.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/report/ImageDecoder.h"
#include "platform/report/MemoryPipeline.h"
#include "platform/report/Output.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace {

using namespace report;
using reporttest::capture;
namespace fs = std::filesystem;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of a page (1-based) with their boxes in points.
std::vector<Word> words(const fs::path& pdf, int page) {
    const std::string html = capture("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                     std::to_string(page) + " '" + pdf.string() + "' -");
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return out;
}

std::string info(const fs::path& pdf, const std::string& key) {
    for (const auto& line : split(capture("pdfinfo '" + pdf.string() + "'"), '\n'))
        if (line.rfind(key + ":", 0) == 0) {
            std::string value = line.substr(key.size() + 1);
            return value.substr(value.find_first_not_of(' '));
        }
    return {};
}

Item& text(Band& band, ItemKind kind, const std::string& value, double left, double width,
           double height = 5) {
    Item& item = band.add(kind, {}, mm(left), mm(1), mm(width), mm(height));
    (kind == ItemKind::dbText ? item.field : item.text) = value;
    return item;
}

// A product listing on A4 with 10 mm margins: 41 rows a page.
struct Products {
    explicit Products(int count) : rows("Q_Produtos", {"CODIGO", "DESCRICAO", "PESO"}) {
        for (int i = 1; i <= count; ++i)
            rows.addRow({i, "Produto " + std::to_string(i) + " coxão duro", 1234.5 * i});
        r.title = "Relatório de Produtos";
        r.pipeline = &rows;
        Band& header = r.addBand(BandKind::pageHeader, mm(15));
        Item& title = text(header, ItemKind::label, "Relatório de Produtos", 0, 120, 8);
        title.font.size = 14;
        title.font.bold = true;
        Band& columns = r.addBand(BandKind::columnHeader, mm(7));
        columns.transparent = false;
        columns.color = colors::silver;
        text(columns, ItemKind::label, "Código", 0, 25).font.bold = true;
        text(columns, ItemKind::label, "Descrição", 30, 90).font.bold = true;
        Item& weight = text(columns, ItemKind::label, "Peso", 130, 60);
        weight.alignment = Alignment::right;
        Band& detail = r.addBand(BandKind::detail, mm(6));
        text(detail, ItemKind::dbText, "CODIGO", 0, 25).alignment = Alignment::right;
        text(detail, ItemKind::dbText, "DESCRICAO", 30, 90);
        Item& value = text(detail, ItemKind::dbText, "PESO", 130, 60);
        value.alignment = Alignment::right;
        value.displayFormat = "#,0.000";
        value.name = "peso";
        Band& footer = r.addBand(BandKind::pageFooter, mm(8));
        footer.frame.top = true;
        Item& issued = text(footer, ItemKind::systemData, "Emissão: ", 0, 80);
        issued.variable = SystemVariable::dateTime;
        Item& page = text(footer, ItemKind::systemData, "Página: ", 0, 40);
        page.variable = SystemVariable::pageNumber;
        page.alignment = Alignment::right;
        page.alignToBand = true;
    }
    MemoryPipeline rows;
    Report r;
};

class PdfOutputTest : public reporttest::TempFolder {
protected:
    void SetUp() override {
        if (!reporttest::haveTool("pdftotext") || !reporttest::haveTool("pdfinfo"))
            GTEST_SKIP() << "poppler-utils not installed";
        TempFolder::SetUp();
    }
};

TEST_F(PdfOutputTest, ListingReadsBackPageByPage) {
    rtl::FixedClock clock(rtl::encodeDateTime(2024, 3, 5, 14, 30, 0));
    Products products(100);
    const Document document = produce(products.r);
    ASSERT_EQ(document.pageCount(), 3);
    const fs::path pdf = dir_ / "produtos.pdf";
    writePdf(document, pdf);

    EXPECT_EQ(info(pdf, "Pages"), "3");
    EXPECT_EQ(info(pdf, "Title"), "Relatório de Produtos");
    EXPECT_NE(info(pdf, "Page size").find("595.276 x 841.89 pts (A4)"), std::string::npos);
    const auto pages = split(capture("pdftotext '" + pdf.string() + "' -"), '\f');
    ASSERT_GE(pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NE(pages[p].find("Relatório de Produtos"), std::string::npos);
        EXPECT_NE(pages[p].find("Descrição"), std::string::npos);
        EXPECT_NE(pages[p].find("Emissão: 05/03/2024 14:30:00"), std::string::npos);
        EXPECT_NE(pages[p].find("Página: " + std::to_string(p + 1)), std::string::npos);
    }
    EXPECT_NE(pages[0].find("Produto 41 coxão duro"), std::string::npos);
    EXPECT_EQ(pages[0].find("Produto 42 coxão"), std::string::npos);
    EXPECT_NE(pages[1].find("Produto 42 coxão duro"), std::string::npos);
    EXPECT_NE(pages[2].find("123.450,000"), std::string::npos);
}

TEST_F(PdfOutputTest, RightAlignedTextEndsAtItsBoxsRightEdge) {
    Products products(3);
    const fs::path pdf = dir_ / "align.pdf";
    writePdf(produce(products.r), pdf);
    // The weight column's box ends 10 + 130 + 60 mm from the left; the page number at the band's right.
    const double weightRight = toPoints(mm(200)), bandRight = toPoints(mm(200));
    int checked = 0;
    for (const Word& w : words(pdf, 1)) {
        if (w.text == "3.703,500" || w.text == "1.234,500") {
            EXPECT_NEAR(w.xMax, weightRight, 1.0) << w.text;
            ++checked;
        }
        if (w.text == "1" && w.yMin > toPoints(mm(270))) {
            EXPECT_NEAR(w.xMax, bandRight, 1.0) << "page number";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
}

TEST_F(PdfOutputTest, WrappedMemoStaysInsideItsBox) {
    Report r;
    r.page.margins = {mm(20), mm(20), mm(20), mm(20)};
    Band& detail = r.addBand(BandKind::detail, mm(10));
    Item& memo = detail.add(ItemKind::memo, "obs", mm(10), 0, mm(50), mm(5));
    memo.text = "Observação: carne bovina congelada, embalada a vácuo, mantida a menos dezoito graus "
                "durante todo o transporte marítimo até o porto de destino.";
    memo.stretch = true;
    Item& after = detail.add(ItemKind::label, "after", mm(10), mm(6), mm(50), mm(5));
    after.text = "Fim";
    after.below = "obs";
    const Document document = produce(r);
    const fs::path pdf = dir_ / "memo.pdf";
    writePdf(document, pdf);
    const auto all = words(pdf, 1);
    const double left = toPoints(mm(30)), right = toPoints(mm(80));
    double memoBottom = 0, endTop = 0;
    std::set<double> lines;
    for (const Word& w : all) {
        if (w.text == "Fim") {
            endTop = w.yMin;
            continue;
        }
        EXPECT_GE(w.xMin, left - 0.5) << w.text;
        EXPECT_LE(w.xMax, right + 0.5) << w.text;
        memoBottom = std::max(memoBottom, w.yMax);
        lines.insert(std::round(w.yMin));
    }
    EXPECT_GE(lines.size(), 3u);
    EXPECT_GT(endTop, memoBottom); // the label below moved down with the memo
}

TEST_F(PdfOutputTest, LandscapeLetter) {
    Products products(60);
    products.r.page.paper = PaperSize::letter;
    products.r.page.orientation = Orientation::landscape;
    const Document document = produce(products.r);
    const fs::path pdf = dir_ / "landscape.pdf";
    writePdf(document, pdf);
    EXPECT_EQ(info(pdf, "Pages"), std::to_string(document.pageCount()));
    EXPECT_GT(document.pageCount(), 2); // 27 rows a page on the short side
    EXPECT_NE(info(pdf, "Page size").find("792 x 612 pts"), std::string::npos) << info(pdf, "Page size");
}

TEST_F(PdfOutputTest, EmptyDocumentStillMakesAValidFile) {
    const fs::path pdf = dir_ / "empty.pdf";
    writePdf(Document{}, pdf);
    EXPECT_EQ(info(pdf, "Pages"), "1");
    EXPECT_THROW(writePdf(Document{}, dir_ / "missing" / "folder" / "x.pdf"), rtl::Error);
}

TEST_F(PdfOutputTest, JpegPicturesAreEmbeddedAsTheyAre) {
    // A JPEG header with a 16 x 8 frame (no scan data is needed to be carried).
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00,
                                            0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00,
                                            0x10, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
    const SurfacePtr surface = decodePicture(Picture{jpeg});
    ASSERT_TRUE(surface);
    EXPECT_EQ(cairo_image_surface_get_width(surface.get()), 16);
    EXPECT_EQ(cairo_image_surface_get_height(surface.get()), 8);
    Report r;
    Item& logo = r.addBand(BandKind::detail, mm(20)).add(ItemKind::image, "logo", 0, 0, mm(40), mm(20));
    logo.picture = makePicture(jpeg);
    const fs::path pdf = dir_ / "logo.pdf";
    writePdf(produce(r), pdf);
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find("/DCTDecode"), std::string::npos);
}

} // namespace
