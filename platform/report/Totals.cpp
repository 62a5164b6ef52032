// Running totals.
#include "platform/report/Totals.h"

#include <algorithm>

namespace report {

void Total::add(const rtl::Variant& value) {
    ++rows_;
    if (value.isNull() || value.isEmpty()) return;
    double d = 0;
    try {
        d = value.asDouble();
    } catch (const rtl::Error&) {
        return; // a text that is no number adds nothing
    }
    sum_ += d;
    min_ = values_ == 0 ? d : std::min(min_, d);
    max_ = values_ == 0 ? d : std::max(max_, d);
    ++values_;
}

rtl::Variant Total::value(CalcKind kind) const {
    switch (kind) {
    case CalcKind::sum:
        return sum_;
    case CalcKind::count:
        return static_cast<int>(rows_);
    case CalcKind::minimum:
        return values_ ? rtl::Variant(min_) : rtl::Null();
    case CalcKind::maximum:
        return values_ ? rtl::Variant(max_) : rtl::Null();
    case CalcKind::average:
        return values_ ? rtl::Variant(sum_ / static_cast<double>(values_)) : rtl::Variant(0.0);
    }
    return rtl::Null();
}

} // namespace report
