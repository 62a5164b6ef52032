// Names in the printed SQL: quoting, tables and their qualifiers, and what a dotted name refers to.
#include "platform/data/sqlite/dialect/Printer.h"

#include "platform/data/sqlite/dialect/Builtins.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace db::dialect {
namespace {

// SQLite's keywords: an unquoted name equal to one of them is quoted.
constexpr std::string_view kSqliteKeywords[] = {
    "ABORT",
    "ACTION",
    "ADD",
    "AFTER",
    "ALL",
    "ALTER",
    "ALWAYS",
    "ANALYZE",
    "AND",
    "AS",
    "ASC",
    "ATTACH",
    "AUTOINCREMENT",
    "BEFORE",
    "BEGIN",
    "BETWEEN",
    "BY",
    "CASCADE",
    "CASE",
    "CAST",
    "CHECK",
    "COLLATE",
    "COLUMN",
    "COMMIT",
    "CONFLICT",
    "CONSTRAINT",
    "CREATE",
    "CROSS",
    "CURRENT",
    "CURRENT_DATE",
    "CURRENT_TIME",
    "CURRENT_TIMESTAMP",
    "DATABASE",
    "DEFAULT",
    "DEFERRABLE",
    "DEFERRED",
    "DELETE",
    "DESC",
    "DETACH",
    "DISTINCT",
    "DO",
    "DROP",
    "EACH",
    "ELSE",
    "END",
    "ESCAPE",
    "EXCEPT",
    "EXCLUDE",
    "EXCLUSIVE",
    "EXISTS",
    "EXPLAIN",
    "FAIL",
    "FILTER",
    "FIRST",
    "FOLLOWING",
    "FOR",
    "FOREIGN",
    "FROM",
    "FULL",
    "GENERATED",
    "GLOB",
    "GROUP",
    "GROUPS",
    "HAVING",
    "IF",
    "IGNORE",
    "IMMEDIATE",
    "IN",
    "INDEX",
    "INDEXED",
    "INITIALLY",
    "INNER",
    "INSERT",
    "INSTEAD",
    "INTERSECT",
    "INTO",
    "IS",
    "ISNULL",
    "JOIN",
    "KEY",
    "LAST",
    "LEFT",
    "LIKE",
    "LIMIT",
    "MATCH",
    "MATERIALIZED",
    "NATURAL",
    "NO",
    "NOT",
    "NOTHING",
    "NOTNULL",
    "NULL",
    "NULLS",
    "OF",
    "OFFSET",
    "ON",
    "OR",
    "ORDER",
    "OTHERS",
    "OUTER",
    "OVER",
    "PARTITION",
    "PLAN",
    "PRAGMA",
    "PRECEDING",
    "PRIMARY",
    "QUERY",
    "RAISE",
    "RANGE",
    "RECURSIVE",
    "REFERENCES",
    "REGEXP",
    "REINDEX",
    "RELEASE",
    "RENAME",
    "REPLACE",
    "RESTRICT",
    "RETURNING",
    "RIGHT",
    "ROLLBACK",
    "ROW",
    "ROWS",
    "SAVEPOINT",
    "SELECT",
    "SET",
    "TABLE",
    "TEMP",
    "TEMPORARY",
    "THEN",
    "TIES",
    "TO",
    "TRANSACTION",
    "TRIGGER",
    "UNBOUNDED",
    "UNION",
    "UNIQUE",
    "UPDATE",
    "USING",
    "VACUUM",
    "VALUES",
    "VIEW",
    "VIRTUAL",
    "WHEN",
    "WHERE",
    "WINDOW",
    "WITH",
    "WITHOUT",
};
static_assert(std::is_sorted(std::begin(kSqliteKeywords), std::end(kSqliteKeywords)));

bool plainName(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return !std::binary_search(std::begin(kSqliteKeywords), std::end(kSqliteKeywords),
                               std::string_view(name));
}

// DUAL, also qualified by a schema (SYS.DUAL, NOVRA.DUAL).
bool isDual(const Name& table) {
    return !table.back().quoted && table.back().text == "DUAL";
}

} // namespace

bool Printer::sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        if (up(a[i]) != up(b[i])) return false;
    }
    return true;
}

void Printer::fail(const std::string& what, int line) {
    throw rtl::DatabaseError(what + " at line " + std::to_string(line));
}

std::string Printer::quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string Printer::identifier(const NamePart& part) {
    return part.quoted ? quoted(part.text) : identifier(part.text);
}

std::string Printer::identifier(const std::string& upperName) {
    return plainName(upperName) ? upperName : quoted(upperName);
}

void Printer::param(const std::string& name) {
    if (std::find(params_.begin(), params_.end(), name) == params_.end()) params_.push_back(name);
}

std::vector<std::string> Printer::takeParams() {
    return std::exchange(params_, {});
}

bool Printer::isCte(const std::string& name) const {
    for (const auto& level : ctes_)
        for (const auto& cte : level)
            if (sameName(cte, name)) return true;
    return false;
}

std::string Printer::qualifiedTable(const Name& name, int line) const {
    if (name.size() == 2) return joined(name);
    std::string resolved;
    if (context_.resolveTable) resolved = context_.resolveTable(name[0].text);
    if (resolved.empty()) fail("unknown table " + name[0].text, line);
    return resolved;
}

ScopeEntry Printer::scopeEntry(const TableRef& ref) const {
    ScopeEntry e;
    if (ref.subquery) {
        e.kind = ScopeEntry::Kind::Subquery;
        e.query = ref.subquery.get();
    } else if (ref.table.size() == 1 && isCte(ref.table[0].text)) {
        e.kind = ScopeEntry::Kind::Cte;
        e.table = ref.table[0].text;
    } else if (isDual(ref.table)) {
        e.kind = ScopeEntry::Kind::Dual;
    } else {
        e.table = qualifiedTable(ref.table, ref.line);
    }
    if (!ref.alias.empty()) {
        e.key = ref.alias;
        e.qualifier = identifier(NamePart{ref.alias, ref.aliasQuoted});
    } else if (!ref.table.empty()) {
        e.key = ref.table.back().text;
        e.qualifier = identifier(ref.table.back());
    }
    return e;
}

std::string Printer::tableSource(const TableRef& ref, const ScopeEntry& entry) {
    std::string out;
    switch (entry.kind) {
    case ScopeEntry::Kind::Subquery:
        out = "(" + query(*ref.subquery) + ")";
        break;
    case ScopeEntry::Kind::Cte:
        out = identifier(ref.table[0]);
        break;
    case ScopeEntry::Kind::Dual:
        out = "(SELECT 'X' AS \"DUMMY\")";
        break;
    case ScopeEntry::Kind::Table:
        out = quoted(entry.table);
        break;
    }
    if (!entry.qualifier.empty() && (entry.kind != ScopeEntry::Kind::Cte || out != entry.qualifier))
        out += " " + entry.qualifier;
    return out;
}

ScopeEntry Printer::targetEntry(const TableTarget& t) const {
    const auto key = t.alias.empty() ? t.table.back() : NamePart{t.alias, t.aliasQuoted};
    ScopeEntry e;
    e.table = qualifiedTable(t.table, t.line);
    e.key = key.text;
    e.qualifier = identifier(key);
    return e;
}

const ScopeEntry* Printer::findQualifier(const NamePart& part) const {
    for (auto level = scopes_.rbegin(); level != scopes_.rend(); ++level)
        for (const auto& e : *level)
            if (!e.key.empty() && sameName(e.key, part.text)) return &e;
    return nullptr;
}

const ScopeEntry* Printer::findTable(const std::string& qualifiedName) const {
    for (auto level = scopes_.rbegin(); level != scopes_.rend(); ++level)
        for (const auto& e : *level)
            if (e.kind == ScopeEntry::Kind::Table && sameName(e.table, qualifiedName)) return &e;
    return nullptr;
}

bool Printer::isLoop(const NamePart& part) const {
    if (part.quoted) return false;
    return std::find(loops_.begin(), loops_.end(), part.text) != loops_.end();
}

bool Printer::knownRoutine(const std::string& name) const {
    return !context_.isRoutine || context_.isRoutine(name);
}

std::string Printer::routineOf(const Expr& e) const {
    if (e.kind == ExprKind::Function) {
        const bool builtin = e.name.size() == 1 && !e.name[0].quoted && findBuiltin(e.name[0].text);
        return builtin ? std::string() : joined(e.name);
    }
    if (e.kind == ExprKind::Name && e.name.size() > 1 && meaning(e).kind == NameMeaning::Kind::Routine)
        return joined(e.name);
    return {};
}

NameMeaning Printer::meaning(const Expr& e) const {
    const Name& n = e.name;
    NameMeaning m;
    auto column = [&](const NamePart& col, const std::string& qualifier) {
        m.kind = NameMeaning::Kind::Column;
        m.column = identifier(col);
        m.text = qualifier.empty() ? m.column : qualifier + "." + m.column;
        return m;
    };
    auto routine = [&] {
        m.kind = NameMeaning::Kind::Routine;
        std::string full;
        for (const auto& part : n)
            full += (full.empty() ? "" : ".") + part.text;
        m.text = full;
        return m;
    };
    // SQLite reads names in any case; Oracle matches a quoted name only to its own spelling.
    auto checked = [&](const ScopeEntry& entry, const NamePart& col) {
        if (col.quoted && entry.kind == ScopeEntry::Kind::Table && context_.columnType &&
            context_.columnType(entry.table, col.text).empty())
            throw rtl::DatabaseError("ORA-00904: " + identifier(n[0]) + "." + quoted(col.text) +
                                         ": invalid identifier at line " + std::to_string(e.line),
                                     904);
        return column(col, entry.qualifier);
    };
    if (n.size() == 1) {
        if (const Local* local = localOf(e)) {
            m.kind = NameMeaning::Kind::LoopField;
            m.text = local->slot;
            return m;
        }
        if (!n[0].quoted && n[0].text.find('%') != std::string::npos)
            fail("unknown name " + n[0].text, e.line);
        return column(n[0], {});
    }
    if (n.size() == 2) {
        if (const auto* entry = findQualifier(n[0])) return checked(*entry, n[1]);
        if (isLoop(n[0])) {
            m.kind = NameMeaning::Kind::LoopField;
            m.text = loopParameterName(n[0].text, n[1].text);
            return m;
        }
        if (context_.isRoutine && context_.isRoutine(joined(n))) return routine();
        return column(n[1], identifier(n[0]));
    }
    if (n.size() == 3) {
        if (const auto* entry = findTable(n[0].text + "." + n[1].text)) return checked(*entry, n[2]);
        if (knownRoutine(joined(n))) return routine();
    }
    fail("unknown name " + joined(n), e.line);
}

} // namespace db::dialect
