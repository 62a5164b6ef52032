// Rendering a band: evaluation, placement, stages around sub-reports.
#include "platform/report/BandRenderer.h"

#include "platform/report/BandPlacement.h"
#include "platform/report/ItemContent.h"
#include "platform/report/Names.h"
#include "platform/report/Report.h"
#include "platform/rtl/Error.h"

#include <string>

namespace report {
namespace {

// Renders one printing of a band as a list of stages, split at the sub-reports that flow. The
// names in the items' links become indices, StagePlanner assigns the items to the sub-report they
// come after, and the contents of shown items are evaluated once for all stages. Each stage is
// then placed on its own, starting from its sub-report, and its elements are appended after the
// band's background and frame. Stages must be printed in order, each one's sub-report directly
// after its block.
std::string bandLabel(const Band& band) {
    return band.name.empty() ? std::string(bandKindName(band.kind())) : band.name;
}

// The index of each item's `below` item, or of its `region`; -1 for none. A region must be a region
// item of the band.
std::vector<int> resolveLinks(const Band& band, std::string Item::*link) {
    const bool regions = link == &Item::region;
    const auto& items = band.items();
    std::vector<int> found(items.size(), -1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& wanted = (*items[i]).*link;
        if (wanted.empty()) continue;
        // The first item of that name wins, and an item cannot link to itself. For a region link,
        // items of other kinds are passed over even when their name matches.
        for (std::size_t j = 0; j < items.size() && found[i] < 0; ++j)
            if (j != i && sameName(items[j]->name, wanted) &&
                (!regions || items[j]->kind == ItemKind::region))
                found[i] = static_cast<int>(j);
        if (found[i] < 0)
            throw rtl::Error("Report item '" + items[i]->name + "' is placed " + (regions ? "in" : "below") +
                             " '" + wanted + "', which is not " + (regions ? "a region " : "") +
                             "on the band '" + bandLabel(band) + "'");
        if (regions && items[i]->kind == ItemKind::subReport)
            throw rtl::Error("The sub-report '" + items[i]->name + "' of the band '" + bandLabel(band) +
                             "' cannot sit in a region; place it below the region");
    }
    return found;
}

// Orders the flowing sub-reports of a band and finds, for each item, the one it comes after (its
// anchor, -1 for the first stage). It keeps references to the band and to `up`, so both must
// outlive it.
class StagePlanner {
public:
    // `up`: per item, the item it follows, or else the region that holds it; -1 for none.
    StagePlanner(const Band& band, const std::vector<int>& up, bool flow) : band_(band), up_(up) {
        const auto& items = band.items();
        flowing_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            flowing_[i] =
                flow && items[i]->visible && items[i]->kind == ItemKind::subReport && items[i]->subReport;
        anchors_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            anchors_[i] = anchorOf(static_cast<int>(i));
        chain_.push_back(-1);
        // Follows the sub-reports from the top: the next one is the one anchored at the last one
        // found. Two with the same anchor would have to print at the same place, so they raise.
        // With S1 anchored at -1 and S2 at S1, the chain is -1, S1, S2 and gives three stages.
        for (;;) {
            int next = -1;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!flowing_[i] || anchors_[i] != chain_.back()) continue;
                if (next >= 0)
                    throw rtl::Error("The sub-reports '" + items[static_cast<std::size_t>(next)]->name +
                                     "' and '" + items[i]->name + "' of the band '" + bandLabel(band) +
                                     "' are side by side; place one below the other");
                next = static_cast<int>(i);
            }
            if (next < 0) break;
            chain_.push_back(next);
        }
    }

    // Origins of the stages: -1, then each flowing sub-report in printing order.
    const std::vector<int>& origins() const { return chain_; }
    int anchor(std::size_t i) const { return anchors_[i]; }
    bool flowing(std::size_t i) const { return flowing_[i]; }

private:
    // The nearest flowing sub-report up the item's chain of `below` items and regions.
    int anchorOf(int i) const {
        std::size_t steps = 0;
        for (int j = up_[static_cast<std::size_t>(i)]; j >= 0; j = up_[static_cast<std::size_t>(j)]) {
            // More steps than items means the chain of links has come back on itself.
            if (++steps > up_.size())
                throw rtl::Error("The items of the band '" + bandLabel(band_) +
                                 "' are placed below each other in a cycle");
            if (flowing_[static_cast<std::size_t>(j)]) return j;
        }
        return -1;
    }

    const Band& band_;
    const std::vector<int>& up_;
    std::vector<bool> flowing_;
    std::vector<int> anchors_;
    std::vector<int> chain_;
};

// Only text items stretch, whatever the flag says on other kinds. `hidden` takes the room away
// from an item that is itself visible, and what follows it moves up.
Placement placementOf(const Item& item, const Content& content, bool hidden) {
    Placement p;
    p.top = item.top;
    p.height = item.height;
    p.needed = content.needed;
    p.stretch = item.stretch && item.isText();
    p.visible = item.visible && !hidden;
    p.fillBand = item.stretchWithBand;
    return p;
}

// Draws the part of the look that belongs to one stage. The background goes first so that the
// frame and the items come after it. The top line belongs to the first stage and the bottom line
// to the last, while the sides are drawn on each, so the stages together look like one framed
// band.
void appendBandLook(const Band& band, Length x, Length width, Length height, bool first, bool last,
                    std::vector<Element>& out) {
    auto element = [&](ElementKind kind, Rect box) {
        Element e;
        e.kind = kind;
        e.box = box;
        e.name = band.name;
        e.pen = band.frame.pen;
        return e;
    };
    if (!band.transparent && height > 0) {
        Element fill = element(ElementKind::rectangle, {x, 0, width, height});
        fill.pen.visible = false;
        fill.brush = {band.color, false};
        out.push_back(std::move(fill));
    }
    if (band.frame.top && first) out.push_back(element(ElementKind::line, {x, 0, width, 0}));
    if (band.frame.bottom && last) out.push_back(element(ElementKind::line, {x, height, width, 0}));
    if (band.frame.left) out.push_back(element(ElementKind::line, {x, 0, 0, height}));
    if (band.frame.right) out.push_back(element(ElementKind::line, {x + width, 0, 0, height}));
}

} // namespace

std::vector<Stage> BandRenderer::render(const Band& band, bool flow) const {
    const auto& items = band.items();
    const std::vector<int> below = resolveLinks(band, &Item::below);
    const std::vector<int> region = resolveLinks(band, &Item::region);
    // An item with both links follows its `below` item, because that is what decides its top in
    // the placement. The region counts only for items without one.
    std::vector<int> up = below;
    for (std::size_t i = 0; i < up.size(); ++i)
        if (up[i] < 0) up[i] = region[i];
    const StagePlanner planner(band, up, flow);

    // Visible, and so is every region that holds it.
    std::vector<bool> shown(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        shown[i] = items[i]->visible;
        std::size_t steps = 0;
        for (int r = region[i]; r >= 0 && shown[i]; r = region[static_cast<std::size_t>(r)]) {
            if (++steps > items.size())
                throw rtl::Error("The regions of the band '" + bandLabel(band) +
                                 "' hold each other in a cycle");
            shown[i] = items[static_cast<std::size_t>(r)]->visible;
        }
    }
    std::vector<Content> contents(items.size());
    // Hidden items are not evaluated, so their fields are not read; they keep an empty Content.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (shown[i] && items[i]->kind != ItemKind::subReport)
            contents[i] = evaluateItem(*items[i], context_);

    const auto& origins = planner.origins();
    std::vector<Stage> stages;
    for (std::size_t m = 0; m < origins.size(); ++m) {
        const int origin = origins[m];
        // The stage's items, the origin first, with `below` mapped onto local indices.
        std::vector<int> members;
        // The origin must be first, because placeBand is told below that it has index 0.
        if (origin >= 0) members.push_back(origin);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (static_cast<int>(i) != origin && planner.anchor(i) == origin)
                members.push_back(static_cast<int>(i));
        // Maps an index in the band to one in this stage; -1 marks an item of another stage.
        std::vector<int> local(items.size(), -1);
        for (std::size_t k = 0; k < members.size(); ++k)
            local[static_cast<std::size_t>(members[k])] = static_cast<int>(k);
        std::vector<Placement> placements;
        for (int g : members) {
            const auto gi = static_cast<std::size_t>(g);
            // Sub-reports that do not flow take no room.
            const bool idle = items[gi]->kind == ItemKind::subReport && !planner.flowing(gi);
            Placement p = placementOf(*items[gi], contents[gi], idle);
            // The origin's own link points into an earlier stage and is dropped. For the other
            // items, the one above is either the origin or has the same anchor, so it is found in
            // this stage.
            p.below = g == origin || below[gi] < 0 ? -1 : local[static_cast<std::size_t>(below[gi])];
            if (region[gi] >= 0) {
                p.region = local[static_cast<std::size_t>(region[gi])];
                // Happens when an item in a region is below something that comes after a
                // sub-report, while the region itself does not: the two would fall in different
                // stages and could not be placed together.
                if (p.region < 0)
                    throw rtl::Error("Report item '" + items[gi]->name + "' of the region '" +
                                     items[gi]->region + "' follows a sub-report the region does not follow");
            }
            placements.push_back(p);
        }
        // With a band of 60 and a sub-report at 30 with height 10, the last stage counts from 40:
        // an item designed at 44 below the sub-report lands at 4, and the stage is 20 high.
        const BandPlan plan = placeBand(band.height, placements, origin >= 0 ? 0 : -1);

        Stage stage;
        const bool last = m + 1 == origins.size();
        if (!last) {
            const int next = origins[m + 1];
            stage.subReport = items[static_cast<std::size_t>(next)].get();
            // The block ends where the next sub-report begins, with any growth above it included.
            // That sub-report is anchored at this origin, so it has a place in this stage.
            stage.block.height =
                plan.boxes[static_cast<std::size_t>(local[static_cast<std::size_t>(next)])].top;
        } else {
            stage.block.height = plan.height;
        }
        stage.block.elements.reserve(members.size() + 2);
        appendBandLook(band, context_.x, context_.width, stage.block.height, m == 0, last,
                       stage.block.elements);
        for (std::size_t k = 0; k < members.size(); ++k) {
            const auto gi = static_cast<std::size_t>(members[k]);
            // Sub-reports only take part in the placement; the caller prints them through
            // stage.subReport, which points to an item the band still owns.
            if (members[k] == origin || !shown[gi] || items[gi]->kind == ItemKind::subReport) continue;
            // Contents go by the index in the band, boxes by the index in the stage.
            appendElements(*items[gi], contents[gi], plan.boxes[k], context_.x, stage.block.elements);
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

} // namespace report
