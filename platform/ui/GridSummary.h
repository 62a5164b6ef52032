// Summaries of a grid's rows for its footer and group footers: sum, count, min, max and average of a
// field, each with the display format that turns the value into the text shown.
#pragma once

#include "platform/data/CellView.h"
#include "platform/rtl/DecimalArith.h"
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
    // `cell` is `field`'s cell on the row visited; only what `kind` needs of it is read. `number`:
    // the field's type stores what it reads as a number (numbers and dates).
    void add(const data::CellView& cell, const data::TField& field, TcxSummaryKind kind, bool number) {
        if (cell.isNull()) return;
        ++count_;
        if (number && (kind == TcxSummaryKind::skSum || kind == TcxSummaryKind::skAverage))
            sum_.add(rtl::Number::of(cell.asReal()));
        else
            addOther(cell, field, kind);
    }
    rtl::Variant value(TcxSummaryKind kind) const;

private:
    void addOther(const data::CellView& cell, const data::TField& field, TcxSummaryKind kind);

    rtl::DecimalSum sum_; // on the values' decimal digits, as the database sums NUMBER
    long long count_ = 0;
    rtl::Variant min_;
    rtl::Variant max_;
};

// The text of an item's value: empty for null, the format applied otherwise.
std::string gridSummaryText(const TcxGridSummaryItem& item, const rtl::Variant& value);

// The distinct fields a pass over the rows reads, each read once per row and shared by everyone who
// summarises or groups by it. The cells are views, valid until the next row is visited.
class GridRowCells {
public:
    // The slot `field` is read into (the same slot for the same field).
    std::size_t slotOf(const data::TField& field);
    void read();
    const data::CellView& cell(std::size_t slot) const { return cells_[slot]; }
    const data::TField& field(std::size_t slot) const { return *fields_[slot]; }
    bool number(std::size_t slot) const { return number_[slot] != 0; }
    bool text(std::size_t slot) const { return text_[slot] != 0; }

private:
    std::vector<const data::TField*> fields_;
    std::vector<char> number_; // by the field's type, looked up once
    std::vector<char> text_;
    std::vector<data::CellView> cells_;
};

// A list of items over the cells of a GridRowCells: feeds a set of accumulators (one per item) the
// row just read, and gives their values.
class GridSummaryRun {
public:
    GridSummaryRun(const std::vector<TcxGridSummaryItem>& items, GridRowCells& cells);
    void add(std::vector<GridSummaryAccumulator>& sums, const GridRowCells& cells) const;
    std::vector<rtl::Variant> values(const std::vector<GridSummaryAccumulator>& sums) const;
    std::size_t size() const { return items_.size(); }

private:
    static constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
    const std::vector<TcxGridSummaryItem>& items_;
    std::vector<std::size_t> slots_; // kNoField for an item without a field
};

} // namespace ui
