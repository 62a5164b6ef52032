// A view's rows grouped by the values of its group columns (hidden ones too), with the group
// summaries and the footer summaries, all gathered in one pass over the rows; and which groups are
// expanded, kept by the groups' values across passes.
#pragma once

#include "platform/ui/GridSummary.h"

#include <set>
#include <string>
#include <vector>

namespace ui {

class GridColumn;
class GridDataController;

struct GridGroup {
    GridColumn* column = nullptr; // the column grouped by at this level
    rtl::Variant value;
    std::string text; // the value as its column shows it
    int level = 0;
    std::string key; // the values down to this group: names it across passes
    int recordCount = 0;
    std::vector<GridGroup> children;     // the next level's groups (none at the last level)
    std::vector<int> rows;               // the data rows, at the last level, in the dataset's order
    std::vector<rtl::Variant> summaries; // one per group summary item
};

class GridGrouping {
public:
    // One pass over `data`'s rows. Groups of a level are ordered by value (nulls first); rows keep
    // the dataset's order within their group.
    void build(const GridDataController& data, const std::vector<GridColumn*>& groupColumns,
               const std::vector<TcxGridSummaryItem>& groupItems,
               const std::vector<TcxGridSummaryItem>& footerItems);
    const std::vector<GridGroup>& groups() const { return groups_; }
    const std::vector<rtl::Variant>& footer() const { return footer_; }

    bool expanded(const GridGroup& group) const { return expanded_.contains(group.key); }
    void setExpanded(const GridGroup& group, bool expanded);
    // Every group built now, at every level.
    void expandAll();
    void collapseAll() { expanded_.clear(); }

private:
    std::vector<GridGroup> groups_;
    std::vector<rtl::Variant> footer_;
    std::set<std::string> expanded_;
};

} // namespace ui
