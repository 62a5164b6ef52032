// The kind of each result column of a query, as far as its expressions tell it.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <vector>

namespace db::dialect {

ColumnHint hintOf(const Expr& e);

// One hint per select item of the query's first block; empty when that block selects * or T.*,
// whose columns the statement alone does not tell.
std::vector<ColumnHint> columnHints(const Query& q);

} // namespace db::dialect
