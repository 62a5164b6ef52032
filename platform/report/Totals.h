// The running totals of calc items: sum, count, minimum, maximum and average over the rows printed.
#pragma once

#include "platform/report/Item.h"
#include "platform/rtl/Variant.h"

namespace report {

class Total {
public:
    // A row: null values count as a row but add nothing to the sum, minimum, maximum or average.
    void add(const rtl::Variant& value);
    void reset() { *this = Total(); }
    // Sum and average of no values are 0; minimum and maximum of no values are null.
    rtl::Variant value(CalcKind kind) const;

private:
    long rows_ = 0;
    long values_ = 0;
    double sum_ = 0;
    double min_ = 0;
    double max_ = 0;
};

} // namespace report
