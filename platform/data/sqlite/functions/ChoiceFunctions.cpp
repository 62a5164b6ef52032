// NVL, NVL2, DECODE, COALESCE, NULLIF, GREATEST and LEAST: choices between arguments, comparing as
// Oracle does after converting to the kind of a reference argument.
#include "platform/data/sqlite/functions/Groups.h"
#include "platform/data/sqlite/functions/OraError.h"

#include <array>

namespace db::ora {
namespace {

// Any: no conversion (a null first result).
enum class Kind { Number, Text, Any };

Kind kindOf(const Call& c, int i) {
    return c.isNumeric(i) ? Kind::Number : Kind::Text;
}

// Three-way comparison of two non-null arguments read as `kind`.
int compare(const Call& c, int i, int j, Kind kind) {
    if (kind == Kind::Number) {
        const Number a = c.number(i), b = c.number(j);
        if (a.isInteger && b.isInteger) return (a.integer > b.integer) - (a.integer < b.integer);
        return (a.real > b.real) - (a.real < b.real);
    }
    const int r = c.text(i).compare(c.text(j));
    return (r > 0) - (r < 0);
}

// The argument converted to `kind` (as Oracle returns the kind of the first result).
void resultAs(Call& c, int i, Kind kind) {
    if (c.isNull(i))
        c.resultNull();
    else if (kind == Kind::Number && !c.isNumeric(i))
        c.resultNumber(c.number(i));
    else if (kind == Kind::Text && c.isNumeric(i))
        c.resultText(c.text(i));
    else
        c.resultArgument(i);
}

void nvl(Call& c) {
    c.resultArgument(c.isNull(0) ? 1 : 0);
}

void nvl2(Call& c) {
    c.resultArgument(c.isNull(0) ? 2 : 1);
}

// DECODE(expr, search, result [, search, result]... [, default]): null matches null.
void decode(Call& c) {
    if (c.count() < 3) raise(938, "not enough arguments for function");
    // Searches compare as the first search that is not null.
    int firstSearch = 1;
    while (firstSearch + 2 < c.count() && c.isNull(firstSearch))
        firstSearch += 2;
    const Kind searchKind = kindOf(c, firstSearch);
    const Kind resultKind = c.isNull(2) ? Kind::Any : kindOf(c, 2);
    for (int s = 1; s + 1 < c.count(); s += 2) {
        const bool match =
            c.isNull(0) || c.isNull(s) ? c.isNull(0) && c.isNull(s) : compare(c, 0, s, searchKind) == 0;
        if (match) return resultAs(c, s + 1, resultKind);
    }
    if ((c.count() - 1) % 2 == 1) return resultAs(c, c.count() - 1, resultKind);
    c.resultNull();
}

void coalesce(Call& c) {
    for (int i = 0; i < c.count(); ++i)
        if (!c.isNull(i)) return c.resultArgument(i);
    c.resultNull();
}

void nullif(Call& c) {
    if (c.isNull(0)) return c.resultNull();
    if (!c.isNull(1) && compare(c, 0, 1, kindOf(c, 0)) == 0) return c.resultNull();
    c.resultArgument(0);
}

// GREATEST (sign 1) and LEAST (sign -1): null when any argument is null.
void extreme(Call& c, int sign) {
    if (c.count() < 1) raise(938, "not enough arguments for function");
    if (c.anyNull()) return c.resultNull();
    const Kind kind = kindOf(c, 0);
    int best = 0;
    for (int i = 1; i < c.count(); ++i)
        if (compare(c, i, best, kind) * sign > 0) best = i;
    resultAs(c, best, kind);
}

void greatest(Call& c) {
    extreme(c, 1);
}

void least(Call& c) {
    extreme(c, -1);
}

constexpr std::array kFunctions = {
    FunctionDef{"ora_nvl", 2, nvl},        FunctionDef{"ora_nvl2", 3, nvl2},
    FunctionDef{"ora_decode", -1, decode}, FunctionDef{"ora_coalesce", -1, coalesce},
    FunctionDef{"ora_nullif", 2, nullif},  FunctionDef{"ora_greatest", -1, greatest},
    FunctionDef{"ora_least", -1, least},
};

} // namespace

std::span<const FunctionDef> choiceFunctions() {
    return kFunctions;
}

} // namespace db::ora
