// Summaries of a grid's rows for its footer and group footers: sum, count, min, max and average of a
// field, each with the display format that turns the value into the text shown.
#pragma once

#include "platform/rtl/Variant.h"

#include <string>
#include <vector>

namespace data {
class TField;
}

namespace ui {

class GridColumn;

enum class TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

// Where a group summary shows: in the group row's text or in the group's footer line.
enum class TcxSummaryPosition { spGroup, spFooter };

struct TcxGridSummaryItem {
    GridColumn* column = nullptr; // the column it shows under; its field is summed
    TcxSummaryKind kind = TcxSummaryKind::skSum;
    // A FormatFloat picture (FormatDateTime for min and max of a date); empty: the plain number.
    std::string format;
    TcxSummaryPosition position = TcxSummaryPosition::spFooter;
};

// One item's running figures over the rows it has seen. Null values are skipped, as the database's
// aggregates skip them: count counts the values, an item without values is null (count 0).
class GridSummaryAccumulator {
public:
    // Reads only what `kind` needs of the field.
    void add(const data::TField& field, TcxSummaryKind kind);
    rtl::Variant value(TcxSummaryKind kind) const;

private:
    double sum_ = 0;
    long long count_ = 0;
    rtl::Variant min_;
    rtl::Variant max_;
};

// The text of an item's value: empty for null, the format applied otherwise.
std::string gridSummaryText(const TcxGridSummaryItem& item, const rtl::Variant& value);

// Accumulators for a list of items, fed one row at a time; the fields are looked up once.
class GridSummaryRun {
public:
    explicit GridSummaryRun(const std::vector<TcxGridSummaryItem>& items);
    // Reads the items' fields as they read now (the row being visited).
    void add();
    rtl::Variant value(std::size_t item) const;
    std::size_t size() const { return items_.size(); }

private:
    const std::vector<TcxGridSummaryItem>& items_;
    std::vector<const data::TField*> fields_;
    std::vector<GridSummaryAccumulator> sums_;
};

} // namespace ui
