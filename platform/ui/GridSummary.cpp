// Footer and group summaries: accumulating a field over rows and the text of the result.
#include "platform/ui/GridSummary.h"

#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/DBGridColumn.h"

namespace ui {

// Sums of a field that does not store numbers go through its own conversion; min and max keep the
// field's values.
void GridSummaryAccumulator::addOther(const data::CellView& cell, const data::TField& field,
                                      TcxSummaryKind kind) {
    if (kind == TcxSummaryKind::skSum || kind == TcxSummaryKind::skAverage) {
        sum_.add(rtl::Number::of(field.AsFloat()));
        return;
    }
    if (kind != TcxSummaryKind::skMin && kind != TcxSummaryKind::skMax) return;
    rtl::Variant value = data::cellToVariant(field.DataType(), cell);
    if (min_.isEmpty() || value < min_) min_ = value;
    if (max_.isEmpty() || value > max_) max_ = std::move(value);
}

rtl::Variant GridSummaryAccumulator::value(TcxSummaryKind kind) const {
    if (kind == TcxSummaryKind::skCount) return rtl::Variant(count_);
    if (count_ == 0 || kind == TcxSummaryKind::skNone) return rtl::Variant::null();
    switch (kind) {
    case TcxSummaryKind::skSum:
        return rtl::Variant(sum_.total().real);
    case TcxSummaryKind::skAverage:
        return rtl::Variant(
            rtl::divideDecimal(sum_.total(), rtl::Number::of(static_cast<std::int64_t>(count_))).real);
    case TcxSummaryKind::skMin:
        return min_;
    default:
        return max_;
    }
}

std::string gridSummaryText(const TcxGridSummaryItem& item, const rtl::Variant& value) {
    if (value.isNull() || value.isEmpty()) return {};
    if (value.kind() == rtl::VarKind::Date)
        return rtl::FormatDateTime(item.format.empty() ? rtl::formatSettings().ShortDateFormat : item.format,
                                   value.asDateTime());
    if (value.isText()) return value.asString();
    return rtl::FormatFloat(item.format, value.asDouble());
}

std::size_t GridRowCells::slotOf(const data::TField& field) {
    for (std::size_t slot = 0; slot < fields_.size(); ++slot)
        if (fields_[slot] == &field) return slot;
    fields_.push_back(&field);
    cells_.emplace_back();
    const data::TFieldType type = field.DataType();
    number_.push_back(data::isNumericType(type) || data::isDateTimeType(type) ? 1 : 0);
    text_.push_back(data::isTextType(type) ? 1 : 0);
    return fields_.size() - 1;
}

void GridRowCells::read() {
    for (std::size_t slot = 0; slot < fields_.size(); ++slot)
        cells_[slot] = fields_[slot]->cell();
}

GridSummaryRun::GridSummaryRun(const std::vector<TcxGridSummaryItem>& items, GridRowCells& cells)
    : items_(items) {
    slots_.reserve(items.size());
    for (const TcxGridSummaryItem& item : items) {
        const data::TField* field = item.column != nullptr ? item.column->field() : nullptr;
        slots_.push_back(field != nullptr ? cells.slotOf(*field) : kNoField);
    }
}

void GridSummaryRun::add(std::vector<GridSummaryAccumulator>& sums, const GridRowCells& cells) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] != kNoField)
            sums[i].add(cells.cell(slots_[i]), cells.field(slots_[i]), items_[i].kind,
                        cells.number(slots_[i]));
}

std::vector<rtl::Variant> GridSummaryRun::values(const std::vector<GridSummaryAccumulator>& sums) const {
    std::vector<rtl::Variant> out;
    out.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        out.push_back(sums[i].value(items_[i].kind));
    return out;
}

} // namespace ui
