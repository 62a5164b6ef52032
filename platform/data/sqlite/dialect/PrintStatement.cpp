// INSERT, UPDATE, DELETE and the DDL of the reference database as SQLite SQL.
#include "platform/data/sqlite/dialect/Printer.h"

namespace db::dialect {
namespace {

bool isDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A type SQLite reads as written: words, then optionally (n) or (n,m). Others, such as
// VARCHAR2(60 CHAR), are printed quoted, which SQLite keeps as the declared type all the same.
bool plainType(const std::string& type) {
    const auto paren = type.find('(');
    const std::string_view words = std::string_view(type).substr(0, paren);
    if (words.empty() || words.front() == ' ' || words.back() == ' ' ||
        words.find("  ") != std::string_view::npos)
        return false;
    for (char c : words)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ')) return false;
    if (paren == std::string::npos) return true;
    if (type.back() != ')') return false;
    const std::string_view args = std::string_view(type).substr(paren + 1, type.size() - paren - 2);
    const auto comma = args.find(',');
    if (comma == std::string_view::npos) return isDigits(args);
    return isDigits(args.substr(0, comma)) && isDigits(args.substr(comma + 1));
}

bool literalDefault(const Expr& e) {
    return e.kind == ExprKind::Number || e.kind == ExprKind::String || e.kind == ExprKind::Null ||
           (e.kind == ExprKind::Negate && e.args[0]->kind == ExprKind::Number);
}

std::string columnList(const std::vector<std::string>& columns) {
    std::string out = "(";
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i ? ", " : "") + Printer::identifier(columns[i]);
    return out + ")";
}

} // namespace

std::string Printer::objectName(const Name& name) const {
    if (name.size() == 2) return quoted(joined(name));
    std::string resolved;
    if (context_.resolveTable) resolved = context_.resolveTable(name[0].text);
    return quoted(resolved.empty() ? name[0].text : resolved);
}

std::string Printer::insert(const Insert& s) {
    const auto e = targetEntry(s.target);
    std::string out = "INSERT INTO " + quoted(e.table);
    if (!s.columns.empty()) out += " " + columnList(s.columns);
    if (s.query) return out + " " + query(*s.query);
    out += " VALUES (";
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        if (i) out += ", ";
        const char kind = i < s.columns.size() ? storedKind(e.table, s.columns[i]) : 0;
        converted(*s.values[i], out, 1, kind);
    }
    return out + ")";
}

std::string Printer::update(const Update& s) {
    const auto e = targetEntry(s.target);
    Scope scope(*this, {e});
    std::string out = "UPDATE " + quoted(e.table) + " AS " + e.qualifier + " SET ";
    for (std::size_t i = 0; i < s.set.size(); ++i) {
        const auto& clause = s.set[i];
        if (i) out += ", ";
        if (clause.columns.size() == 1) {
            out += identifier(clause.columns[0]) + " = ";
        } else {
            if (clause.value->kind != ExprKind::Subquery && clause.value->kind != ExprKind::Row)
                fail("a list of columns needs a sub-select or a list of values", clause.value->line);
            out += columnList(clause.columns) + " = ";
        }
        if (clause.columns.size() == 1)
            converted(*clause.value, out, 1, storedKind(e.table, clause.columns[0]));
        else
            out += expression(*clause.value);
    }
    if (s.where) out += " WHERE " + expression(*s.where);
    return out;
}

std::string Printer::remove(const Delete& s) {
    auto e = targetEntry(s.target);
    // Inside a trigger SQLite takes no alias on the target: the table's own name qualifies its columns.
    if (triggerBody_) e.qualifier = quoted(e.table);
    Scope scope(*this, {e});
    std::string out = "DELETE FROM " + quoted(e.table);
    if (!triggerBody_) out += " AS " + e.qualifier;
    if (s.where) out += " WHERE " + expression(*s.where);
    return out;
}

std::string Printer::constraintText(const Constraint& c, bool tableLevel) {
    if (c.kind == Constraint::Kind::Null) return std::string();
    std::string text = c.name.empty() ? "" : " CONSTRAINT " + identifier(c.name);
    switch (c.kind) {
    case Constraint::Kind::NotNull:
        text += " NOT NULL";
        break;
    case Constraint::Kind::Null:
        break;
    case Constraint::Kind::PrimaryKey:
        text += " PRIMARY KEY";
        break;
    case Constraint::Kind::Unique:
        text += " UNIQUE";
        break;
    case Constraint::Kind::ForeignKey:
        if (tableLevel) text += " FOREIGN KEY " + columnList(c.columns);
        text += " REFERENCES " + objectName(c.references);
        if (!c.refColumns.empty()) text += " " + columnList(c.refColumns);
        if (!c.onDelete.empty()) text += " ON DELETE " + c.onDelete;
        return text;
    case Constraint::Kind::Check:
        return text + " CHECK (" + expression(*c.check) + ")";
    }
    if (tableLevel) text += " " + columnList(c.columns);
    return text;
}

std::string Printer::columnText(const ColumnDef& column) {
    std::string out =
        identifier(column.name) + " " + (plainType(column.type) ? column.type : quoted(column.type));
    if (column.defaultValue) {
        const auto value = expression(*column.defaultValue);
        out += literalDefault(*column.defaultValue) ? " DEFAULT " + value : " DEFAULT (" + value + ")";
    }
    for (const auto& c : column.constraints)
        out += constraintText(c, false);
    return out;
}

std::string Printer::createTable(const CreateTable& s) {
    std::string out =
        (s.temporary ? "CREATE TEMP TABLE IF NOT EXISTS " : "CREATE TABLE ") + objectName(s.table);
    if (s.asQuery) return out + " AS " + query(*s.asQuery);
    out += " (";
    bool first = true;
    for (const auto& column : s.columns) {
        out += (first ? "" : ", ") + columnText(column);
        first = false;
    }
    for (const auto& c : s.constraints) {
        out += ",";
        out += constraintText(c, true);
    }
    return out + ")";
}

// SQLite adds one column per statement: one ALTER TABLE for each, run together.
std::string Printer::alterTableAdd(const CreateTable& s) {
    std::string out;
    for (const auto& column : s.columns)
        out += (out.empty() ? "" : "; ") + std::string("ALTER TABLE ") + objectName(s.table) +
               " ADD COLUMN " + columnText(column);
    return out;
}

std::string Printer::createIndex(const CreateIndex& s) {
    ScopeEntry e;
    e.table = qualifiedTable(s.table, 1);
    Scope scope(*this, {e});
    std::string out = std::string(s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                      quoted(joined(s.index)) + " ON " + quoted(e.table) + " (";
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        if (i) out += ", ";
        out += expression(*s.columns[i].expr);
        if (s.columns[i].desc) out += " DESC";
    }
    return out + ")";
}

std::string Printer::createView(const CreateView& s) {
    std::string out = "CREATE VIEW " + objectName(s.view);
    if (!s.columns.empty()) out += " " + columnList(s.columns);
    return out + " AS " + query(*s.query);
}

std::string Printer::createTrigger(const CreateTrigger& s) {
    ScopeEntry old;
    old.table = qualifiedTable(s.table, 1);
    old.key = "OLD";
    old.qualifier = "OLD";
    std::string out = "CREATE TRIGGER " + objectName(s.trigger) + (s.before ? " BEFORE" : " AFTER") +
                      " DELETE ON " + quoted(old.table) + " FOR EACH ROW BEGIN";
    Scope row(*this, {old});
    triggerBody_ = true;
    try {
        for (const Delete& d : s.body)
            out += " " + remove(d) + ";";
    } catch (...) {
        triggerBody_ = false;
        throw;
    }
    triggerBody_ = false;
    if (!params_.empty()) fail("bind parameter :" + params_.front() + " in a trigger", 1);
    return out + " END";
}

std::string Printer::drop(const Drop& s) {
    const std::string name = s.what == "INDEX" ? quoted(joined(s.name)) : objectName(s.name);
    return "DROP " + s.what + " " + name;
}

} // namespace db::dialect
