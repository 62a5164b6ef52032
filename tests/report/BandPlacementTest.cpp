// Band placement over numbers: growing items, items placed below others, hidden items, items that
// grow with the band, regions that stack and grow, stages that start from a sub-report.
#include "ReportFixture.h"

#include "platform/report/BandPlacement.h"
#include "platform/rtl/Error.h"

namespace {

using report::BandPlan;
using report::mm;
using report::PlacedBox;
using report::Placement;

// Placements in whole millimetres: top, height, needed, stretch, below, visible, fill.
Placement p(double top, double height, double needed = 0, bool stretch = false, int below = -1,
            bool visible = true, bool fill = false) {
    Placement x;
    x.top = mm(top);
    x.height = mm(height);
    x.needed = mm(needed);
    x.stretch = stretch;
    x.below = below;
    x.visible = visible;
    x.fillBand = fill;
    return x;
}

// The placement inside the region at index `region`.
Placement in(int region, Placement x) {
    x.region = region;
    return x;
}

TEST(BandPlacementTest, PlacesItemsAndGrowsTheBand) {
    struct Case {
        const char* name;
        double bandHeight;
        std::vector<Placement> items;
        int origin;
        std::vector<std::pair<double, double>> boxes; // top, height in mm
        double height;
    } cases[] = {
        {"design_positions", 20, {p(0, 5), p(10, 5)}, -1, {{0, 5}, {10, 5}}, 20},
        {"stretching_memo_grows_the_band", 20, {p(5, 10, 25, true)}, -1, {{5, 25}}, 35},
        {"content_smaller_never_shrinks", 20, {p(5, 10, 4, true)}, -1, {{5, 10}}, 20},
        {"needed_ignored_without_stretch", 20, {p(5, 10, 25)}, -1, {{5, 10}}, 20},
        {"below_keeps_design_gap",
         30,
         {p(0, 10, 20, true), p(12, 5, 0, false, 0)},
         -1,
         {{0, 20}, {22, 5}},
         40},
        {"chain_of_three_rows",
         30,
         {p(0, 5, 10, true), p(5, 5, 15, true, 0), p(10, 5, 0, false, 1)},
         -1,
         {{0, 10}, {10, 15}, {25, 5}},
         45},
        {"unrelated_item_keeps_its_top", 20, {p(0, 5, 15, true), p(10, 5)}, -1, {{0, 15}, {10, 5}}, 30},
        {"hidden_item_gives_its_place",
         30,
         {p(5, 10, 0, false, -1, false), p(17, 5, 0, false, 0)},
         -1,
         {{5, 0}, {7, 5}},
         30},
        {"hidden_item_never_grows_band", 10, {p(0, 5, 50, true, -1, false)}, -1, {{0, 0}}, 10},
        {"fill_band_follows_growth",
         20,
         {p(0, 5, 15, true), p(0, 18, 0, false, -1, true, true)},
         -1,
         {{0, 15}, {0, 28}},
         30},
        {"fill_band_without_growth_keeps_design",
         20,
         {p(2, 16, 0, false, -1, true, true)},
         -1,
         {{2, 16}},
         20},
        {"stage_after_origin",
         40,
         {p(10, 5), p(17, 5, 0, false, 0), p(22, 5, 12, true, 1)},
         0,
         {{0, 0}, {2, 5}, {7, 12}},
         32},
        {"origin_at_band_bottom_leaves_nothing", 20, {p(15, 5)}, 0, {{0, 0}}, 0},
        {"region_grows_with_its_item_and_pushes_what_follows",
         30,
         {p(10, 10), in(0, p(12, 5, 12, true)), in(0, p(12, 5)), p(22, 5, 0, false, 0)},
         -1,
         {{10, 17}, {12, 12}, {12, 5}, {29, 5}},
         37},
        {"stacked_regions_move_their_items",
         10,
         {p(0, 5), in(0, p(1, 3, 8, true)), p(5, 5, 0, false, 0), in(2, p(6, 3))},
         -1,
         {{0, 10}, {1, 8}, {10, 5}, {11, 3}},
         15},
        {"hidden_region_hides_its_items_and_gives_its_place",
         10,
         {p(0, 5, 0, false, -1, false), in(0, p(1, 3, 20, true)), p(5, 5, 0, false, 0), in(2, p(6, 3))},
         -1,
         {{0, 0}, {1, 0}, {0, 5}, {1, 3}},
         10},
        {"fill_in_region_follows_the_region",
         20,
         {p(0, 10), in(0, p(0, 5, 15, true)), in(0, p(1, 8, 0, false, -1, true, true))},
         -1,
         {{0, 20}, {0, 15}, {1, 18}},
         30},
        {"region_after_origin",
         40,
         {p(10, 5), p(17, 5, 0, false, 0), in(1, p(18, 3, 10, true))},
         0,
         {{0, 0}, {2, 12}, {3, 10}},
         32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BandPlan plan = report::placeBand(mm(c.bandHeight), c.items, c.origin);
        std::vector<PlacedBox> expected;
        for (const auto& [top, height] : c.boxes)
            expected.push_back({mm(top), mm(height)});
        EXPECT_EQ(plan.boxes, expected);
        EXPECT_EQ(plan.height, mm(c.height));
    }
}

TEST(BandPlacementTest, RefusesCyclesAndMissingItems) {
    EXPECT_THROW(report::placeBand(mm(10), {p(0, 5, 0, false, 1), p(0, 5, 0, false, 0)}), rtl::Error);
    EXPECT_THROW(report::placeBand(mm(10), {p(0, 5, 0, false, 7)}), rtl::Error);
    EXPECT_THROW(report::placeBand(mm(10), {in(1, p(0, 5)), in(0, p(0, 5))}), rtl::Error);
    EXPECT_THROW(report::placeBand(mm(10), {p(0, 5), in(0, p(0, 5, 0, false, 0))}), rtl::Error);
    EXPECT_THROW(report::placeBand(mm(10), {in(3, p(0, 5))}), rtl::Error);
}

} // namespace
