// Bands and their items.
#include "platform/report/Band.h"

#include "platform/report/Names.h"

#include <algorithm>

namespace report {

// Gives band kinds their names for messages and keeps a band's items in the order they were added.
// Items sit behind unique_ptr, so a reference returned by add stays good while the list grows,
// until remove or the band's own end frees the item. The longer add goes through the shorter one,
// which sets the defaults that depend on the kind.
std::string_view bandKindName(BandKind kind) {
    switch (kind) {
    case BandKind::title:
        return "title";
    case BandKind::pageHeader:
        return "page header";
    case BandKind::columnHeader:
        return "column header";
    case BandKind::detail:
        return "detail";
    case BandKind::groupHeader:
        return "group header";
    case BandKind::groupFooter:
        return "group footer";
    case BandKind::summary:
        return "summary";
    case BandKind::pageFooter:
        return "page footer";
    }
    return "band";
}

Item& Band::add(ItemKind kind, std::string name) {
    auto item = std::make_unique<Item>();
    item->kind = kind;
    item->name = std::move(name);
    if (kind == ItemKind::memo) item->wordWrap = true;
    if (kind == ItemKind::region) item->pen.visible = false;
    items_.push_back(std::move(item));
    return *items_.back();
}

Item& Band::add(ItemKind kind, std::string name, Length left, Length top, Length width, Length height) {
    Item& item = add(kind, std::move(name));
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    return item;
}

bool Band::remove(const Item& item) {
    // Matched by address, so of two items named alike the right one goes. The erase frees it, and
    // the caller's reference dangles afterwards.
    const auto it =
        std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

Item* Band::find(std::string_view name) const {
    // Items may be unnamed, and an empty name must not match one of them. Among equal names the
    // first added wins.
    if (name.empty()) return nullptr;
    for (const auto& item : items_)
        if (sameName(item->name, name)) return item.get();
    return nullptr;
}

} // namespace report
