// Grouping rows by column values in one pass, with their summaries.
#include "platform/ui/GridGrouping.h"

#include "platform/data/Field.h"
#include "platform/ui/DBGridColumn.h"
#include "platform/ui/DBGridData.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace ui {

namespace {

// Group values are compared as the grid compares them: texts by their bytes, other values by number.
struct GroupValueHash {
    std::size_t operator()(const rtl::Variant& v) const {
        if (v.isText()) return std::hash<std::string>()(v.rawText());
        if (v.isNull() || v.isEmpty()) return 0;
        return std::hash<double>()(v.asDouble());
    }
};

struct GroupValueEqual {
    bool operator()(const rtl::Variant& a, const rtl::Variant& b) const {
        const bool aNull = a.isNull() || a.isEmpty();
        const bool bNull = b.isNull() || b.isEmpty();
        if (aNull || bNull) return aNull == bNull;
        if (a.isText() != b.isText()) return false;
        return a.isText() ? a.rawText() == b.rawText() : a.asDouble() == b.asDouble();
    }
};

// The building state beside each group: where its children are by value, its running summaries.
struct GroupWork {
    std::unordered_map<rtl::Variant, std::size_t, GroupValueHash, GroupValueEqual> index;
    std::vector<GroupWork> children;
    std::vector<GridSummaryAccumulator> sums;
};

bool groupValueBefore(const GridGroup& a, const GridGroup& b) {
    const bool aNull = a.value.isNull() || a.value.isEmpty();
    const bool bNull = b.value.isNull() || b.value.isEmpty();
    if (aNull || bNull) return aNull && !bNull;
    return (a.value <=> b.value) == std::partial_ordering::less;
}

// Summaries into the groups, then each level ordered by value.
void finishGroups(std::vector<GridGroup>& groups, std::vector<GroupWork>& work,
                  const std::vector<TcxGridSummaryItem>& items) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i].summaries.reserve(items.size());
        for (std::size_t k = 0; k < items.size(); ++k)
            groups[i].summaries.push_back(work[i].sums[k].value(items[k].kind));
        finishGroups(groups[i].children, work[i].children, items);
    }
    std::stable_sort(groups.begin(), groups.end(), groupValueBefore);
}

void collectGroupKeys(const std::vector<GridGroup>& groups, std::set<std::string>& keys) {
    for (const GridGroup& group : groups) {
        keys.insert(group.key);
        collectGroupKeys(group.children, keys);
    }
}

} // namespace

void GridGrouping::build(const GridDataController& data, const std::vector<GridColumn*>& groupColumns,
                         const std::vector<TcxGridSummaryItem>& groupItems,
                         const std::vector<TcxGridSummaryItem>& footerItems) {
    groups_.clear();
    footer_.clear();
    std::vector<GridColumn*> levels;
    for (GridColumn* column : groupColumns)
        if (column->field() != nullptr) levels.push_back(column);
    std::vector<const data::TField*> groupFields;
    for (const TcxGridSummaryItem& item : groupItems)
        groupFields.push_back(item.column != nullptr ? item.column->field() : nullptr);
    GridSummaryRun footer(footerItems);
    GroupWork root;

    data.forEachRow([&](int row) {
        footer.add();
        std::vector<GridGroup>* list = &groups_;
        GroupWork* work = &root;
        static const std::string topKey;
        const std::string* key = &topKey;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            rtl::Variant value = levels[level]->field()->Value();
            auto [at, fresh] = work->index.try_emplace(value, list->size());
            if (fresh) {
                GridGroup made;
                made.column = levels[level];
                made.text = levels[level]->displayText();
                made.key = *key + made.text + '\x1f';
                made.value = std::move(value);
                made.level = static_cast<int>(level);
                list->push_back(std::move(made));
                work->children.emplace_back().sums.resize(groupItems.size());
            }
            GridGroup& group = (*list)[at->second];
            GroupWork& groupWork = work->children[at->second];
            ++group.recordCount;
            for (std::size_t k = 0; k < groupFields.size(); ++k)
                if (groupFields[k] != nullptr) groupWork.sums[k].add(*groupFields[k], groupItems[k].kind);
            if (level + 1 == levels.size()) group.rows.push_back(row);
            key = &group.key;
            list = &group.children;
            work = &groupWork;
        }
    });

    finishGroups(groups_, root.children, groupItems);
    footer_.reserve(footer.size());
    for (std::size_t i = 0; i < footer.size(); ++i)
        footer_.push_back(footer.value(i));
}

void GridGrouping::setExpanded(const GridGroup& group, bool expanded) {
    if (expanded)
        expanded_.insert(group.key);
    else
        expanded_.erase(group.key);
}

void GridGrouping::expandAll() {
    collectGroupKeys(groups_, expanded_);
}

} // namespace ui
