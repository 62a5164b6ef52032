// The local variables of a block as its statements' names see them.
#include "platform/data/sqlite/dialect/Printer.h"

namespace db::dialect {

const Printer::Local& Printer::declareLocal(const std::string& name, const std::string& type, bool constant) {
    if (locals_.empty()) pushLocals();
    for (const auto& local : locals_.back())
        if (local.name == name && local.slot.starts_with("__L"))
            fail("variable " + name + " declared twice", 1);
    locals_.back().push_back(Local{name, localSlotName(++localCount_, name), type, constant});
    return locals_.back().back();
}

void Printer::declareImplicit(const std::string& name, std::string_view slot, const std::string& type) {
    if (locals_.empty()) pushLocals();
    locals_.back().push_back(Local{name, std::string(slot), type, false});
}

const Printer::Local* Printer::findLocal(const std::string& name) const {
    for (auto level = locals_.rbegin(); level != locals_.rend(); ++level)
        for (auto local = level->rbegin(); local != level->rend(); ++local)
            if (local->name == name) return &*local;
    return nullptr;
}

const Printer::Local* Printer::localOf(const Expr& e) const {
    if (e.kind != ExprKind::Name || e.name.size() != 1 || e.name[0].quoted || locals_.empty()) return nullptr;
    const Local* local = findLocal(e.name[0].text);
    if (!local) return nullptr;
    // Inside a statement a column of a table in scope hides a variable of the same name.
    if (context_.columnType)
        for (const auto& level : scopes_)
            for (const auto& entry : level)
                if (entry.kind == ScopeEntry::Kind::Table &&
                    !context_.columnType(entry.table, local->name).empty())
                    return nullptr;
    return local;
}

std::string Printer::declaredColumnType(const Name& column, int line) const {
    const Name table(column.begin(), column.end() - 1);
    const std::string qualified = qualifiedTable(table, line);
    const std::string type = context_.columnType ? context_.columnType(qualified, column.back().text) : "";
    if (type.empty()) fail("unknown column " + joined(column) + " in %TYPE", line);
    return type;
}

} // namespace db::dialect
