// ROWNUM conditions of a WHERE clause turned into the bound of a LIMIT.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"

#include <functional>
#include <string>
#include <vector>

namespace db::dialect {

// The bound of a LIMIT made of one or more conditions: literal bounds fold into one number, bounds
// with parameters are kept as printed SQL.
class LimitClause {
public:
    void addLiteral(long long value);
    void addExpression(std::string sql);
    bool any() const { return hasLiteral_ || !exprs_.empty(); }
    std::string text() const; // the smallest of the bounds; empty when there is none

private:
    bool hasLiteral_ = false;
    long long literal_ = 0;
    std::vector<std::string> exprs_;
};

// True when ROWNUM appears in the expression (outside sub-selects).
bool containsRownum(const Expr& e);

// Adds the bound of a conjunct `ROWNUM = 1`, `ROWNUM <= n` or `ROWNUM < n` (also written the other
// way round; n a number or a parameter, printed by `print`). False when the conjunct has another form.
bool addRownumBound(const Expr& conjunct, LimitClause& limit,
                    const std::function<std::string(const Expr&)>& print);

} // namespace db::dialect
