// The purchase connection's query: the query with that connection's type mapping, its changes written
// by statements generated for one update table from the fields' provider flags, and cached updates
// applied with no limit on errors by default.
#pragma once

#include "platform/data/Query.h"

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
    void internalApply(TUpdateKind kind) override;
    bool canWriteChanges() const override { return true; }

private:
    std::string updateTable_;
};

} // namespace data
