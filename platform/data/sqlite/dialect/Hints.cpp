// The kind of each result column of a query, as far as its expressions tell it.
#include "platform/data/sqlite/dialect/Hints.h"

#include <cctype>
#include <cstdlib>

namespace db::dialect {
namespace {

using H = ColumnHint;

bool numeric(H h) {
    return h == H::Integer || h == H::Number || h == H::Numeric;
}

// The kind of arithmetic on two numbers: whole when both are, decimal when either is, else what the
// values tell.
H arithmetic(H a, H b) {
    if (a == H::Integer && b == H::Integer) return H::Integer;
    if (a == H::Number || b == H::Number) return H::Number;
    return H::Numeric;
}

// The kind of a value that is one of several expressions: known only when every one that is not a
// null literal agrees (numbers of different kinds make the kind of their arithmetic).
class Merge {
public:
    explicit Merge(const HintLookup& lookup) : lookup_(lookup) {}
    void add(const Expr& e) {
        if (e.kind == ExprKind::Null) return;
        const H h = hintOf(e, lookup_);
        if (!any_)
            hint_ = h;
        else if (h != hint_)
            hint_ = numeric(h) && numeric(hint_) ? arithmetic(h, hint_) : H::Unknown;
        any_ = true;
    }
    void add(const std::vector<ExprPtr>& args, std::size_t from, std::size_t step, std::size_t end) {
        for (std::size_t i = from; i < end; i += step)
            add(*args[i]);
    }
    H hint() const { return hint_; }

private:
    const HintLookup& lookup_;
    bool any_ = false;
    H hint_ = H::Unknown;
};

H functionHint(const Expr& e, const HintLookup& lookup) {
    if (e.name.size() != 1 || e.name[0].quoted) return lookup.routine ? lookup.routine(e) : H::Unknown;
    const std::string& n = e.name[0].text;
    const auto arg = [&](std::size_t i) {
        return i < e.args.size() ? hintOf(*e.args[i], lookup) : H::Unknown;
    };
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
    Merge m(lookup);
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
    if (n == "SUM") { // a sum is a number whatever its argument reads
        const H a = arg(0);
        return numeric(a) ? a : H::Numeric;
    }
    if (n == "MIN" || n == "MAX" || n == "NULLIF" || n == "FIRST_VALUE" || n == "LAST_VALUE" || n == "LAG" ||
        n == "LEAD")
        return arg(0);
    return H::Unknown;
}

H binaryHint(const Expr& e, const HintLookup& lookup) {
    if (e.op == "||") return H::Text;
    if (e.op == "/") return H::Number;
    const H a = hintOf(*e.args[0], lookup);
    const H b = hintOf(*e.args[1], lookup);
    if (e.op == "+" || e.op == "-") {
        if (a == H::Date && b == H::Date) return e.op == "-" ? H::Number : H::Unknown;
        if (a == H::Date && numeric(b)) return H::Date;
        if (e.op == "+" && b == H::Date && numeric(a)) return H::Date;
        if (a == H::Date && b == H::Unknown) return H::Unknown;
    }
    if (numeric(a) && numeric(b)) return arithmetic(a, b);
    // Only numbers multiply: a bound value or an unknown name beside a number makes a number.
    if (e.op == "*" && (numeric(a) || numeric(b))) return H::Numeric;
    return H::Unknown;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

ColumnHint hintOfDeclared(const std::string& declared) {
    std::string t;
    for (char c : declared)
        if (c != ' ') t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (startsWith(t, "DATE") || startsWith(t, "TIMESTAMP")) return H::Date;
    for (const char* n : {"INTEGER", "INT", "SMALLINT"})
        if (t == n) return H::Integer;
    for (const char* n : {"FLOAT", "REAL", "DOUBLE", "BINARY_FLOAT", "BINARY_DOUBLE"})
        if (startsWith(t, n)) return H::Number;
    for (const char* n : {"NUMBER", "DECIMAL", "NUMERIC", "DEC"}) {
        if (!startsWith(t, n)) continue;
        const std::string rest = t.substr(std::string(n).size());
        if (rest.empty()) return H::Numeric;
        if (rest.front() != '(') continue;
        const auto comma = rest.find(',');
        if (comma == std::string::npos) return startsWith(rest, "(*") ? H::Numeric : H::Integer;
        return std::atoi(rest.c_str() + comma + 1) > 0 ? H::Number : H::Integer;
    }
    for (const char* n : {"VARCHAR", "NVARCHAR", "CHAR", "NCHAR", "CLOB", "NCLOB", "LONG"})
        if (startsWith(t, n)) return startsWith(t, "LONGRAW") ? H::Blob : H::Text;
    for (const char* n : {"BLOB", "RAW", "BFILE"})
        if (startsWith(t, n)) return H::Blob;
    return H::Unknown;
}

ColumnHint hintOf(const Expr& e, const HintLookup& lookup) {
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
    case ExprKind::Name:
        return lookup.name ? lookup.name(e) : H::Unknown;
    case ExprKind::Negate:
        return hintOf(*e.args[0], lookup);
    case ExprKind::Binary:
        return binaryHint(e, lookup);
    case ExprKind::Function:
        return functionHint(e, lookup);
    case ExprKind::Case: {
        Merge m(lookup);
        m.add(e.args, e.hasOperand ? 2 : 1, 2, e.args.size() - (e.hasElse ? 1 : 0));
        if (e.hasElse) m.add(*e.args.back());
        return m.hint();
    }
    case ExprKind::Subquery:
        return lookup.subquery ? lookup.subquery(*e.query) : H::Unknown;
    case ExprKind::Cast:
        return e.text.starts_with("NUMBER") || e.text.starts_with("INT") ? H::Number : H::Text;
    default:
        return H::Unknown;
    }
}

} // namespace db::dialect
