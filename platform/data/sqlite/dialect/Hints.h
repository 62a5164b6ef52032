// The kind of each result column of a query, as far as its expressions tell it.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <functional>

namespace db::dialect {

// What an expression alone does not tell: the kinds of the names it reads and of the routines it
// calls, which the printer knows from the tables and variables in scope. Missing ones give Unknown.
struct HintLookup {
    std::function<ColumnHint(const Expr&)> name;      // a column, variable or routine read by name
    std::function<ColumnHint(const Expr&)> routine;   // a call of a server routine
    std::function<ColumnHint(const Query&)> subquery; // the first column of a scalar sub-select
};

ColumnHint hintOf(const Expr& e, const HintLookup& lookup = {});

// The kind of a column declared "NUMBER(15,2)", "VARCHAR2(60)", "DATE"...: NUMBER with a scale is
// decimal, with a precision only whole, without either Numeric; Unknown for a type it does not know.
ColumnHint hintOfDeclared(const std::string& declared);

} // namespace db::dialect
