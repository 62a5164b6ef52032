// Paper sizes, orientation, margins and the units designs are given in.
#include "ReportFixture.h"

#include "platform/report/PageSetup.h"
#include "platform/report/Units.h"

namespace {

using namespace report;

TEST(PageSetupTest, SizesFollowPaperAndOrientation) {
    struct Case {
        const char* name;
        PaperSize paper;
        Orientation orientation;
        Length width, height;
    } cases[] = {
        {"a4_portrait", PaperSize::a4, Orientation::portrait, mm(210), mm(297)},
        {"a4_landscape", PaperSize::a4, Orientation::landscape, mm(297), mm(210)},
        {"letter_portrait", PaperSize::letter, Orientation::portrait, mm(215.9), mm(279.4)},
        {"letter_landscape", PaperSize::letter, Orientation::landscape, mm(279.4), mm(215.9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetup setup;
        setup.paper = c.paper;
        setup.orientation = c.orientation;
        setup.margins = {mm(10), mm(5), mm(15), mm(20)};
        EXPECT_EQ(setup.width(), c.width);
        EXPECT_EQ(setup.height(), c.height);
        EXPECT_EQ(setup.printableWidth(), c.width - mm(25));
        EXPECT_EQ(setup.printableHeight(), c.height - mm(25));
    }
}

TEST(PageSetupTest, PaperAndUnitNames) {
    PaperSize paper = PaperSize::custom;
    EXPECT_TRUE(paperFromName("letter", paper));
    EXPECT_EQ(paper, PaperSize::letter);
    EXPECT_TRUE(paperFromName("A4", paper));
    EXPECT_EQ(paper, PaperSize::a4);
    EXPECT_FALSE(paperFromName("A5", paper));
    Units units = Units::points;
    EXPECT_TRUE(unitsFromName("px", units));
    EXPECT_EQ(units, Units::screenPixels);
    EXPECT_FALSE(unitsFromName("furlongs", units));
}

TEST(UnitsTest, DesignUnitsConvertToMicrometres) {
    struct Case {
        const char* name;
        double value;
        Units units;
        Length micrometres;
    } cases[] = {
        {"millimetres", 12.5, Units::millimetres, 12500},
        {"inch", 1, Units::inches, 25400},
        {"screen_pixels_96_an_inch", 96, Units::screenPixels, 25400},
        {"ten_pixels", 10, Units::screenPixels, 2646},
        {"points_72_an_inch", 72, Units::points, 25400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromUnits(c.value, c.units), c.micrometres);
        EXPECT_NEAR(toUnits(c.micrometres, c.units), c.value, 0.001);
    }
}

} // namespace
