// Band placement.
#include "platform/report/BandPlacement.h"

#include "platform/rtl/Error.h"

#include <algorithm>

namespace report {
namespace {

// Turns design boxes into printed ones: an item's top comes from the item above it or from its
// region, its height from its content or its members. Placer works these out on demand and stores
// them, so the items may come in any order. placeBand asks for every box, takes the band's growth
// from the visible ones, and sizes the fill-band items last, because they need the final height of
// the band or region they fill.
class Placer {
public:
    Placer(const std::vector<Placement>& items, int origin) : items_(items), origin_(origin) {
        const std::size_t n = items.size();
        tops_.resize(n);
        topState_.assign(n, State::open);
        boxes_.resize(n);
        boxState_.assign(n, State::open);
        members_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Both links are checked before the region is used as an index into members_. A
            // negative index passes, as it means no link.
            check(items[i].below);
            check(items[i].region);
            if (items[i].region >= 0) members_[static_cast<std::size_t>(items[i].region)].push_back(i);
        }
        originBottom_ = origin >= 0 ? bottomOf(items[static_cast<std::size_t>(origin)]) : 0;
    }

    Length originBottom() const { return originBottom_; }

    // Regions the item sits in, through every level; raises on a cycle of regions.
    int depth(std::size_t i) const {
        int levels = 0;
        for (int r = items_[i].region; r >= 0; r = items_[static_cast<std::size_t>(r)].region)
            if (++levels > static_cast<int>(items_.size()))
                throw rtl::Error("Report regions hold each other in a cycle");
        return levels;
    }

    // Visible, and so is every region that holds it.
    bool shown(std::size_t i) const {
        if (!items_[i].visible) return false;
        // A chain longer than the number of items must have visited one twice, so the count is
        // enough to detect a cycle.
        std::size_t steps = 0;
        for (int r = items_[i].region; r >= 0; r = items_[static_cast<std::size_t>(r)].region) {
            if (++steps > items_.size()) throw rtl::Error("Report regions hold each other in a cycle");
            if (!items_[static_cast<std::size_t>(r)].visible) return false;
        }
        return true;
    }

    // The item's final box, except that a fill-band item still has its own height here. Meeting a
    // box marked busy means the item depends on itself, which raises. The origin keeps the default
    // box, top 0 and height 0.
    const PlacedBox& box(std::size_t i) {
        if (boxState_[i] == State::done) return boxes_[i];
        if (boxState_[i] == State::busy) cycle();
        boxState_[i] = State::busy;
        const Placement& item = items_[i];
        PlacedBox b;
        if (static_cast<int>(i) != origin_) {
            b.top = top(i);
            if (!shown(i))
                b.height = 0;
            else if (!members_[i].empty())
                b.height = regionHeight(i, b.top);
            else
                b.height = item.stretch ? std::max(item.height, item.needed) : item.height;
        }
        boxes_[i] = b;
        boxState_[i] = State::done;
        return boxes_[i];
    }

    std::vector<PlacedBox>& boxes() { return boxes_; }

private:
    enum class State { open, busy, done };

    static Length bottomOf(const Placement& p) { return p.top + p.height; }

    void check(int index) const {
        if (index >= static_cast<int>(items_.size()))
            throw rtl::Error("A report item is placed below or inside an item that does not exist");
    }

    [[noreturn]] static void cycle() {
        throw rtl::Error("Report items are placed below each other in a cycle");
    }

    // Only the design gap is carried over from the item above. With A at 10, height 20, grown to
    // 35, and B designed at 34, the gap is 34 - 30 = 4 and B starts at 10 + 35 + 4 = 49; with A
    // hidden it starts at 14.
    Length top(std::size_t i) {
        if (topState_[i] == State::done) return tops_[i];
        if (topState_[i] == State::busy) cycle();
        topState_[i] = State::busy;
        const Placement& item = items_[i];
        Length t = item.top - originBottom_;
        if (static_cast<int>(i) == origin_) {
            t = 0;
        } else if (item.below >= 0) {
            const auto above = static_cast<std::size_t>(item.below);
            const PlacedBox& a = box(above);
            t = a.top + a.height + (item.top - bottomOf(items_[above]));
        } else if (item.region >= 0) {
            const auto region = static_cast<std::size_t>(item.region);
            t = top(region) + (item.top - items_[region].top);
        }
        tops_[i] = t;
        topState_[i] = State::done;
        return t;
    }

    // Keeps each member's design distance to the region's bottom. In a region at 10 with height
    // 40, a member at 15 that grows from 10 to 30 ends at 45; its distance was 50 - 25 = 25, so
    // the region becomes 45 - 10 + 25 = 60. Fill-band members are left out, since their height is
    // derived from this one.
    Length regionHeight(std::size_t r, Length regionTop) {
        const Placement& region = items_[r];
        Length height = region.height;
        for (std::size_t m : members_[r]) {
            if (!shown(m) || items_[m].fillBand) continue;
            const PlacedBox& mb = box(m);
            const Length distance = bottomOf(region) - bottomOf(items_[m]);
            height = std::max(height, mb.top + mb.height - regionTop + distance);
        }
        return height;
    }

    const std::vector<Placement>& items_;
    int origin_;
    Length originBottom_ = 0;
    std::vector<Length> tops_;
    // Tops and boxes have separate states because a region's box, while still busy, asks for its
    // members' boxes, and these ask for the region's top. One shared state would report that as a
    // cycle.
    std::vector<State> topState_;
    std::vector<PlacedBox> boxes_;
    std::vector<State> boxState_;
    std::vector<std::vector<std::size_t>> members_;
};

} // namespace

BandPlan placeBand(Length designHeight, const std::vector<Placement>& items, int origin) {
    Placer placer(items, origin);
    const Length base = designHeight - placer.originBottom();
    Length growth = 0;
    std::vector<std::size_t> fills;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Asked for before the visibility test, so a cycle among hidden items raises too.
        const PlacedBox& box = placer.box(i);
        const Placement& item = items[i];
        if (static_cast<int>(i) == origin || !placer.shown(i)) continue;
        if (item.fillBand) {
            fills.push_back(i);
            continue;
        }
        growth = std::max(growth, box.top + box.height - (item.top + item.height - placer.originBottom()));
    }
    BandPlan plan;
    plan.height = std::max<Length>(0, base + growth);
    // The boxes leave the placer here. Only depth is called on it afterwards, and that reads just
    // the input items.
    plan.boxes = std::move(placer.boxes());
    // Outer regions first, so an item filling a region that fills the band sees its final height.
    std::stable_sort(fills.begin(), fills.end(),
                     [&](std::size_t a, std::size_t b) { return placer.depth(a) < placer.depth(b); });
    for (std::size_t i : fills) {
        const Placement& item = items[i];
        Length bottom = plan.height;
        Length designBottom = designHeight;
        if (item.region >= 0) {
            const auto r = static_cast<std::size_t>(item.region);
            bottom = plan.boxes[r].top + plan.boxes[r].height;
            designBottom = items[r].top + items[r].height;
        }
        // The gap is measured between design positions and the height between placed ones. In a
        // band that grows from 100 to 130, an item at 10 with height 80 has a gap of 10 and gets
        // 130 - 10 - 10 = 110. The height stops at 0 when the item was pushed down too far.
        const Length gap = designBottom - (item.top + item.height);
        plan.boxes[i].height = std::max<Length>(0, bottom - plan.boxes[i].top - gap);
    }
    return plan;
}

} // namespace report
