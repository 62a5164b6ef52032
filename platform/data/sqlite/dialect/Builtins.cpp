// The table of Oracle built-in functions the front end translates.
#include "platform/data/sqlite/dialect/Builtins.h"

#include <algorithm>
#include <iterator>

namespace db::dialect {
namespace {

using K = BuiltinKind;

// Sorted by name for the binary search.
constexpr Builtin kBuiltins[] = {
    {"ABS", K::Oracle, 1, 1},
    {"ADD_MONTHS", K::Oracle, 2, 2},
    {"ASCII", K::Oracle, 1, 1},
    {"AVG", K::Aggregate, 1, 1},
    {"CEIL", K::Oracle, 1, 1},
    {"CHR", K::Oracle, 1, 1},
    {"COALESCE", K::Oracle, 1, -1},
    {"COUNT", K::Aggregate, 0, 1},
    {"CUME_DIST", K::Window, 0, 0},
    {"DECODE", K::Oracle, 3, -1},
    {"DENSE_RANK", K::Window, 0, 0},
    {"FIRST_VALUE", K::Window, 1, 1},
    {"FLOOR", K::Oracle, 1, 1},
    {"GREATEST", K::Oracle, 1, -1},
    {"INITCAP", K::Oracle, 1, 1},
    {"INSTR", K::Oracle, 2, 4},
    {"LAG", K::Window, 1, 3},
    {"LAST_DAY", K::Oracle, 1, 1},
    {"LAST_VALUE", K::Window, 1, 1},
    {"LEAD", K::Window, 1, 3},
    {"LEAST", K::Oracle, 1, -1},
    {"LENGTH", K::Oracle, 1, 1},
    {"LOWER", K::Oracle, 1, 1},
    {"LPAD", K::Oracle, 2, 3},
    {"LTRIM", K::Oracle, 1, 2},
    {"MAX", K::Aggregate, 1, 1},
    {"MIN", K::Aggregate, 1, 1},
    {"MOD", K::Oracle, 2, 2},
    {"MONTHS_BETWEEN", K::Oracle, 2, 2},
    {"NEXT_DAY", K::Oracle, 2, 2},
    {"NTILE", K::Window, 1, 1},
    {"NULLIF", K::Oracle, 2, 2},
    {"NVL", K::Oracle, 2, 2},
    {"NVL2", K::Oracle, 3, 3},
    {"PERCENT_RANK", K::Window, 0, 0},
    {"POWER", K::Oracle, 2, 2},
    {"RANK", K::Window, 0, 0},
    {"REPLACE", K::Oracle, 2, 3},
    {"ROUND", K::Oracle, 1, 2},
    {"ROW_NUMBER", K::Window, 0, 0},
    {"RPAD", K::Oracle, 2, 3},
    {"RTRIM", K::Oracle, 1, 2},
    {"SIGN", K::Oracle, 1, 1},
    {"SQRT", K::Oracle, 1, 1},
    {"SUBSTR", K::Oracle, 2, 3},
    {"SUM", K::Aggregate, 1, 1},
    {"TO_CHAR", K::Oracle, 1, 3},
    {"TO_DATE", K::Oracle, 1, 3},
    {"TO_NUMBER", K::Oracle, 1, 3},
    {"TRANSLATE", K::Oracle, 3, 3},
    {"TRUNC", K::Oracle, 1, 2},
    {"UPPER", K::Oracle, 1, 1},
    {"WM_CONCAT", K::Oracle, 1, 1},
};

static_assert(std::is_sorted(std::begin(kBuiltins), std::end(kBuiltins),
                             [](const Builtin& a, const Builtin& b) { return a.name < b.name; }));

} // namespace

const Builtin* findBuiltin(std::string_view name) {
    const auto it = std::lower_bound(std::begin(kBuiltins), std::end(kBuiltins), name,
                                     [](const Builtin& b, std::string_view n) { return b.name < n; });
    return it != std::end(kBuiltins) && it->name == name ? &*it : nullptr;
}

bool isAggregateName(std::string_view name) {
    return name == "COUNT" || name == "SUM" || name == "AVG" || name == "MIN" || name == "MAX" ||
           name == "WM_CONCAT";
}

} // namespace db::dialect
