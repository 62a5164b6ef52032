// Band placement.
#include "platform/report/BandPlacement.h"

#include "platform/rtl/Error.h"

#include <algorithm>

namespace report {
namespace {

class Placer {
public:
    Placer(const std::vector<Placement>& items, int origin) : items_(items), origin_(origin) {
        boxes_.resize(items.size());
        state_.assign(items.size(), State::open);
        originBottom_ = origin >= 0 ? items[static_cast<std::size_t>(origin)].top +
                                          items[static_cast<std::size_t>(origin)].height
                                    : 0;
    }

    Length originBottom() const { return originBottom_; }

    const PlacedBox& place(int i) {
        const auto index = static_cast<std::size_t>(i);
        if (state_[index] == State::done) return boxes_[index];
        if (state_[index] == State::busy)
            throw rtl::Error("Report items are placed below each other in a cycle");
        state_[index] = State::busy;
        const Placement& item = items_[index];
        PlacedBox box;
        if (i == origin_) {
            box = {0, 0};
        } else {
            box.height = !item.visible ? 0 : item.stretch ? std::max(item.height, item.needed) : item.height;
            if (item.below < 0) {
                box.top = item.top - originBottom_;
            } else {
                if (item.below >= static_cast<int>(items_.size()))
                    throw rtl::Error("A report item is placed below an item that does not exist");
                const PlacedBox& above = place(item.below);
                const Placement& design = items_[static_cast<std::size_t>(item.below)];
                box.top = above.top + above.height + (item.top - (design.top + design.height));
            }
        }
        boxes_[index] = box;
        state_[index] = State::done;
        return boxes_[index];
    }

    std::vector<PlacedBox>& boxes() { return boxes_; }

private:
    enum class State { open, busy, done };
    const std::vector<Placement>& items_;
    int origin_;
    Length originBottom_ = 0;
    std::vector<PlacedBox> boxes_;
    std::vector<State> state_;
};

} // namespace

BandPlan placeBand(Length designHeight, const std::vector<Placement>& items, int origin) {
    Placer placer(items, origin);
    const Length base = designHeight - placer.originBottom();
    Length growth = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const PlacedBox& box = placer.place(i);
        const Placement& item = items[static_cast<std::size_t>(i)];
        if (i == origin || !item.visible || item.fillBand) continue;
        growth = std::max(growth, box.top + box.height - (item.top + item.height - placer.originBottom()));
    }
    BandPlan plan;
    plan.height = std::max<Length>(0, base + growth);
    plan.boxes = std::move(placer.boxes());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placement& item = items[i];
        if (!item.fillBand || !item.visible || static_cast<int>(i) == origin) continue;
        const Length gap = designHeight - (item.top + item.height);
        plan.boxes[i].height = std::max<Length>(0, plan.height - plan.boxes[i].top - gap);
    }
    return plan;
}

} // namespace report
