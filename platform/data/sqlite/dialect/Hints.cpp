// The kind of each result column of a query, as far as its expressions tell it.
#include "platform/data/sqlite/dialect/Hints.h"

namespace db::dialect {
namespace {

using H = ColumnHint;

bool numeric(H h) {
    return h == H::Integer || h == H::Number;
}

// The kind of a value that is one of several expressions: known only when every one that is not a
// null literal agrees (integers and decimals make a decimal).
class Merge {
public:
    void add(const Expr& e) {
        if (e.kind == ExprKind::Null) return;
        const H h = hintOf(e);
        if (!any_)
            hint_ = h;
        else if (h != hint_)
            hint_ = numeric(h) && numeric(hint_) ? H::Number : H::Unknown;
        any_ = true;
    }
    void add(const std::vector<ExprPtr>& args, std::size_t from, std::size_t step, std::size_t end) {
        for (std::size_t i = from; i < end; i += step)
            add(*args[i]);
    }
    H hint() const { return hint_; }

private:
    bool any_ = false;
    H hint_ = H::Unknown;
};

H functionHint(const Expr& e) {
    if (e.name.size() != 1 || e.name[0].quoted) return H::Unknown; // a server routine
    const std::string& n = e.name[0].text;
    const auto arg = [&](std::size_t i) { return i < e.args.size() ? hintOf(*e.args[i]) : H::Unknown; };
    for (auto d : {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY"})
        if (n == d) return H::Date;
    for (auto t : {"TO_CHAR", "SUBSTR", "LPAD", "RPAD", "LTRIM", "RTRIM", "REPLACE", "TRANSLATE", "INITCAP",
                   "UPPER", "LOWER", "CHR", "WM_CONCAT"})
        if (n == t) return H::Text;
    for (auto i : {"COUNT", "LENGTH", "INSTR", "ASCII", "ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE", "SIGN"})
        if (n == i) return H::Integer;
    for (auto x : {"TO_NUMBER", "MONTHS_BETWEEN", "AVG", "ABS", "MOD", "FLOOR", "CEIL", "POWER", "SQRT",
                   "PERCENT_RANK", "CUME_DIST"})
        if (n == x) return H::Number;
    if (n == "TRUNC" || n == "ROUND") {
        const H a = arg(0);
        if (a == H::Date || (e.args.size() == 2 && e.args[1]->kind == ExprKind::String)) return H::Date;
        return numeric(a) ? H::Number : H::Unknown;
    }
    Merge m;
    if (n == "NVL" || n == "COALESCE" || n == "GREATEST" || n == "LEAST") {
        m.add(e.args, 0, 1, e.args.size());
        return m.hint();
    }
    if (n == "NVL2") {
        m.add(e.args, 1, 1, e.args.size());
        return m.hint();
    }
    if (n == "DECODE") { // results are the 3rd, 5th... arguments and a trailing default
        m.add(e.args, 2, 2, e.args.size());
        if (e.args.size() % 2 == 0) m.add(*e.args.back());
        return m.hint();
    }
    if (n == "SUM" || n == "MIN" || n == "MAX" || n == "NULLIF" || n == "FIRST_VALUE" || n == "LAST_VALUE" ||
        n == "LAG" || n == "LEAD")
        return arg(0);
    return H::Unknown;
}

H binaryHint(const Expr& e) {
    if (e.op == "||") return H::Text;
    if (e.op == "/") return H::Number;
    const H a = hintOf(*e.args[0]);
    const H b = hintOf(*e.args[1]);
    if (e.op == "+" || e.op == "-") {
        if (a == H::Date && b == H::Date) return e.op == "-" ? H::Number : H::Unknown;
        if (a == H::Date && numeric(b)) return H::Date;
        if (e.op == "+" && b == H::Date && numeric(a)) return H::Date;
        if (a == H::Date && b == H::Unknown) return H::Unknown;
    }
    if (numeric(a) && numeric(b)) return a == H::Integer && b == H::Integer ? H::Integer : H::Number;
    return H::Unknown;
}

const Select* firstBlock(const Query& q) {
    const auto& t = q.terms.front();
    return t.select ? t.select.get() : firstBlock(*t.nested);
}

} // namespace

ColumnHint hintOf(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Number:
        return e.text.find_first_of(".eE") == std::string::npos ? H::Integer : H::Number;
    case ExprKind::String:
    case ExprKind::User:
    case ExprKind::Trim:
        return H::Text;
    case ExprKind::DateValue:
    case ExprKind::Sysdate:
        return H::Date;
    case ExprKind::Rownum:
    case ExprKind::Level:
    case ExprKind::Sequence:
    case ExprKind::Extract:
        return H::Integer;
    case ExprKind::Negate:
        return hintOf(*e.args[0]);
    case ExprKind::Binary:
        return binaryHint(e);
    case ExprKind::Function:
        return functionHint(e);
    case ExprKind::Case: {
        Merge m;
        m.add(e.args, e.hasOperand ? 2 : 1, 2, e.args.size() - (e.hasElse ? 1 : 0));
        if (e.hasElse) m.add(*e.args.back());
        return m.hint();
    }
    case ExprKind::Subquery: {
        const auto hints = columnHints(*e.query);
        return hints.empty() ? H::Unknown : hints.front();
    }
    case ExprKind::Cast:
        return e.text.starts_with("NUMBER") || e.text.starts_with("INT") ? H::Number : H::Text;
    default:
        return H::Unknown;
    }
}

std::vector<ColumnHint> columnHints(const Query& q) {
    const Select* s = firstBlock(q);
    // "SELECT * FROM (inline view)" has the view's columns, in its order.
    if (s->items.size() == 1 && s->items[0].expr->kind == ExprKind::Star && s->from.size() == 1 &&
        s->from[0].subquery)
        return columnHints(*s->from[0].subquery);
    std::vector<ColumnHint> hints;
    for (const auto& item : s->items) {
        if (item.expr->kind == ExprKind::Star) return {};
        hints.push_back(hintOf(*item.expr));
    }
    return hints;
}

} // namespace db::dialect
