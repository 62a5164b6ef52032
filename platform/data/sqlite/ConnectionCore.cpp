// Runs each kind of translated statement on one connection.
#include "platform/data/sqlite/ConnectionCore.h"

#include "platform/data/sqlite/BlockRunner.h"
#include "platform/data/sqlite/ColumnTypes.h"
#include "platform/data/sqlite/EngineFunctions.h"
#include "platform/data/sqlite/SqliteErrors.h"
#include "platform/data/sqlite/SqliteUtil.h"
#include "platform/data/sqlite/functions/OracleFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace db::engine {
namespace {

// Marks one execution level; the outermost one, when it ends with nothing open, drops the entries
// kept for a rollback that can no longer come.
class Depth {
public:
    Depth(unsigned& depth, Transactions& transactions, AutonomousLog& log)
        : depth_(depth), transactions_(transactions), log_(log) {
        ++depth_;
    }
    ~Depth() {
        if (--depth_ == 0 && !log_.empty() && transactions_.idle()) log_.clear();
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    unsigned& depth_;
    Transactions& transactions_;
    AutonomousLog& log_;
};

// Raises `error` again with the statement's program comment.
[[noreturn]] void rethrowWithProgram(const rtl::DatabaseError& error, std::string_view programComment) {
    throw rtl::DatabaseError(withProgram(error.what(), programComment), error.code());
}

} // namespace

DatabaseHandle::~DatabaseHandle() {
    sqlite3_close_v2(db);
}

ConnectionCore::ConnectionCore(Connection& owner, sqlite3* db, std::string path, ConnectionOptions options)
    : handle_(db), owner_(owner), path_(std::move(path)), options_(std::move(options)),
      catalog_(std::make_unique<Catalog>(db)), log_(db, *catalog_), transactions_(db, log_) {
    if (!options_.server) options_.server = Server::shared();
    options_.user = upperAscii(options_.user);
    registerOracleFunctions(db);
    registerEngineFunctions(db, *this);
    refreshRoutines();
}

ConnectionCore::~ConnectionCore() {
    cache_.clear();
    catalog_.reset();
}

Result ConnectionCore::execute(const std::string& text, Params& params, Reuse* reuse) {
    refreshRoutines();
    std::shared_ptr<CachedStatement> entry;
    // A kept statement was found for the text the reuse keeps, which is the text run here.
    if (reuse && reuse->statement_ && reuse->translations_ == cache_.state()) {
        entry = reuse->statement_;
    } else {
        entry = lookup(text);
        // Only a cached query is found again: other kinds may change what the cache holds.
        if (reuse && entry->translation.kind == StatementKind::Query) {
            reuse->statement_ = entry;
            reuse->translations_ = cache_.state();
        } else if (reuse) {
            reuse->statement_.reset();
        }
    }
    Depth depth(depth_, transactions_, log_);
    Translation& t = entry->translation;
    Result result;
    if (reuse && t.kind == StatementKind::Query) result.columnsStamp = reuse->heldColumns;
    switch (t.kind) {
    case StatementKind::Query:
    case StatementKind::Dml:
        runPlain(*entry, params, result);
        break;
    case StatementKind::Block:
        runBlock(*entry, params);
        break;
    case StatementKind::Ddl:
        runDdl(t);
        break;
    case StatementKind::CreateSequence:
    case StatementKind::DropSequence:
    case StatementKind::CreateTempTable:
        runCatalog(t);
        break;
    case StatementKind::Commit:
        transactions_.commitWork();
        break;
    case StatementKind::Rollback:
        transactions_.rollbackWork();
        break;
    case StatementKind::SetRole:
        setRole(t);
        break;
    }
    return result;
}

const Translation& ConnectionCore::translation(const std::string& text) {
    refreshRoutines();
    return lookup(text)->translation;
}

std::shared_ptr<CachedStatement> ConnectionCore::lookup(const std::string& text) {
    if (auto entry = cache_.find(text)) return entry;
    return translate(text);
}

std::shared_ptr<CachedStatement> ConnectionCore::translate(const std::string& text) {
    auto entry = std::make_shared<CachedStatement>();
    bool namesRoutine = false;
    TranslateContext context;
    context.isRoutine = [&](const std::string& name) {
        const bool found = options_.server->findRoutine(name) != nullptr;
        namesRoutine = namesRoutine || found;
        return found;
    };
    context.resolveTable = [this](const std::string& name) {
        return catalog_->resolveTable(name, options_.user);
    };
    context.columnType = [this](const std::string& table, const std::string& column) {
        return catalog_->columnType(table, column);
    };
    context.routineResult = [this](const std::string& name) {
        const Routine* routine = options_.server->findRoutine(name);
        return routine != nullptr ? routine->result : ColumnHint::Unknown;
    };
    try {
        entry->translation = db::translate(text, context);
    } catch (...) {
        // The text of a SET ROLE holds a secret: no message may quote it.
        if (startsWithWords(text, "SET ROLE"))
            throw rtl::DatabaseError("ORA-00900: invalid SQL statement (SET ROLE)", 900);
        throw;
    }
    Translation& t = entry->translation;
    // A quoted name called as a function is a server routine; built-in functions print unquoted. A
    // query that draws a sequence value writes too: its unit takes the write lock before it reads.
    entry->callsRoutines =
        namesRoutine || t.stmt.sql.find("\"(") != std::string::npos ||
        (t.kind == StatementKind::Query && t.stmt.sql.find("ora_nextval(") != std::string::npos);
    entry->main = std::make_unique<PreparedStatement>(t.stmt);
    if (t.kind != StatementKind::SetRole) cache_.add(text, entry);
    return entry;
}

void ConnectionCore::refreshRoutines() {
    const unsigned generation = options_.server->generation();
    if (generation_ == generation) return;
    generation_ = generation;
    for (const auto& name : options_.server->routineNames())
        if (registered_.insert(name).second) registerRoutineFunction(handle_.db, *this, name);
    cache_.clear();
}

void ConnectionCore::schemaChanged() {
    cache_.clear();
    catalog_->schemaChanged();
}

sqlite3_stmt* ConnectionCore::prepareNative(const SqlStatement& statement, std::string_view programComment,
                                            bool persistent) {
    const unsigned flags = persistent ? SQLITE_PREPARE_PERSISTENT : 0;
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(handle_.db, statement.sql.data(),
                                          static_cast<int>(statement.sql.size()), flags, &stmt, nullptr);
        if (rc == SQLITE_OK && stmt) return stmt;
        sqlite3_finalize(stmt);
        if (rc == SQLITE_OK)
            throw rtl::DatabaseError(withProgram("ORA-00900: invalid SQL statement (empty)", programComment),
                                     900);
        // A temporary table that another connection declared since this one opened.
        const bool noTable = std::string_view(sqlite3_errmsg(handle_.db)).substr(0, 14) == "no such table:";
        if (attempt > 0 || !noTable) throw lastError(handle_.db, statement.sql, programComment);
        auto error = lastError(handle_.db, statement.sql, programComment);
        if (!catalog_->syncTempTables()) throw error;
    }
}

void ConnectionCore::describe(PreparedStatement& prepared) {
    sqlite3_stmt* stmt = prepared.stmt;
    const int count = sqlite3_column_count(stmt);
    prepared.columns.assign(static_cast<std::size_t>(count), ColumnInfo());
    prepared.typedByValues.clear();
    const auto& hints = prepared.sql->columnHints;
    for (int i = 0; i < count; ++i) {
        ColumnInfo& column = prepared.columns[static_cast<std::size_t>(i)];
        const char* name = sqlite3_column_name(stmt, i);
        column.name = name ? name : "";
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (table != nullptr && origin != nullptr) {
            column.originTable = table;
            column.originColumn = origin;
        }
        const char* declared = sqlite3_column_decltype(stmt, i);
        if (declared && describeDeclaredType(declared, column)) continue;
        const ColumnHint hint = static_cast<std::size_t>(i) < hints.size()
                                    ? hints[static_cast<std::size_t>(i)]
                                    : ColumnHint::Unknown;
        if (typeFromHint(hint, column.type)) continue;
        // A number whose rows tell whole from decimal stays a number when none does.
        prepared.typedByValues.emplace_back(
            static_cast<std::size_t>(i), hint == ColumnHint::Numeric ? ColumnType::Number : ColumnType::Text);
    }
    prepared.columnsStamp = newStamp();
    prepared.rowTypes.clear();
    prepared.described = true;
}

StatementUse ConnectionCore::acquire(PreparedStatement& prepared, std::string_view programComment) {
    if (!prepared.stmt) {
        prepared.stmt = prepareNative(*prepared.sql, programComment, true);
        prepared.indexes.clear();
        for (const auto& name : prepared.sql->params)
            prepared.indexes.push_back(sqlite3_bind_parameter_index(prepared.stmt, (":" + name).c_str()));
        describe(prepared);
    }
    if (!prepared.busy) return StatementUse(prepared, prepared.stmt, false);
    return StatementUse(prepared, prepareNative(*prepared.sql, programComment, false), true);
}

void ConnectionCore::raiseStepError(std::string_view sql, std::string_view programComment) {
    if (pending_.set) {
        PendingError pending = std::exchange(pending_, PendingError());
        if (pending.routineError) std::rethrow_exception(pending.routineError);
        throw rtl::DatabaseError(withProgram(std::move(pending.message), programComment), pending.code);
    }
    throw lastError(handle_.db, sql, programComment);
}

void ConnectionCore::run(PreparedStatement& prepared, const Params& params, const LoopFrame* frame,
                         std::string_view programComment, Result& out, bool query) {
    if (pending_.set) pending_ = PendingError(); // left by a statement that failed otherwise
    const StatementUse use = acquire(prepared, programComment);
    sqlite3_stmt* stmt = use.get();
    bindParameters(stmt, prepared, params, frame, programComment);
    int rc;
    if (query) {
        const std::uint64_t held = out.columnsStamp;
        out.isQuery = true;
        const int count = static_cast<int>(prepared.columns.size());
        out.rows.reserve(prepared.lastRowCount);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto& row = out.rows.emplace_back();
            row.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                row.push_back(columnValue(stmt, i));
        }
        prepared.lastRowCount = out.rows.size();
        for (std::size_t k = 0; k < prepared.typedByValues.size(); ++k) {
            const auto& [index, whenNone] = prepared.typedByValues[k];
            const ColumnType type = typeFromValues(out.rows, index, whenNone);
            // Kinds other than the last execution's describe the columns anew.
            if (k >= prepared.rowTypes.size()) {
                prepared.rowTypes.push_back(type);
            } else if (prepared.rowTypes[k] != type) {
                prepared.rowTypes[k] = type;
                prepared.columnsStamp = newStamp();
            }
        }
        out.columnsStamp = prepared.columnsStamp;
        out.columnsAsHeld = held != 0 && held == prepared.columnsStamp;
        if (!out.columnsAsHeld) {
            out.columns = prepared.columns;
            for (std::size_t k = 0; k < prepared.typedByValues.size(); ++k)
                out.columns[prepared.typedByValues[k].first].type = prepared.rowTypes[k];
        }
    } else {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        out.rowsAffected = sqlite3_changes64(handle_.db);
    }
    if (rc != SQLITE_DONE) raiseStepError(prepared.sql->sql, programComment);
}

void ConnectionCore::runPlain(CachedStatement& entry, Params& params, Result& result) {
    const Translation& t = entry.translation;
    const bool query = t.kind == StatementKind::Query;
    if (entry.callsRoutines) {
        Transactions::Unit unit(transactions_);
        run(*entry.main, params, nullptr, t.programComment, result, query);
        unit.succeed();
        return;
    }
    const std::size_t mark = log_.size();
    try {
        run(*entry.main, params, nullptr, t.programComment, result, query);
    } catch (...) {
        transactions_.statementFailed(mark);
        throw;
    }
}

void ConnectionCore::runBlock(CachedStatement& entry, Params& params) {
    Transactions::Unit unit(transactions_);
    BlockRunner(*this, entry, params).run(entry.translation.block);
    unit.succeed();
}

void ConnectionCore::runDdl(const Translation& t) {
    const bool drop = startsWithWords(t.stmt.sql, "DROP");
    if (drop) catalog_->syncTempTables();
    exec(handle_.db, t.stmt.sql, t.programComment);
    schemaChanged();
    if (drop) catalog_->forgetDroppedTempTables();
}

void ConnectionCore::runCatalog(const Translation& t) {
    try {
        switch (t.kind) {
        case StatementKind::CreateSequence:
            catalog_->createSequence(t.sequenceName, t.sequenceStart, t.sequenceIncrement);
            break;
        case StatementKind::DropSequence:
            catalog_->dropSequence(t.sequenceName);
            currentValues_.erase(t.sequenceName);
            break;
        default:
            catalog_->declareTempTable(t.stmt.sql);
            schemaChanged();
            break;
        }
    } catch (const rtl::DatabaseError& error) {
        rethrowWithProgram(error, t.programComment);
    }
}

void ConnectionCore::setRole(Translation& t) {
    bool accepted = false;
    try {
        accepted = options_.server->checkRole(t.roleName, t.rolePassword);
    } catch (...) {
        accepted = false; // a check that cannot answer refuses
    }
    std::fill(t.rolePassword.begin(), t.rolePassword.end(), '\0');
    if (!accepted)
        throw rtl::DatabaseError("ORA-01979: missing or invalid password for role '" + t.roleName + "'",
                                 1979);
}

} // namespace db::engine
