// Queries: WITH clauses, compound queries (MINUS as EXCEPT) and their ORDER BY, LIMIT and OFFSET.
#include "platform/data/sqlite/dialect/Printer.h"

#include "platform/data/sqlite/dialect/SelectPrinter.h"

namespace db::dialect {
namespace {

// Removes the names a query's WITH clause made visible when the query is printed.
class CteNames {
public:
    CteNames(std::vector<std::vector<std::string>>& stack, const Query& q) : stack_(stack) {
        std::vector<std::string> names;
        for (const auto& cte : q.with)
            names.push_back(cte.name);
        stack_.push_back(std::move(names));
    }
    ~CteNames() { stack_.pop_back(); }
    CteNames(const CteNames&) = delete;
    CteNames& operator=(const CteNames&) = delete;

private:
    std::vector<std::vector<std::string>>& stack_;
};

bool simple(const Query& q) {
    return q.terms.size() == 1 && q.terms[0].select && q.orderBy.empty() && !q.fetch && !q.offset &&
           q.with.empty();
}

std::string withClause(const std::vector<std::string>& ctes, bool recursive) {
    if (ctes.empty()) return {};
    std::string out = recursive ? "WITH RECURSIVE " : "WITH ";
    for (std::size_t i = 0; i < ctes.size(); ++i)
        out += (i ? ", " : "") + ctes[i];
    return out + " ";
}

} // namespace

std::string Printer::query(const Query& q) {
    CteNames names(ctes_, q);
    std::vector<std::string> ctes;
    for (const auto& cte : q.with) {
        std::string text = identifier(cte.name);
        if (!cte.columns.empty()) {
            text += " (";
            for (std::size_t i = 0; i < cte.columns.size(); ++i)
                text += (i ? ", " : "") + identifier(cte.columns[i]);
            text += ")";
        }
        ctes.push_back(text + " AS (" + query(*cte.query) + ")");
    }
    std::string body;
    bool recursive = false;
    if (q.terms.size() == 1 && q.terms[0].select) {
        auto r = SelectPrinter(*this, *q.terms[0].select).print(q.orderBy, q.fetch.get(), q.offset.get());
        body = std::move(r.sql);
        recursive = !r.ctes.empty();
        ctes.insert(ctes.end(), r.ctes.begin(), r.ctes.end());
    } else if (q.terms.size() == 1) {
        body = query(*q.terms[0].nested);
        if (!q.orderBy.empty() || q.fetch || q.offset)
            body = "SELECT * FROM (" + body + ")" + compoundOrderBy(q.orderBy) +
                   limit({}, q.fetch.get(), q.offset.get());
    } else {
        for (const auto& term : q.terms) {
            switch (term.op) {
            case SetOp::None:
                break;
            case SetOp::Union:
                body += " UNION ";
                break;
            case SetOp::UnionAll:
                body += " UNION ALL ";
                break;
            case SetOp::Intersect:
                body += " INTERSECT ";
                break;
            case SetOp::Minus:
                body += " EXCEPT ";
                break;
            }
            body += member(term);
        }
        body += compoundOrderBy(q.orderBy) + limit({}, q.fetch.get(), q.offset.get());
    }
    return withClause(ctes, recursive) + body;
}

// A member of a compound query; SQLite takes no ORDER BY, LIMIT or WITH inside one, so a member
// that has them is read through a sub-select.
std::string Printer::member(const QueryTerm& term) {
    const Select* select = term.select ? term.select.get() : nullptr;
    if (!select && simple(*term.nested)) select = term.nested->terms[0].select.get();
    if (!select) return "SELECT * FROM (" + query(*term.nested) + ")";
    auto r = SelectPrinter(*this, *select).print({}, nullptr, nullptr);
    if (r.ctes.empty() && !r.hasTail) return r.sql;
    return "SELECT * FROM (" + withClause(r.ctes, true) + r.sql + ")";
}

// ORDER BY of a compound query names its columns by position or by name.
std::string Printer::compoundOrderBy(const std::vector<OrderItem>& items) {
    std::string out;
    for (const auto& item : items) {
        const Expr& e = *item.expr;
        out += out.empty() ? " ORDER BY " : ", ";
        if (e.kind == ExprKind::Name)
            out += quoted(e.name.back().text);
        else
            out += expression(e);
        out += orderSuffix(item);
    }
    return out;
}

std::string Printer::limit(const std::string& rownumBound, const Expr* fetch, const Expr* offset) {
    std::string bound = rownumBound;
    if (fetch) {
        const std::string f = expression(*fetch);
        bound = bound.empty() ? f : "min(" + bound + ", " + f + ")";
    }
    if (offset)
        return " LIMIT " + (bound.empty() ? std::string("-1") : bound) + " OFFSET " + expression(*offset);
    if (bound.empty()) return {};
    // ROWNUM cuts rows as they come: OFFSET 0 keeps SQLite from flattening the cut into an outer
    // query and sorting before it, which would pick other rows.
    return " LIMIT " + bound + (rownumBound.empty() ? "" : " OFFSET 0");
}

} // namespace db::dialect
