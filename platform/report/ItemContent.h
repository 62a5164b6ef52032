// What one item prints on one printing of its band: its text lines, picture or tick, measured; and the
// elements it becomes once placed.
#pragma once

#include "platform/report/BandPlacement.h"
#include "platform/report/BandRenderer.h"
#include "platform/report/Document.h"
#include "platform/report/Item.h"

#include <string>
#include <vector>

namespace report {

struct Content {
    std::vector<std::string> lines;
    Length lineHeight = 0;
    Length left = 0, width = 0; // the box across, after auto size and band alignment
    Length needed = 0;          // the height of every line
    PageVariable pageVariable = PageVariable::none;
    PictureRef picture;
    bool checked = false;
};

// Evaluates a visible item (its onGetText runs here). Raises rtl::Error for a field without pipeline.
Content evaluateItem(Item& item, const RenderContext& context);

// The item's elements in the box it was placed in (y from the block's top), offset across by `x`. The
// content's lines move into the elements.
void appendElements(const Item& item, Content& content, const PlacedBox& box, Length x,
                    std::vector<Element>& out);

} // namespace report
