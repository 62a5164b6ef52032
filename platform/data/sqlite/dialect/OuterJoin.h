// Oracle's (+) outer joins of a comma-separated FROM list, planned as LEFT JOINs.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace db::dialect {

struct JoinPlan {
    std::vector<std::size_t> order;           // FROM items in printing order
    std::vector<bool> outer;                  // per FROM item: LEFT JOINed
    std::vector<std::vector<const Expr*>> on; // per FROM item: the conditions of its ON clause
    std::vector<const Expr*> where;           // conditions that stay in WHERE
};

// True when a column marked (+) appears in the expression (outside sub-selects).
bool containsOuterMark(const Expr& e);

// Plans the joins of `itemCount` FROM items from the WHERE conjuncts. `owner` gives the FROM item
// of a column reference, or -1 when it names none of them. A conjunct with (+) columns of one item
// becomes part of that item's ON clause, and the item is LEFT JOINed after the items its other
// columns name. Raises rtl::DatabaseError for (+) on two items in one condition, (+) under OR, or
// joins that form a cycle.
JoinPlan planOuterJoins(std::size_t itemCount, const std::vector<const Expr*>& conjuncts,
                        const std::function<int(const Expr&)>& owner);

} // namespace db::dialect
