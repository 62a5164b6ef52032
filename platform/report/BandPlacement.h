// Placing the items of one band (or one stage of a band, between sub-reports) from their design boxes
// and measured contents: pure over the numbers.
#pragma once

#include "platform/report/Units.h"

#include <vector>

namespace report {

struct Placement {
    Length top = 0, height = 0; // at design, from the band's top
    Length needed = 0;          // height the content asks for (stretching items)
    bool stretch = false;       // grows to `needed`, never shrinks
    int below = -1;             // index of the item this one follows
    int region = -1;            // index of the region item that holds this one
    bool visible = true;
    bool fillBand = false; // grows with the band (or its region), keeping its design distance to the bottom
};

struct PlacedBox {
    Length top = 0, height = 0;
    bool operator==(const PlacedBox&) const = default;
};

struct BandPlan {
    std::vector<PlacedBox> boxes; // per item, in input order
    Length height = 0;
};

// Rules: an item with no `below` keeps its design top. One below another starts at that item's
// actual bottom plus their design gap. A hidden item takes no height, so what follows it moves up into
// its place. The band grows by the most any visible item ends below its design bottom (never
// shrinks). Fill-band items then reach down to the band's bottom less their design distance to it.
// Regions: an item in a region with no `below` moves with the region, keeping its design offset from
// the region's top. A region grows as a band does, by the most any visible item in it ends below its
// design bottom, never shrinking; a hidden region hides its items; a fill-band item in a region
// reaches down to the region's bottom rather than the band's.
// `origin`: the index of the item the placement starts from (a sub-report whose output precedes):
// it is placed at 0 with no height and the band's design height is counted from its design bottom.
// Raises rtl::Error when `below` or `region` makes a cycle or names no item.
BandPlan placeBand(Length designHeight, const std::vector<Placement>& items, int origin = -1);

} // namespace report
