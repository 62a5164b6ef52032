// A band of a report: a strip of printables printed once, per page, per row or per group, with its
// look, its page-break flags and its before-print event. Owns its items.
#pragma once

#include "platform/report/Item.h"
#include "platform/report/Style.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class BandKind {
    title,
    pageHeader,
    columnHeader,
    detail,
    groupHeader,
    groupFooter,
    summary,
    pageFooter
};

std::string_view bandKindName(BandKind kind);

struct Frame {
    bool top = false, bottom = false, left = false, right = false;
    Pen pen;
};

class Band {
    BandKind kind_;

public:
    explicit Band(BandKind kind, Length height = 0) : kind_(kind), height(height) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return kind_; }

    std::string name;
    Length height = 0; // at design; items that grow make it taller
    bool visible = true;
    Color color = colors::white;
    bool transparent = true;
    Frame frame;
    // A new page before the band prints (unless the page has nothing yet), or after it.
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    // Page header on the first page, page footer on the last page.
    bool printOnFirstPage = true;
    bool printOnLastPage = true;
    int tag = 0;

    // Run before the band is laid out (items may be moved, sized, shown, hidden; the band hidden) and
    // after it is placed.
    std::function<void(Band&)> beforePrint;
    std::function<void(Band&)> afterPrint;

    // A new item at the end of the band (memos wrap their words by default; regions have no pen).
    Item& add(ItemKind kind, std::string name = {});
    Item& add(ItemKind kind, std::string name, Length left, Length top, Length width, Length height);
    // Frees the item; false when it is not on this band.
    bool remove(const Item& item);
    Item* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }

private:
    std::vector<std::unique_ptr<Item>> items_;
};

} // namespace report
