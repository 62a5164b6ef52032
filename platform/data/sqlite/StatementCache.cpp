// Prepared statements kept per cached translation.
#include "platform/data/sqlite/StatementCache.h"

#include <sqlite3.h>

namespace db::engine {

PreparedStatement::~PreparedStatement() {
    sqlite3_finalize(stmt);
}

PreparedStatement& CachedStatement::step(const SqlStatement& statement) {
    auto& slot = steps_[&statement];
    if (!slot) slot = std::make_unique<PreparedStatement>(statement);
    return *slot;
}

StatementUse::StatementUse(PreparedStatement& prepared, sqlite3_stmt* stmt, bool owned)
    : prepared_(prepared), stmt_(stmt), owned_(owned) {
    if (!owned_) prepared_.busy = true;
}

StatementUse::~StatementUse() {
    if (owned_) {
        sqlite3_finalize(stmt_);
        return;
    }
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    prepared_.busy = false;
}

} // namespace db::engine
