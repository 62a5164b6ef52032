// Oracle's built-in SQL functions as the front end knows them: how each prints and how many arguments it
// takes.
#pragma once

#include <string_view>

namespace db::dialect {

enum class BuiltinKind {
    Oracle,    // printed ora_<lower>(...), a registered function with Oracle's semantics
    Aggregate, // COUNT, SUM, AVG, MIN, MAX: SQLite's own
    Window,    // ROW_NUMBER, RANK...: SQLite's own, only with OVER
};

struct Builtin {
    std::string_view name; // upper-case Oracle name
    BuiltinKind kind;
    int minArgs;
    int maxArgs; // -1: any number
};

// The built-in of that upper-case name, or nullptr.
const Builtin* findBuiltin(std::string_view name);

// True for functions that aggregate rows when used without OVER (WM_CONCAT included).
bool isAggregateName(std::string_view name);

} // namespace db::dialect
