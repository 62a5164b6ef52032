// ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, NEXT_DAY and EXTRACT on day counts.
#include "platform/data/sqlite/functions/DateCalc.h"
#include "platform/data/sqlite/functions/Groups.h"

#include <array>

namespace db::ora {
namespace {

void addMonthsFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultDate(addMonths(c.date(0), c.whole(1)));
}

void lastDayFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultDate(lastDay(c.date(0)));
}

void monthsBetweenFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultNumber(monthsBetween(c.date(0), c.date(1)));
}

void nextDayFn(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultDate(nextDay(c.date(0), c.text(1)));
}

// EXTRACT(field FROM d) printed as ora_extract('FIELD', d).
void extract(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultInteger(extractField(c.text(0), c.date(1)));
}

constexpr std::array kFunctionsDateFunctions = {
    FunctionDef{"ora_add_months", 2, addMonthsFn},
    FunctionDef{"ora_last_day", 1, lastDayFn},
    FunctionDef{"ora_months_between", 2, monthsBetweenFn},
    FunctionDef{"ora_next_day", 2, nextDayFn},
    FunctionDef{"ora_extract", 2, extract},
};

} // namespace

std::span<const FunctionDef> dateFunctions() {
    return kFunctionsDateFunctions;
}

} // namespace db::ora
