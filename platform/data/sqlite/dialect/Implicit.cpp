// Oracle's implicit conversions: client text that meets a NUMBER or DATE value prints through
// ora_implicit_number / ora_implicit_date, and a date where text is wanted through ora_date_text.
#include "platform/data/sqlite/dialect/Hints.h"
#include "platform/data/sqlite/dialect/Printer.h"

namespace db::dialect {
namespace {

char kindOfHint(ColumnHint hint) {
    switch (hint) {
    case ColumnHint::Date:
        return 'D';
    case ColumnHint::Integer:
    case ColumnHint::Number:
    case ColumnHint::Numeric:
        return 'N';
    default:
        return 0;
    }
}

} // namespace

char Printer::storedKind(const std::string& table, const std::string& column) const {
    if (!context_.columnType) return 0;
    return kindOfHint(hintOfDeclared(context_.columnType(table, column)));
}

const ScopeEntry* Printer::columnEntry(const Expr& e,
                                       const std::function<bool(const ScopeEntry&)>& has) const {
    const Name& n = e.name;
    if (n.size() == 2) return findQualifier(n[0]);
    if (n.size() == 3) return findTable(n[0].text + "." + n[1].text);
    if (n.size() != 1) return nullptr;
    // An unqualified column belongs to the innermost table that has it.
    for (auto level = scopes_.rbegin(); level != scopes_.rend(); ++level)
        for (const auto& s : *level)
            if (has(s)) return &s;
    return nullptr;
}

char Printer::columnKind(const Expr& e) const {
    if (e.kind != ExprKind::Name || !context_.columnType) return 0;
    const std::string& column = e.name.back().text;
    const ScopeEntry* entry = columnEntry(e, [&](const ScopeEntry& s) {
        return s.kind == ScopeEntry::Kind::Table && !context_.columnType(s.table, column).empty();
    });
    return entry && entry->kind == ScopeEntry::Kind::Table ? storedKind(entry->table, column) : 0;
}

char Printer::valueKind(const Expr& e) const {
    if (e.kind == ExprKind::Name) return columnKind(e);
    if (e.kind == ExprKind::Binary && (e.op == "+" || e.op == "-")) {
        const char a = valueKind(*e.args[0]), b = valueKind(*e.args[1]);
        if (a == 'D' && b == 'D') return e.op == "-" ? 'N' : 0;
        if (a == 'D' || (e.op == "+" && b == 'D')) return 'D';
    }
    if (e.kind == ExprKind::Function && e.name.size() == 1 && !e.name[0].quoted && !e.args.empty()) {
        // Functions that give back a date when their first argument is one.
        const std::string& n = e.name[0].text;
        for (auto f : {"TRUNC", "ROUND", "NVL", "COALESCE", "GREATEST", "LEAST", "MIN", "MAX"})
            if (n == f && valueKind(*e.args[0]) == 'D') return 'D';
    }
    return kindOfHint(dialect::hintOf(e));
}

void Printer::asText(const Expr& e, std::string& out) {
    if (valueKind(e) != 'D') return expr(e, out, 1);
    out += "ora_date_text(";
    expr(e, out, 1);
    out += ")";
}

void Printer::converted(const Expr& e, std::string& out, int minPrecedence, char kind) {
    if (kind == 0 || (e.kind != ExprKind::Param && e.kind != ExprKind::String))
        return expr(e, out, minPrecedence);
    out += kind == 'D' ? "ora_implicit_date(" : "ora_implicit_number(";
    expr(e, out, 1);
    out += ")";
}

} // namespace db::dialect
