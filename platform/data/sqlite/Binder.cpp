// Finds each parameter's value by name and binds it.
#include "platform/data/sqlite/Binder.h"

#include "platform/data/sqlite/SqliteErrors.h"
#include "platform/data/sqlite/SqliteUtil.h"
#include "platform/data/sqlite/StatementCache.h"

#include <cmath>

namespace db::engine {
namespace {

const Value* loopValue(const LoopFrame* frame, std::string_view name) {
    for (; frame; frame = frame->outer)
        for (std::size_t i = 0; i < frame->names.size(); ++i)
            if (equalsIgnoreCase(frame->names[i], name)) return &frame->row[i];
    return nullptr;
}

// "__R__COLUMN" names column COLUMN of loop R; such a name that no loop row has is an unknown column.
bool loopColumn(std::string_view name, std::string& display) {
    if (name.substr(0, 2) != "__") return false;
    const auto split = name.find("__", 2);
    if (split == std::string_view::npos) return false;
    display =
        "\"" + std::string(name.substr(2, split - 2)) + "\".\"" + std::string(name.substr(split + 2)) + "\"";
    return true;
}

} // namespace

Param* findParam(Params& params, std::string_view name) {
    for (auto& param : params)
        if (equalsIgnoreCase(param.name, name)) return &param;
    return nullptr;
}

const Param* findParam(const Params& params, std::string_view name) {
    for (const auto& param : params)
        if (equalsIgnoreCase(param.name, name)) return &param;
    return nullptr;
}

rtl::DatabaseError notBound(std::string_view name, std::string_view programComment) {
    return rtl::DatabaseError(
        withProgram("ORA-01008: not all variables bound (:" + std::string(name) + ")", programComment), 1008);
}

void bindParameters(sqlite3_stmt* stmt, const PreparedStatement& prepared, const Params& params,
                    const LoopFrame* frame, std::string_view programComment) {
    const auto& names = prepared.sql->params;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Value* value = frame ? loopValue(frame, names[i]) : nullptr;
        if (!value) {
            const Param* param = findParam(params, names[i]);
            if (!param) {
                std::string column;
                if (frame && loopColumn(names[i], column))
                    throw rtl::DatabaseError(
                        withProgram("ORA-00904: " + column + ": invalid identifier", programComment), 904);
                throw notBound(names[i], programComment);
            }
            value = &param->value;
        }
        if (value->kind() == Value::Kind::Real && !std::isfinite(value->asReal()))
            throw rtl::DatabaseError(
                withProgram("ORA-01426: numeric overflow (:" + names[i] + ")", programComment), 1426);
        if (prepared.indexes[i] > 0) bindValue(stmt, prepared.indexes[i], *value);
    }
}

} // namespace db::engine
