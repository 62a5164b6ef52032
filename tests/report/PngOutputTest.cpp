// Page images: one PNG per page at the page's size, and what they show: band fills, pictures from BMP
// and PNG bytes fitted to their boxes, unreadable pictures left out.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"
#include "platform/report/Output.h"
#include "platform/rtl/Error.h"

#include <fstream>
#include <iterator>

namespace {

using namespace report;
using reporttest::pixel;
using reporttest::pngSize;
using reporttest::Rgb;

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 2 x 2 24-bit BMP of one colour (bottom-up rows padded to 4 bytes).
std::vector<std::uint8_t> bmp(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> out(54 + 16, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    out[26] = 1;
    out[28] = 24;
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t x = 0; x < 2; ++x) {
            const std::size_t at = 54 + row * 8 + x * 3;
            out[at] = b;
            out[at + 1] = g;
            out[at + 2] = r;
        }
    return out;
}

// A 4 x 4 PNG of one colour, made by cairo.
std::vector<std::uint8_t> png(double r, double g, double b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<std::uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// Pixel of a point given in mm from the page's top left, on a 96-dpi image.
Rgb at(const std::vector<std::uint8_t>& image, double xMm, double yMm) {
    return pixel(image, static_cast<int>(xMm / 25.4 * 96), static_cast<int>(yMm / 25.4 * 96));
}

const Rgb white{255, 255, 255};
const Rgb red{255, 0, 0};
const Rgb blue{0, 0, 255};
const Rgb silver{192, 192, 192};

class PngOutputTest : public reporttest::TempFolder {};

TEST_F(PngOutputTest, OnePagePerFileAtThePagesSize) {
    MemoryPipeline rows("rows", {"N"});
    for (int i = 0; i < 80; ++i)
        rows.addRow({i});
    Report r;
    r.pipeline = &rows;
    reporttest::dbText(r.addBand(BandKind::detail, mm(6)), "N");
    const Document document = produce(r);
    ASSERT_EQ(document.pageCount(), 2);
    const auto files = writePngPages(document, dir_ / "pagina.png");
    ASSERT_EQ(files, (std::vector<std::filesystem::path>{dir_ / "pagina.png", dir_ / "pagina-2.png"}));
    for (const auto& file : files) {
        const reporttest::PngSize size = pngSize(readFile(file));
        EXPECT_EQ(size.width, 794); // A4 at 96 dpi
        EXPECT_EQ(size.height, 1123);
    }
    const reporttest::PngSize sharp = pngSize(renderPng(document, 0, 192));
    EXPECT_EQ(sharp.width, 1587);
    EXPECT_THROW(renderPng(document, 2), rtl::Error);
}

TEST_F(PngOutputTest, FillsAndPicturesShowWhereTheyArePlaced) {
    Report r;
    r.page.margins = {0, 0, 0, 0};
    Band& band = r.addBand(BandKind::title, mm(100));
    band.transparent = false;
    band.color = colors::silver;
    // Stretched into 40 x 20 mm at (10, 10): red throughout the box.
    Item& stretched = band.add(ItemKind::image, "bmp", mm(10), mm(10), mm(40), mm(20));
    stretched.picture = makePicture(bmp(255, 0, 0));
    // Square picture kept square in 60 x 20 mm at (10, 40), centred: blue in the middle only.
    Item& square = band.add(ItemKind::image, "png", mm(10), mm(40), mm(60), mm(20));
    square.picture = makePicture(png(0, 0, 1));
    square.fit = ImageFit::keepAspect;
    square.center = true;
    // Bytes that are no picture print nothing.
    Item& broken = band.add(ItemKind::image, "broken", mm(10), mm(70), mm(20), mm(20));
    broken.picture = makePicture({'n', 'o', 'p', 'e'});
    const std::vector<std::uint8_t> image = renderPng(produce(r), 0);

    EXPECT_EQ(at(image, 12, 12), red);
    EXPECT_EQ(at(image, 48, 28), red);
    EXPECT_EQ(at(image, 40, 50), blue);
    EXPECT_EQ(at(image, 15, 50), silver);
    EXPECT_EQ(at(image, 20, 80), silver);
    EXPECT_EQ(at(image, 150, 150), white); // below the band
}

} // namespace
