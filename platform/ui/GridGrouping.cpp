// Grouping rows by column values in one pass, with their summaries.
#include "platform/ui/GridGrouping.h"

#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/ui/DBGridColumn.h"
#include "platform/ui/DBGridData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace ui {

namespace {

// Group values are compared as the grid compares them: texts by their bytes, other values by number,
// nulls all alike. A row's value is looked up from its cell without a copy; a group keeps its own.
struct GroupValueView {
    bool null = true;
    bool text = false;
    std::string_view bytes;
    double number = 0;
};

struct GroupValueKey {
    bool null = true;
    bool text = false;
    std::string bytes;
    double number = 0;
    GroupValueView view() const { return {null, text, bytes, number}; }
};

// The comparable value of a field's cell, as its variant compares: a text field's stored text is
// viewed in place, anything else goes through the variant (`scratch` holds a text made that way).
GroupValueView groupValueOfCell(const GridRowCells& cells, std::size_t slot, std::string& scratch) {
    const data::TField& field = cells.field(slot);
    const data::CellView& cell = cells.cell(slot);
    GroupValueView v;
    if (cell.isNull()) return v;
    v.null = false;
    if (cell.kind() == data::CellView::Kind::Text && cells.text(slot)) {
        v.text = true;
        v.bytes = cell.textView();
        return v;
    }
    const rtl::Variant typed = data::cellToVariant(field.DataType(), cell);
    v.text = typed.isText();
    if (!v.text) {
        v.number = typed.asDouble();
        return v;
    }
    scratch = typed.rawText();
    v.bytes = scratch;
    return v;
}

struct GroupValueHash {
    using is_transparent = void;
    std::size_t operator()(const GroupValueView& v) const {
        if (v.null) return 0;
        return v.text ? std::hash<std::string_view>()(v.bytes) : std::hash<double>()(v.number);
    }
    std::size_t operator()(const GroupValueKey& k) const { return (*this)(k.view()); }
};

struct GroupValueEqual {
    using is_transparent = void;
    static bool same(const GroupValueView& a, const GroupValueView& b) {
        if (a.null || b.null) return a.null == b.null;
        if (a.text != b.text) return false;
        return a.text ? a.bytes == b.bytes : a.number == b.number;
    }
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return same(viewOf(a), viewOf(b));
    }
    static GroupValueView viewOf(const GroupValueView& v) { return v; }
    static GroupValueView viewOf(const GroupValueKey& k) { return k.view(); }
};

// The building state beside each group: where its children are by value, its running summaries.
struct GroupWork {
    std::unordered_map<GroupValueKey, std::size_t, GroupValueHash, GroupValueEqual> index;
    std::vector<GroupWork> children;
    std::vector<GridSummaryAccumulator> sums;
    std::size_t id = 0; // names the group in a pass while `children` of the one above move
};
// Moved with its group, the index keeps its entries where they are.
static_assert(std::is_nothrow_move_constructible_v<GroupWork>);

// The group each text of a level was last found in, by the text and the group above, in a small table
// that most rows find theirs in (a level has few distinct values, and rows rarely come sorted by them)
// before the index hashes the whole text. A text of up to 16 bytes is told apart by its length and its
// first and last eight bytes; an entry views a longer text where the index keeps it, which stays put.
class RecentTexts {
public:
    std::optional<std::size_t> find(const GroupWork& parent, std::string_view text) const {
        const Key key = keyOf(parent, text);
        const std::size_t slot = slotOf(key);
        for (const std::size_t at : {slot, slot ^ 1}) {
            const Entry& entry = entries_[at];
            if (entry.key == key && (text.size() <= 16 || entry.text == text)) return entry.index;
        }
        return std::nullopt;
    }
    // `keptText` stays where it is while the table is used.
    void remember(const GroupWork& parent, std::string_view keptText, std::size_t index) {
        const Key key = keyOf(parent, keptText);
        const std::size_t slot = slotOf(key);
        // The pair of entries holds two texts; a third takes the place of the first.
        const std::size_t at =
            entries_[slot].key.parent == kNone || entries_[slot ^ 1].key.parent != kNone ? slot : slot ^ 1;
        entries_[at] = Entry{key, keptText, index};
    }

private:
    struct Key {
        std::size_t parent = kNone; // the id of the group above
        std::size_t size = 0;
        std::uint64_t head = 0; // the first eight bytes (fewer: as many as there are)
        std::uint64_t tail = 0; // the last eight
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::string_view text;
        std::size_t index = 0;
    };
    static constexpr int kSlotBits = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static std::uint64_t load(const char* p, std::size_t n) {
        std::uint64_t v = 0;
        std::memcpy(&v, p, n);
        return v;
    }
    static Key keyOf(const GroupWork& parent, std::string_view text) {
        const char* p = text.data();
        const std::size_t n = text.size();
        Key key{parent.id, n};
        if (n >= 8) {
            key.head = load(p, 8);
            key.tail = load(p + n - 8, 8);
        } else if (n >= 4) {
            key.head = load(p, 4);
            key.tail = load(p + n - 4, 4);
        } else if (n > 0) {
            key.head = load(p, 1) | load(p + n / 2, 1) << 8 | load(p + n - 1, 1) << 16;
        }
        return key;
    }
    static std::size_t slotOf(const Key& key) {
        std::uint64_t h = key.head * 0x9E3779B97F4A7C15ULL;
        h ^= key.tail + (key.size << 32) + key.parent * 0x94D049BB133111EBULL;
        return static_cast<std::size_t>((h * 0xC2B2AE3D27D4EB4FULL) >> (64 - kSlotBits));
    }

    std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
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
    GridRowCells cells;
    cells.reserve(groupColumns.size() + groupItems.size() + footerItems.size());
    std::vector<std::size_t> levelSlots;
    for (GridColumn* column : groupColumns)
        if (column->field() != nullptr) {
            levels.push_back(column);
            levelSlots.push_back(cells.slotOf(*column->field()));
        }
    const GridSummaryRun groupRun(groupItems, cells);
    const GridSummaryRun footerRun(footerItems, cells);
    std::vector<GridSummaryAccumulator> footerSums(footerItems.size());
    GroupWork root;
    std::string scratch;

    // The table pays for clearing it only over many rows; a short pass asks the index alone.
    constexpr int kRecentFromRows = 512;
    const bool recent = data.rowCount() >= kRecentFromRows;
    std::vector<RecentTexts> recentTexts(recent ? levels.size() : 0);
    std::size_t groupsMade = 0; // the root is 0
    static const std::string topKey;

    data.forEachRow([&](int row) {
        cells.read();
        footerRun.add(footerSums, cells);
        std::vector<GridGroup>* list = &groups_;
        GroupWork* work = &root;
        const std::string* key = &topKey;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const GroupValueView value = groupValueOfCell(cells, levelSlots[level], scratch);
            const bool text = recent && !value.null && value.text;
            std::optional<std::size_t> found;
            if (text) found = recentTexts[level].find(*work, value.bytes);
            if (!found) {
                auto at = work->index.find(value);
                if (at == work->index.end()) {
                    at = work->index
                             .emplace(GroupValueKey{value.null, value.text, std::string(value.bytes),
                                                    value.number},
                                      list->size())
                             .first;
                    GridGroup made;
                    made.column = levels[level];
                    made.text = levels[level]->displayText();
                    made.key = *key + made.text + '\x1f';
                    made.value = cells.field(levelSlots[level]).Value();
                    made.level = static_cast<int>(level);
                    list->push_back(std::move(made));
                    GroupWork& madeWork = work->children.emplace_back();
                    madeWork.sums.resize(groupItems.size());
                    madeWork.id = ++groupsMade;
                }
                found = at->second;
                if (text) recentTexts[level].remember(*work, at->first.bytes, at->second);
            }
            GridGroup& group = (*list)[*found];
            GroupWork& groupWork = work->children[*found];
            ++group.recordCount;
            groupRun.add(groupWork.sums, cells);
            if (level + 1 == levels.size()) group.rows.push_back(row);
            key = &group.key;
            list = &group.children;
            work = &groupWork;
        }
    });

    finishGroups(groups_, root.children, groupItems);
    footer_ = footerRun.values(footerSums);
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
