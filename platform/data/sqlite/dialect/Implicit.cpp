// Oracle's implicit conversion of client text into NUMBER and DATE columns: operands that meet a typed
// column print through ora_implicit_number / ora_implicit_date.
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

void Printer::converted(const Expr& e, std::string& out, int minPrecedence, char kind) {
    if (kind == 0 || (e.kind != ExprKind::Param && e.kind != ExprKind::String))
        return expr(e, out, minPrecedence);
    out += kind == 'D' ? "ora_implicit_date(" : "ora_implicit_number(";
    expr(e, out, 1);
    out += ")";
}

} // namespace db::dialect
