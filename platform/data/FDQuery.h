// The purchase connection's query: the query with that connection's type mapping, its changes written
// by statements generated for one update table from the fields' provider flags, and cached updates
// applied with no limit on errors by default.
#pragma once

#include "platform/data/Query.h"
#include "platform/data/RowCheck.h"
#include "platform/data/UpdateFlags.h"

#include <optional>
#include <string>

namespace data {

// The purchase connection is a database object like the host's.
using TFDConnection = TDatabase;

class TFDQuery : public TQuery {
public:
    explicit TFDQuery(std::string name = {}) : TQuery(std::move(name)) {}

    void setConnection(TFDConnection* connection) { setDatabase(connection); }
    const std::string& ConnectionName() const { return DatabaseName(); }
    void setConnectionName(std::string name) { setDatabaseName(std::move(name)); }

    // The table the generated statements write ("SCHEMA.TABLE"); when empty, the first table after
    // the statement's FROM.
    const std::string& UpdateTableName() const { return updateTable_; }
    void setUpdateTableName(std::string table) { updateTable_ = std::move(table); }
    std::string updateTable() const;

    // -1: every change is tried; the number of failures is returned and each failed row keeps its
    // RowError. The cache is left as it was.
    int ApplyUpdates(int maxErrors = -1) { return TDataSet::ApplyUpdates(maxErrors); }

protected:
    TFieldType fieldTypeOf(const db::ColumnInfo& column) const override;
    // Writes the generated statement; a modify or delete checks the row first, as an update object's
    // statements do (TUpdateSQL::Apply).
    void internalApply(TUpdateKind kind) override;
    bool canWriteChanges() const override { return true; }
    std::optional<RowCheck> readCheck() const override;

private:
    std::optional<RowCheck> check(TUpdateKind kind, const GeneratedUpdate& update) const;

    std::string updateTable_;
};

} // namespace data
