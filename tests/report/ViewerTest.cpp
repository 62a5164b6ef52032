// The preview model: paging with its events and status, zoom settings and the scroll box they give,
// page images at the zoom, printing the pages shown.
#include "OutputFixture.h"
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"
#include "platform/report/Viewer.h"
#include "platform/rtl/Error.h"

#include <cmath>

namespace {

using namespace report;

// Three A4 pages.
Document threePages() {
    Document d;
    d.pages.resize(3);
    numberPages(d);
    return d;
}

TEST(ViewerTest, PagesAndStatus) {
    Viewer viewer;
    std::vector<int> changes;
    std::vector<std::string> statuses;
    viewer.onPageChange = [&](Viewer& v) { changes.push_back(v.absolutePageNo()); };
    viewer.onStatusChange = [&](Viewer& v) { statuses.push_back(v.status()); };
    EXPECT_EQ(viewer.absolutePageNo(), 0);
    viewer.nextPage(); // nothing to page through
    viewer.setDocument(threePages());
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    viewer.priorPage(); // already on the first: no change
    viewer.nextPage();
    viewer.lastPage();
    viewer.nextPage();
    viewer.gotoPage(-4);
    viewer.gotoPage(2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Página 1 de 3", "Página 2 de 3", "Página 3 de 3",
                                                  "Página 1 de 3", "Página 2 de 3"}));
}

TEST(ViewerTest, ZoomSetsScaleAndScrollBox) {
    struct Case {
        const char* name;
        ZoomSetting zoom;
        int percentage;
        double scale;
    } cases[] = {
        {"page_width", ZoomSetting::pageWidth, 0, (1000.0 - 20) / (210 / 25.4 * 96)},
        {"whole_page", ZoomSetting::wholePage, 0, (700.0 - 20) / (297 / 25.4 * 96)},
        {"half", ZoomSetting::percentage, 50, 0.5},
        {"normal_size", ZoomSetting::percentage, 100, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer viewer;
        viewer.setDocument(threePages());
        viewer.setClientSize(1000, 700);
        if (c.zoom == ZoomSetting::percentage)
            viewer.setZoomPercentage(c.percentage);
        else
            viewer.setZoomSetting(c.zoom);
        EXPECT_NEAR(viewer.scale(), c.scale, 1e-9);
        const int range = static_cast<int>(std::lround(297 / 25.4 * 96 * c.scale)) + 2 * Viewer::gap;
        EXPECT_EQ(viewer.vertical().range, range);
        EXPECT_EQ(viewer.verticalMax(), std::max(0, range - 700));
        viewer.scrollVertical(100000);
        EXPECT_EQ(viewer.vertical().position, viewer.verticalMax());
        viewer.scrollVertical(-5);
        EXPECT_EQ(viewer.vertical().position, 0);
        const reporttest::PngSize image = reporttest::pngSize(viewer.pageImage(1));
        EXPECT_EQ(image.width, static_cast<int>(std::lround(210 / 25.4 * 96 * c.scale)));
    }
}

TEST(ViewerTest, ChangingPageScrollsToItsTop) {
    Viewer viewer;
    viewer.setDocument(threePages());
    viewer.setZoomPercentage(150);
    viewer.scrollVertical(viewer.verticalMax());
    ASSERT_GT(viewer.vertical().position, 0);
    viewer.nextPage();
    EXPECT_EQ(viewer.vertical().position, 0);
}

TEST(ViewerTest, ProducesItsReportOnTheScreenDevice) {
    MemoryPipeline rows("rows", {"N"});
    for (int i = 0; i < 100; ++i)
        rows.addRow({i});
    Report r;
    r.pipeline = &rows;
    reporttest::dbText(r.addBand(BandKind::detail, mm(6)), "N");
    Viewer viewer;
    EXPECT_THROW(viewer.produce(), rtl::Error);
    viewer.setReport(&r);
    viewer.produce();
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_EQ(viewer.status(), "Página 1 de 3");
}

} // namespace
