// Visits the expressions of one query block's expression tree, without entering sub-selects.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"

namespace db::dialect {

// Calls f on e and on every expression below it (window clauses included) that belongs to the same
// query block; sub-selects are not entered.
template <class F> void visitBlock(const Expr& e, F&& f) {
    f(e);
    for (const auto& a : e.args)
        visitBlock(*a, f);
    if (e.over) {
        for (const auto& p : e.over->partitionBy)
            visitBlock(*p, f);
        for (const auto& o : e.over->orderBy)
            visitBlock(*o.expr, f);
        for (const auto& b : e.over->frame)
            if (b.offset) visitBlock(*b.offset, f);
    }
}

template <class Pred> bool anyInBlock(const Expr& e, Pred&& pred) {
    bool found = false;
    visitBlock(e, [&](const Expr& x) { found = found || pred(x); });
    return found;
}

} // namespace db::dialect
