// Oracle's implicit conversions: client text that meets a NUMBER or DATE value prints through
// ora_implicit_number / ora_implicit_date, and a date where text is wanted through ora_date_text.
#include "platform/data/sqlite/dialect/Hints.h"
#include "platform/data/sqlite/dialect/Printer.h"

namespace db::dialect {
namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

char kindOfType(const std::string& declared) {
    std::string t;
    for (char c : declared)
        t += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (startsWith(t, "DATE") || startsWith(t, "TIMESTAMP")) return 'D';
    for (const char* n :
         {"NUMBER", "INTEGER", "INT", "SMALLINT", "FLOAT", "DECIMAL", "NUMERIC", "REAL", "DOUBLE"})
        if (startsWith(t, n)) return 'N';
    return 0;
}

} // namespace

char Printer::storedKind(const std::string& table, const std::string& column) const {
    if (!context_.columnType) return 0;
    return kindOfType(context_.columnType(table, column));
}

char Printer::columnKind(const Expr& e) const {
    if (e.kind != ExprKind::Name || !context_.columnType) return 0;
    const Name& n = e.name;
    const ScopeEntry* entry = nullptr;
    if (n.size() == 2)
        entry = findQualifier(n[0]);
    else if (n.size() == 3)
        entry = findTable(n[0].text + "." + n[1].text);
    if (entry) return entry->kind == ScopeEntry::Kind::Table ? storedKind(entry->table, n.back().text) : 0;
    if (n.size() != 1) return 0;
    // An unqualified column belongs to the innermost table that has it.
    for (auto level = scopes_.rbegin(); level != scopes_.rend(); ++level)
        for (const auto& s : *level) {
            if (s.kind != ScopeEntry::Kind::Table) continue;
            const std::string type = context_.columnType(s.table, n[0].text);
            if (!type.empty()) return kindOfType(type);
        }
    return 0;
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
    switch (hintOf(e)) {
    case ColumnHint::Date:
        return 'D';
    case ColumnHint::Integer:
    case ColumnHint::Number:
        return 'N';
    default:
        return 0;
    }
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
