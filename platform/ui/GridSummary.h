// Summaries of a grid's rows for its footer and group footers: sum, count, min, max and average of a
// field, each with the display format that turns the value into the text shown.
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Variant.h"

#include <string>
#include <vector>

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
        if (sumsNumbers(kind, number))
            sum_.add(rtl::Number::of(cell.asReal()));
        else
            addOther(cell, field, kind);
    }
    // A sum or average of numbers, given the value of a cell that is not null (read once for every
    // item of its field).
    void addNumber(rtl::SharedReal& value) {
        ++count_;
        sum_.add(value);
    }
    // Whether an item of `kind` over a field that stores numbers (`number`) adds them.
    static bool sumsNumbers(TcxSummaryKind kind, bool number) {
        return number && (kind == TcxSummaryKind::skSum || kind == TcxSummaryKind::skAverage);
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
    // Room for `fields` slots, so that taking them makes no list again.
    void reserve(std::size_t fields);
    // The slot `field` is read into (the same slot for the same field).
    std::size_t slotOf(const data::TField& field);
    // The slot's numbers are summed: each row's value is read once as a real for all its sums.
    void sumSlot(std::size_t slot);
    void read() {
        if (batch_ == Batch::unknown) batch_ = batchable() ? Batch::yes : Batch::no;
        if (batch_ == Batch::yes)
            dataSet_->readCells(dataSlots_.data(), dataSlots_.size(), cells_.data());
        else
            readEach();
        for (const std::size_t slot : summed_)
            if (!cells_[slot].isNull()) reals_[slot] = rtl::SharedReal(cells_[slot].asReal());
    }
    const data::CellView& cell(std::size_t slot) const { return cells_[slot]; }
    const data::TField& field(std::size_t slot) const { return *fields_[slot]; }
    bool number(std::size_t slot) const { return number_[slot] != 0; }
    bool text(std::size_t slot) const { return text_[slot] != 0; }
    // The value of a summed slot's cell when it is not null.
    rtl::SharedReal& real(std::size_t slot) { return reals_[slot]; }

private:
    // The fields' cells one by one.
    void readEach();
    // Whether the dataset can read every field's cell at once: all its fields, each with a cell of
    // its own, none reading a value being validated. A field reads that value only while its
    // OnValidate runs, so what holds on the first row holds on every row of a pass.
    bool batchable() const;

    std::vector<const data::TField*> fields_;
    std::vector<char> number_; // by the field's type, looked up once
    std::vector<char> text_;
    std::vector<data::CellView> cells_;
    std::vector<std::size_t> summed_; // the slots summed
    std::vector<rtl::SharedReal> reals_;
    // The fields' dataset and their cells there, read at once when batchable.
    const data::TDataSet* dataSet_ = nullptr;
    std::vector<std::size_t> dataSlots_;
    enum class Batch { unknown, yes, no } batch_ = Batch::unknown;
};

// A list of items over the cells of a GridRowCells: feeds a set of accumulators (one per item) the
// row just read, and gives their values.
class GridSummaryRun {
public:
    GridSummaryRun(const std::vector<TcxGridSummaryItem>& items, GridRowCells& cells);
    void add(std::vector<GridSummaryAccumulator>& sums, GridRowCells& cells) const {
        GridSummaryAccumulator* const sum = sums.data();
        for (const Source& source : numbers_)
            if (!cells.cell(source.slot).isNull()) sum[source.item].addNumber(cells.real(source.slot));
        for (const Source& source : others_)
            sum[source.item].add(cells.cell(source.slot), cells.field(source.slot), items_[source.item].kind,
                                 cells.number(source.slot));
    }
    std::vector<rtl::Variant> values(const std::vector<GridSummaryAccumulator>& sums) const;
    std::size_t size() const { return items_.size(); }

private:
    struct Source {
        std::size_t item = 0;
        std::size_t slot = 0;
    };
    const std::vector<TcxGridSummaryItem>& items_;
    // The items with a field: those that sum numbers (GridSummaryAccumulator::sumsNumbers), the rest.
    std::vector<Source> numbers_;
    std::vector<Source> others_;
};

} // namespace ui
