// Footer and group summaries: accumulating a field over rows and the text of the result.
#include "platform/ui/GridSummary.h"

#include "platform/data/Field.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/DBGridColumn.h"

namespace ui {

void GridSummaryAccumulator::add(const data::TField& field, TcxSummaryKind kind) {
    if (field.IsNull()) return;
    ++count_;
    if (kind == TcxSummaryKind::skSum || kind == TcxSummaryKind::skAverage) {
        sum_ += field.AsFloat();
        return;
    }
    if (kind != TcxSummaryKind::skMin && kind != TcxSummaryKind::skMax) return;
    rtl::Variant value = field.Value();
    if (min_.isEmpty() || value < min_) min_ = value;
    if (max_.isEmpty() || value > max_) max_ = std::move(value);
}

rtl::Variant GridSummaryAccumulator::value(TcxSummaryKind kind) const {
    if (kind == TcxSummaryKind::skCount) return rtl::Variant(count_);
    if (count_ == 0 || kind == TcxSummaryKind::skNone) return rtl::Variant::null();
    switch (kind) {
    case TcxSummaryKind::skSum:
        return rtl::Variant(sum_);
    case TcxSummaryKind::skAverage:
        return rtl::Variant(sum_ / static_cast<double>(count_));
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

GridSummaryRun::GridSummaryRun(const std::vector<TcxGridSummaryItem>& items)
    : items_(items), sums_(items.size()) {
    fields_.reserve(items.size());
    for (const TcxGridSummaryItem& item : items)
        fields_.push_back(item.column != nullptr ? item.column->field() : nullptr);
}

void GridSummaryRun::add() {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] != nullptr) sums_[i].add(*fields_[i], items_[i].kind);
}

rtl::Variant GridSummaryRun::value(std::size_t item) const {
    return sums_.at(item).value(items_.at(item).kind);
}

} // namespace ui
