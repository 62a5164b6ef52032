// ROWNUM conditions of a WHERE clause turned into the bound of a LIMIT.
#include "platform/data/sqlite/dialect/Rownum.h"

#include "platform/data/sqlite/dialect/AstWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace db::dialect {

void LimitClause::addLiteral(long long value) {
    value = std::max(value, 0LL);
    literal_ = hasLiteral_ ? std::min(literal_, value) : value;
    hasLiteral_ = true;
}

void LimitClause::addExpression(std::string sql) {
    exprs_.push_back(std::move(sql));
}

std::string LimitClause::text() const {
    std::vector<std::string> bounds = exprs_;
    if (hasLiteral_) bounds.insert(bounds.begin(), std::to_string(literal_));
    if (bounds.size() <= 1) return bounds.empty() ? std::string() : bounds.front();
    std::string out = "min(";
    for (std::size_t i = 0; i < bounds.size(); ++i)
        out += (i ? ", " : "") + bounds[i];
    return out + ")";
}

bool containsRownum(const Expr& e) {
    return anyInBlock(e, [](const Expr& x) { return x.kind == ExprKind::Rownum; });
}

bool addRownumBound(const Expr& conjunct, LimitClause& limit,
                    const std::function<std::string(const Expr&)>& print) {
    if (conjunct.kind != ExprKind::Compare) return false;
    const Expr* rownum = conjunct.args[0].get();
    const Expr* bound = conjunct.args[1].get();
    std::string op = conjunct.op;
    if (bound->kind == ExprKind::Rownum) {
        std::swap(rownum, bound);
        if (op == ">")
            op = "<";
        else if (op == ">=")
            op = "<=";
        else if (op != "=")
            return false;
    }
    if (rownum->kind != ExprKind::Rownum || (op != "=" && op != "<=" && op != "<")) return false;
    if (bound->kind == ExprKind::Number) {
        const double n = std::strtod(bound->text.c_str(), nullptr);
        if (op == "=")
            limit.addLiteral(n == 1 ? 1 : 0); // ROWNUM = 2 never holds: the first row fails it
        else if (op == "<=")
            limit.addLiteral(static_cast<long long>(std::floor(std::min(n, 9e18))));
        else
            limit.addLiteral(static_cast<long long>(std::ceil(std::min(n, 9e18))) - 1);
        return true;
    }
    if (bound->kind != ExprKind::Param) return false;
    const std::string p = print(*bound);
    if (op == "=")
        limit.addExpression("CASE WHEN " + p + " = 1 THEN 1 ELSE 0 END");
    else if (op == "<=")
        limit.addExpression("max(CAST(" + p + " AS INTEGER), 0)");
    else
        limit.addExpression("max(CAST(" + p + " AS INTEGER) - 1, 0)");
    return true;
}

} // namespace db::dialect
