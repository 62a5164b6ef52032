// Footer and group summaries: accumulating a field over rows and the text of the result.
#include "platform/ui/GridSummary.h"

#include "platform/data/Field.h"
#include "platform/data/FieldValues.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/DBGridColumn.h"

#include <algorithm>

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

void GridRowCells::reserve(std::size_t fields) {
    fields_.reserve(fields);
    number_.reserve(fields);
    text_.reserve(fields);
    cells_.reserve(fields);
    dataSlots_.reserve(fields);
}

std::size_t GridRowCells::slotOf(const data::TField& field) {
    for (std::size_t slot = 0; slot < fields_.size(); ++slot)
        if (fields_[slot] == &field) return slot;
    fields_.push_back(&field);
    cells_.emplace_back();
    if (fields_.size() == 1) dataSet_ = &field.DataSet();
    dataSlots_.push_back(static_cast<std::size_t>(field.slot()));
    const data::TFieldType type = field.DataType();
    number_.push_back(data::isNumericType(type) || data::isDateTimeType(type) ? 1 : 0);
    text_.push_back(data::isTextType(type) ? 1 : 0);
    return fields_.size() - 1;
}

void GridRowCells::sumSlot(std::size_t slot) {
    if (std::find(summed_.begin(), summed_.end(), slot) != summed_.end()) return;
    summed_.push_back(slot);
    if (reals_.size() <= slot) reals_.resize(slot + 1);
}

bool GridRowCells::batchable() const {
    return std::all_of(fields_.begin(), fields_.end(), [this](const data::TField* field) {
        return &field->DataSet() == dataSet_ && field->slot() >= 0 && !field->validating();
    });
}

void GridRowCells::readEach() {
    for (std::size_t slot = 0; slot < fields_.size(); ++slot)
        cells_[slot] = fields_[slot]->cell();
}

GridSummaryRun::GridSummaryRun(const std::vector<TcxGridSummaryItem>& items, GridRowCells& cells)
    : items_(items) {
    for (std::size_t item = 0; item < items.size(); ++item) {
        const GridColumn* column = items[item].column;
        const data::TField* field = column != nullptr ? column->field() : nullptr;
        if (field == nullptr) continue;
        const Source source{item, cells.slotOf(*field)};
        if (GridSummaryAccumulator::sumsNumbers(items[item].kind, cells.number(source.slot))) {
            cells.sumSlot(source.slot);
            numbers_.push_back(source);
        } else {
            others_.push_back(source);
        }
    }
}

std::vector<rtl::Variant> GridSummaryRun::values(const std::vector<GridSummaryAccumulator>& sums) const {
    std::vector<rtl::Variant> out;
    out.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        out.push_back(sums[i].value(items_[i].kind));
    return out;
}

} // namespace ui
