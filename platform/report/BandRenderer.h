// Turns one printing of a band into measured blocks: evaluates its items (field values, formats,
// totals, dates), measures and wraps their texts, places them, and makes their elements. A band with
// sub-reports comes out in stages: the part above each sub-report, whose output the runner flows in
// between, and the part after the last one.
#pragma once

#include "platform/report/Band.h"
#include "platform/report/Paginator.h"
#include "platform/report/Picture.h"
#include "platform/report/TextMeasurer.h"
#include "platform/report/Totals.h"
#include "platform/rtl/DateTime.h"

#include <unordered_map>
#include <vector>

namespace report {

class Pipeline;
class RowSnapshot;

struct RenderContext {
    const TextMeasurer& measurer;
    rtl::TDateTime printTime = 0;
    Pipeline* pipeline = nullptr;          // the report's own
    const RowSnapshot* snapshot = nullptr; // the row footers print, when the cursor has moved on
    const std::unordered_map<const Item*, Total>* totals = nullptr;
    PictureCache* pictures = nullptr;
    Length x = 0;     // the band's left, from the printable area's left
    Length width = 0; // the band's width
};

struct Stage {
    Block block;
    Item* subReport = nullptr; // printed after the block; none after the last stage
};

class BandRenderer {
public:
    explicit BandRenderer(const RenderContext& context) : context_(context) {}

    // With `flow`, one stage per visible sub-report plus one; without, one stage and sub-reports take
    // no room (page headers and footers, repeated headers). Raises rtl::Error on an item placed below
    // a missing item or in a cycle, in a missing region or a cycle of regions, on a sub-report in a
    // region, on two sub-reports side by side, and on a field without pipeline.
    std::vector<Stage> render(const Band& band, bool flow) const;

private:
    const RenderContext& context_;
};

} // namespace report
