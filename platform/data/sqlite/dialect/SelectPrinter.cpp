// Prints one select block, turning (+) joins, ROWNUM conditions and CONNECT BY into SQLite's terms.
#include "platform/data/sqlite/dialect/SelectPrinter.h"

#include "platform/data/sqlite/dialect/AstWalk.h"
#include "platform/data/sqlite/dialect/Builtins.h"
#include "platform/rtl/Error.h"

#include <set>
#include <utility>

namespace db::dialect {
namespace {

void splitAnd(const Expr* e, std::vector<const Expr*>& out) {
    if (!e) return;
    if (e->kind == ExprKind::And) {
        splitAnd(e->args[0].get(), out);
        splitAnd(e->args[1].get(), out);
    } else {
        out.push_back(e);
    }
}

// Sets a printer flag for the lifetime of the guard.
template <class T> class Setting {
public:
    Setting(T& target, T value) : target_(target), saved_(std::exchange(target, std::move(value))) {}
    ~Setting() { target_ = std::move(saved_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    T& target_;
    T saved_;
};

bool isAggregate(const Expr& x) {
    return x.kind == ExprKind::Function && !x.over && x.name.size() == 1 && !x.name[0].quoted &&
           isAggregateName(x.name[0].text);
}

bool isWindow(const Expr& x) {
    return x.kind == ExprKind::Function && x.over;
}

// Whether `e` reads a column of its block outside every aggregate (sub-selects are not entered).
template <class IsColumn> bool columnOutsideAggregate(const Expr& e, const IsColumn& isColumn) {
    if (isAggregate(e)) return false;
    if (e.kind == ExprKind::Name) return isColumn(e);
    for (const auto& a : e.args)
        if (columnOutsideAggregate(*a, isColumn)) return true;
    if (e.over) {
        for (const auto& p : e.over->partitionBy)
            if (columnOutsideAggregate(*p, isColumn)) return true;
        for (const auto& o : e.over->orderBy)
            if (columnOutsideAggregate(*o.expr, isColumn)) return true;
    }
    return false;
}

const std::string kLevel = "\"__LEVEL\"";
const std::string kPrior = "\"__PRIOR\"";

} // namespace

int SelectPrinter::owner(const Expr& x) const {
    const Name& n = x.name;
    if (n.size() == 1) return entries_.size() == 1 ? 0 : -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        if (n.size() == 2 && !e.key.empty() && Printer::sameName(e.key, n[0].text))
            return static_cast<int>(i);
        if (n.size() == 3 && e.kind == ScopeEntry::Kind::Table &&
            Printer::sameName(e.table, n[0].text + "." + n[1].text))
            return static_cast<int>(i);
    }
    return -1;
}

SelectPrinter::Result SelectPrinter::print(const std::vector<OrderItem>& orderBy, const Expr* fetch,
                                           const Expr* offset) {
    for (const auto& ref : s_.from) {
        entries_.push_back(p_.scopeEntry(ref));
        // Two tables of one name from different schemas, neither aliased: SCHEMA.TABLE.COLUMN tells
        // them apart, so the second gets a qualifier of its own.
        auto& e = entries_.back();
        for (std::size_t j = 0; ref.alias.empty() && j + 1 < entries_.size(); ++j)
            if (!e.key.empty() && Printer::sameName(entries_[j].key, e.key))
                e.qualifier = Printer::quoted(e.key + "$" + std::to_string(entries_.size()));
    }
    const int h = s_.connectBy ? hierarchyItem() : -1;
    Result r;
    if (h >= 0) r.ctes.push_back(connectByCte(h));
    Printer::Scope scope(p_, entries_);
    for (std::size_t i = 0; i < s_.from.size(); ++i)
        sources_.push_back(static_cast<int>(i) == h ? cteName_ + " " + entries_[i].qualifier
                                                    : p_.tableSource(s_.from[i], entries_[i]));
    Setting level(p_.levelExpr_, h >= 0 ? entries_[h].qualifier + "." + kLevel : std::string());

    std::vector<const Expr*> conjuncts, rest;
    splitAnd(s_.where.get(), conjuncts);
    LimitClause rownum;
    for (const Expr* c : conjuncts) {
        if (!containsRownum(*c))
            rest.push_back(c);
        else if (!addRownumBound(*c, rownum, [this](const Expr& e) { return p_.expression(e); }))
            Printer::fail("unsupported use of ROWNUM", c->line);
    }
    bool marks = false;
    for (const Expr* c : rest)
        marks = marks || containsOuterMark(*c);
    JoinPlan plan;
    if (marks) {
        for (const auto& ref : s_.from)
            if (ref.join != JoinKind::First && ref.join != JoinKind::Comma)
                Printer::fail("(+) together with ANSI joins", ref.line);
        plan = planOuterJoins(s_.from.size(), rest, [this](const Expr& e) { return owner(e); });
    } else {
        plan.where = rest;
    }

    items();
    checkSingleGroup();
    const std::string from = fromClause(plan, marks);
    const std::string conditions = joinedConditions(plan.where);
    const std::string where = conditions.empty() ? "" : " WHERE " + conditions;
    const std::string groupHaving = groupAndHaving();
    std::string order;
    {
        Setting allow(p_.rownumAllowed_, true);
        order = p_.orderBy(orderBy);
    }
    std::string select = s_.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (std::size_t i = 0; i < itemSql_.size(); ++i)
        select += (i ? ", " : "") + itemSql_[i];

    const bool grouped = !s_.groupBy.empty() || s_.having || s_.distinct || anyInItems(isAggregate);
    const bool windows = anyInItems(isWindow);
    std::string tail;
    if (!rownum.any() || (orderBy.empty() && !grouped && !windows)) {
        // Oracle counts ROWNUM before ORDER BY and grouping: a plain LIMIT only when there are none.
        const bool dualOnly = entries_.size() == 1 && entries_[0].kind == ScopeEntry::Kind::Dual && !hasStar_;
        tail = groupHaving + order + p_.limit(rownum.text(), fetch, offset);
        r.sql = select + (dualOnly ? "" : " FROM " + from) + where + tail;
    } else if (s_.from.size() == 1 && h < 0) {
        // One table: take the first rows of it in a sub-select that keeps its qualifier.
        std::string inner =
            "(SELECT * FROM " + sources_[0] + where + " LIMIT " + rownum.text() + " OFFSET 0)";
        if (!entries_[0].qualifier.empty()) inner += " " + entries_[0].qualifier;
        tail = groupHaving + order + p_.limit({}, fetch, offset);
        r.sql = select + " FROM " + inner + tail;
    } else if (!grouped && !windows) {
        // A join: number and cut the rows first, then sort them by the output columns.
        tail = outerOrderBy(orderBy) + p_.limit({}, fetch, offset);
        r.sql = "SELECT * FROM (" + select + " FROM " + from + where + " LIMIT " + rownum.text() +
                " OFFSET 0)" + tail;
    } else {
        Printer::fail("unsupported use of ROWNUM with grouping over a join", s_.line);
    }
    r.hasTail = !order.empty() || tail.find(" LIMIT ") != std::string::npos;
    return r;
}

int SelectPrinter::hierarchyItem() const {
    int h = 0;
    if (entries_.size() > 1) {
        std::set<int> items;
        bool unknown = false;
        auto collect = [&](const Expr& x) {
            if (x.kind != ExprKind::Name) return;
            const int o = owner(x);
            if (o < 0)
                unknown = true;
            else
                items.insert(o);
        };
        visitBlock(*s_.connectBy, collect);
        if (s_.startWith) visitBlock(*s_.startWith, collect);
        if (items.size() > 1) Printer::fail("unsupported construct CONNECT BY over several tables", s_.line);
        if (items.empty() || unknown)
            Printer::fail("CONNECT BY over a join needs qualified column names", s_.line);
        h = *items.begin();
    }
    if (entries_[h].kind == ScopeEntry::Kind::Dual)
        Printer::fail("unsupported construct CONNECT BY on DUAL", s_.line);
    return h;
}

std::string SelectPrinter::connectByCte(int h) {
    auto& e = entries_[h];
    if (e.qualifier.empty()) { // an unaliased sub-select
        e.key = "__H";
        e.qualifier = "\"__H\"";
    }
    cteName_ = Printer::quoted("__CB" + std::to_string(++p_.cteCount_));
    const std::string source = p_.tableSource(s_.from[h], e);
    Printer::Scope scope(p_, {e});
    std::string start, link;
    if (s_.startWith) {
        Setting level(p_.levelExpr_, std::string("1"));
        start = " WHERE " + p_.expression(*s_.startWith);
    }
    {
        Setting prior(p_.priorQualifier_, kPrior);
        Setting child(p_.defaultQualifier_, e.qualifier);
        Setting level(p_.levelExpr_, "(" + kPrior + "." + kLevel + " + 1)");
        link = p_.expression(*s_.connectBy);
    }
    // Depth first, as Oracle returns a hierarchy; the depth cap stops a cycle in the data.
    return cteName_ + " AS (SELECT " + e.qualifier + ".*, 1 AS " + kLevel + " FROM " + source + start +
           " UNION ALL SELECT " + e.qualifier + ".*, " + kPrior + "." + kLevel + " + 1 AS " + kLevel +
           " FROM " + source + " JOIN " + cteName_ + " " + kPrior + " ON (" + link + ") AND " + kPrior + "." +
           kLevel + " < 1000 ORDER BY " + kLevel + " DESC)";
}

void SelectPrinter::items() {
    Setting allow(p_.rownumAllowed_, true);
    for (const auto& item : s_.items) {
        const Expr& e = *item.expr;
        if (e.kind == ExprKind::Star) {
            hasStar_ = true;
            if (e.name.empty()) {
                itemSql_.push_back("*");
                continue;
            }
            const ScopeEntry* entry = e.name.size() == 1   ? p_.findQualifier(e.name[0])
                                      : e.name.size() == 2 ? p_.findTable(joined(e.name))
                                                           : nullptr;
            itemSql_.push_back((entry ? entry->qualifier : Printer::identifier(e.name.back())) + ".*");
            continue;
        }
        itemExprs_.push_back(p_.expression(e));
        itemNames_.push_back(outputName(item));
        itemSql_.push_back(itemExprs_.back() + " AS " + Printer::quoted(itemNames_.back()));
    }
    p_.blockColumns_[&s_] = columns();
}

Printer::BlockColumns SelectPrinter::columns() const {
    Printer::BlockColumns block;
    // One star over one sub-select has the sub-select's columns; any other star, columns the statement
    // does not count.
    if (hasStar_) {
        const Expr& star = *s_.items.front().expr;
        const ScopeEntry* entry = star.name.empty() ? (entries_.size() == 1 ? &entries_.front() : nullptr)
                                  : star.name.size() == 1 ? p_.findQualifier(star.name[0])
                                                          : nullptr;
        const Printer::BlockColumns* inner =
            s_.items.size() == 1 && entry != nullptr && entry->query != nullptr
                ? p_.queryColumns(*entry->query)
                : nullptr;
        if (inner != nullptr) return *inner;
        block.known = false;
        return block;
    }
    for (std::size_t i = 0; i < s_.items.size(); ++i)
        block.columns.emplace_back(itemNames_[i], p_.hintOf(*s_.items[i].expr));
    return block;
}

std::string SelectPrinter::outputName(const SelectItem& item) const {
    if (!item.alias.empty()) return item.alias;
    const Expr& e = *item.expr;
    switch (e.kind) {
    case ExprKind::Name:
        return p_.meaning(e).kind == NameMeaning::Kind::Column ? e.name.back().text : item.exprText;
    case ExprKind::Rownum:
        return "ROWNUM";
    case ExprKind::Level:
        return "LEVEL";
    case ExprKind::Sequence:
        return e.op;
    default:
        return item.exprText;
    }
}

std::string SelectPrinter::fromClause(const JoinPlan& plan, bool outerJoins) {
    std::string out;
    if (outerJoins) {
        for (std::size_t k = 0; k < plan.order.size(); ++k) {
            const auto i = plan.order[k];
            if (k == 0)
                out = sources_[i];
            else if (plan.outer[i])
                out += " LEFT JOIN " + sources_[i] + " ON " + joinedConditions(plan.on[i]);
            else
                out += ", " + sources_[i];
        }
        return out;
    }
    for (std::size_t i = 0; i < s_.from.size(); ++i) {
        const auto& ref = s_.from[i];
        switch (ref.join) {
        case JoinKind::First:
            break;
        case JoinKind::Comma:
            out += ", ";
            break;
        case JoinKind::Inner:
            out += " JOIN ";
            break;
        case JoinKind::Left:
            out += " LEFT JOIN ";
            break;
        case JoinKind::Right:
            out += " RIGHT JOIN ";
            break;
        case JoinKind::Full:
            out += " FULL JOIN ";
            break;
        case JoinKind::Cross:
            out += " CROSS JOIN ";
            break;
        }
        out += sources_[i];
        if (ref.on) out += " ON " + p_.expression(*ref.on);
        if (!ref.usingColumns.empty()) {
            out += " USING (";
            for (std::size_t c = 0; c < ref.usingColumns.size(); ++c)
                out += (c ? ", " : "") + Printer::identifier(ref.usingColumns[c]);
            out += ")";
        }
    }
    return out;
}

std::string SelectPrinter::joinedConditions(const std::vector<const Expr*>& conditions) {
    std::string out;
    for (const Expr* c : conditions)
        out += (out.empty() ? "" : " AND ") + p_.conjunct(*c);
    return out;
}

std::string SelectPrinter::groupAndHaving() {
    std::string out;
    for (std::size_t i = 0; i < s_.groupBy.size(); ++i)
        out += (i ? ", " : " GROUP BY ") + p_.expression(*s_.groupBy[i]);
    if (s_.having) out += " HAVING " + p_.expression(*s_.having);
    return out;
}

void SelectPrinter::checkSingleGroup() const {
    // Without GROUP BY an aggregate makes one row: a column beside it has no single value there, and
    // Oracle refuses the query rather than pick one row's value as SQLite would.
    if (!s_.groupBy.empty() || !anyInItems(isAggregate)) return;
    const auto isColumn = [this](const Expr& x) { return p_.meaning(x).kind == NameMeaning::Kind::Column; };
    for (const auto& item : s_.items)
        if (item.expr->kind == ExprKind::Star || columnOutsideAggregate(*item.expr, isColumn))
            throw rtl::DatabaseError("ORA-00937: not a single-group group function at line " +
                                         std::to_string(item.expr->line),
                                     937);
}

bool SelectPrinter::anyInItems(bool (*pred)(const Expr&)) const {
    for (const auto& item : s_.items)
        if (anyInBlock(*item.expr, pred)) return true;
    return s_.having && anyInBlock(*s_.having, pred);
}

std::string SelectPrinter::outerOrderBy(const std::vector<OrderItem>& orderBy) {
    std::string out;
    for (const auto& item : orderBy) {
        const Expr& e = *item.expr;
        std::string term;
        if (e.kind == ExprKind::Number) {
            term = e.text;
        } else {
            const std::string printed = p_.expression(e);
            for (std::size_t i = 0; i < itemExprs_.size() && term.empty(); ++i)
                if (itemExprs_[i] == printed) term = Printer::quoted(itemNames_[i]);
            if (term.empty() && e.kind == ExprKind::Name) {
                const std::string& column = e.name.back().text;
                bool named = hasStar_;
                for (const auto& n : itemNames_)
                    named = named || Printer::sameName(n, column);
                if (named) term = Printer::quoted(column);
            }
            if (term.empty())
                Printer::fail(
                    "unsupported construct ORDER BY an expression not selected, with ROWNUM over a join",
                    e.line);
        }
        out += (out.empty() ? " ORDER BY " : ", ") + term + Printer::orderSuffix(item);
    }
    return out;
}

} // namespace db::dialect
