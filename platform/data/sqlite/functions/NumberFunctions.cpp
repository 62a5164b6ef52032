// Arithmetic functions, ROUND and TRUNC of numbers and dates, and the decimal + - * / operators.
#include "platform/data/sqlite/functions/DateCalc.h"
#include "platform/data/sqlite/functions/Groups.h"
#include "platform/data/sqlite/functions/Numeric.h"
#include "platform/data/sqlite/functions/OraError.h"

#include "platform/rtl/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace db::ora {
namespace {

[[noreturn]] void outOfRange(const Call& c, int i) {
    raise(1428, "argument '" + c.text(i) + "' is out of range");
}

void abs(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const Number n = c.number(0);
    if (n.isInteger && n.integer != std::numeric_limits<std::int64_t>::min())
        return c.resultInteger(n.integer < 0 ? -n.integer : n.integer);
    c.resultNumber(std::fabs(n.real));
}

void sign(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const double v = c.real(0);
    c.resultInteger((v > 0) - (v < 0));
}

void mod(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultNumber(modulo(c.number(0), c.number(1)));
}

void floor(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const Number n = c.number(0);
    n.isInteger ? c.resultInteger(n.integer) : c.resultNumber(std::floor(n.real));
}

void ceil(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const Number n = c.number(0);
    n.isInteger ? c.resultInteger(n.integer) : c.resultNumber(std::ceil(n.real));
}

void power(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const double v = std::pow(c.real(0), c.real(1));
    if (std::isnan(v)) outOfRange(c, 0);
    c.resultNumber(v);
}

void sqrt(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const double v = c.real(0);
    if (v < 0) outOfRange(c, 0);
    c.resultNumber(std::sqrt(v));
}

// The second argument of ROUND and TRUNC is a date unit when it is text that is not a number.
bool isDateUnit(const Call& c) {
    return c.count() == 2 && c.isText(1) && !parseNumber(c.text(1));
}

int digits(const Call& c) {
    return c.count() == 2 ? static_cast<int>(std::clamp<std::int64_t>(c.whole(1), -400, 400)) : 0;
}

void round(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (isDateUnit(c)) return c.resultDate(roundDate(c.date(0), c.text(1)));
    const Number n = c.number(0);
    const int d = digits(c);
    if (n.isInteger && d >= 0) return c.resultInteger(n.integer);
    c.resultNumber(rtl::roundHalfAway(n.real, d));
}

void trunc(Call& c) {
    if (c.anyNull()) return c.resultNull();
    if (isDateUnit(c)) return c.resultDate(truncDate(c.date(0), c.text(1)));
    const Number n = c.number(0);
    const int d = digits(c);
    if (n.isInteger && d >= 0) return c.resultInteger(n.integer);
    c.resultNumber(truncDecimal(n.real, d));
}

void divide(Call& c) {
    if (c.anyNull()) return c.resultNull();
    const Number a = c.number(0), b = c.number(1);
    if (b.real == 0) raise(1476, "divisor is equal to zero");
    c.resultNumber(divideDecimal(a, b));
}

void add(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultNumber(addDecimal(c.number(0), c.number(1)));
}

void subtract(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultNumber(subtractDecimal(c.number(0), c.number(1)));
}

void multiply(Call& c) {
    if (c.anyNull()) return c.resultNull();
    c.resultNumber(multiplyDecimal(c.number(0), c.number(1)));
}

constexpr std::array kFunctionsNumberFunctions = {
    FunctionDef{"ora_abs", 1, abs},      FunctionDef{"ora_sign", 1, sign},
    FunctionDef{"ora_mod", 2, mod},      FunctionDef{"ora_floor", 1, floor},
    FunctionDef{"ora_ceil", 1, ceil},    FunctionDef{"ora_power", 2, power},
    FunctionDef{"ora_sqrt", 1, sqrt},    FunctionDef{"ora_round", 1, round},
    FunctionDef{"ora_round", 2, round},  FunctionDef{"ora_trunc", 1, trunc},
    FunctionDef{"ora_trunc", 2, trunc},  FunctionDef{"ora_div", 2, divide},
    FunctionDef{"ora_add", 2, add},      FunctionDef{"ora_sub", 2, subtract},
    FunctionDef{"ora_mul", 2, multiply},
};

} // namespace

std::span<const FunctionDef> numberFunctions() {
    return kFunctionsNumberFunctions;
}

} // namespace db::ora
