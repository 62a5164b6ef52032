// The kinds of a printed query's columns: each expression read with the declared types of the
// columns, variables and routines its names reach, as the server types a computed column.
#include "platform/data/sqlite/dialect/Hints.h"
#include "platform/data/sqlite/dialect/Printer.h"

namespace db::dialect {
namespace {

const Select* firstBlock(const Query& q) {
    const auto& t = q.terms.front();
    return t.select ? t.select.get() : firstBlock(*t.nested);
}

} // namespace

const Printer::BlockColumns* Printer::queryColumns(const Query& q) const {
    const auto found = blockColumns_.find(firstBlock(q));
    return found != blockColumns_.end() ? &found->second : nullptr;
}

std::vector<ColumnHint> Printer::columnHints(const Query& q) const {
    const BlockColumns* block = queryColumns(q);
    std::vector<ColumnHint> hints;
    if (block == nullptr || !block->known) return hints;
    for (const auto& column : block->columns)
        hints.push_back(column.second);
    return hints;
}

ColumnHint Printer::entryHint(const ScopeEntry& entry, const std::string& column) const {
    if (entry.kind == ScopeEntry::Kind::Table)
        return context_.columnType ? hintOfDeclared(context_.columnType(entry.table, column))
                                   : ColumnHint::Unknown;
    if (entry.kind == ScopeEntry::Kind::Subquery && entry.query != nullptr)
        if (const BlockColumns* block = queryColumns(*entry.query))
            for (const auto& [name, hint] : block->columns)
                if (sameName(name, column)) return hint;
    return ColumnHint::Unknown;
}

ColumnHint Printer::nameHint(const Expr& e) const {
    if (const Local* local = localOf(e)) return hintOfDeclared(local->type);
    const std::string& column = e.name.back().text;
    const ScopeEntry* entry =
        columnEntry(e, [&](const ScopeEntry& s) { return entryHint(s, column) != ColumnHint::Unknown; });
    if (entry != nullptr) return entryHint(*entry, column);
    const std::string routine = e.name.size() > 1 ? routineOf(e) : std::string();
    return !routine.empty() && context_.routineResult ? context_.routineResult(routine) : ColumnHint::Unknown;
}

ColumnHint Printer::hintOf(const Expr& e) const {
    HintLookup lookup;
    lookup.name = [this](const Expr& name) { return nameHint(name); };
    lookup.routine = [this](const Expr& call) {
        const std::string routine = routineOf(call);
        return !routine.empty() && context_.routineResult ? context_.routineResult(routine)
                                                          : ColumnHint::Unknown;
    };
    lookup.subquery = [this](const Query& q) {
        const std::vector<ColumnHint> hints = columnHints(q);
        return hints.empty() ? ColumnHint::Unknown : hints.front();
    };
    return dialect::hintOf(e, lookup);
}

} // namespace db::dialect
