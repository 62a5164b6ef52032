// Reading a row again before it is written, and comparing it with the values read.
#include "platform/data/RowCheck.h"

#include "platform/data/DataSet.h"
#include "platform/data/Names.h"

namespace data {

namespace {

std::string rowCheckSelect(const RowCheck& check, bool wholeRow) {
    std::string columns;
    if (wholeRow) {
        columns = "*";
    } else {
        for (const RowCheck::Column& column : check.columns) {
            if (!isIdentifier(column.name))
                throw rtl::DatabaseError("'" + column.name + "' is not a column name");
            columns += (columns.empty() ? "" : ", ") + column.name;
        }
    }
    return "SELECT " + columns + " FROM " + check.table + (check.alias.empty() ? "" : " " + check.alias) +
           " WHERE " + check.where;
}

bool rowCheckReadFrom(const TField& field, const db::ColumnInfo& column) {
    return field.Kind() == fkData && !column.originTable.empty() &&
           sameName(field.OriginTable(), column.originTable) &&
           sameName(field.OriginColumn(), column.originColumn);
}

// Whether the value now is one the dataset read: the field's value as read (its old value, which a
// change the dataset committed to its cache moves on) or as fetched when the dataset opened (what the
// database still holds when a transaction that saved the change was rolled back after the cache had
// forgotten it).
bool rowCheckAsRead(const CellView& current, const TField& field) {
    if (sameStoredValue(current, field.oldCell())) return true;
    const std::optional<CellView> fetched = field.fetchedCell();
    return fetched && sameStoredValue(current, *fetched);
}

db::Result rowCheckRead(db::Connection& connection, const RowCheck& check, bool wholeRow) {
    db::Params params = check.params;
    return connection.execute(rowCheckSelect(check, wholeRow), params);
}

} // namespace

void checkRowUnchanged(db::Connection& connection, const TDataSet& dataSet, const RowCheck& check) {
    if (!check.wholeRow && check.columns.empty()) return;
    const db::Result now = rowCheckRead(connection, check, check.wholeRow);
    if (now.rows.size() != 1) return;
    const std::vector<db::Value>& row = now.rows.front();
    for (std::size_t i = 0; i < now.columns.size() && i < row.size(); ++i) {
        const CellView current(row[i]);
        if (check.wholeRow) {
            for (const TField* field : dataSet.Fields())
                if (rowCheckReadFrom(*field, now.columns[i]) && !rowCheckAsRead(current, *field))
                    throw rtl::DatabaseError(kRowChangedMessage);
            continue;
        }
        const RowCheck::Column& column = check.columns[i];
        if (column.field == nullptr || !rowCheckReadFrom(*column.field, now.columns[i])) continue;
        if (rowCheckAsRead(current, *column.field) || sameStoredValue(current, CellView(column.written)))
            continue;
        throw rtl::DatabaseError(kRowChangedMessage);
    }
}

std::vector<std::pair<const TField*, db::Value>> readRowNow(db::Connection& connection,
                                                            const TDataSet& dataSet, const RowCheck& check) {
    std::vector<std::pair<const TField*, db::Value>> fresh;
    const db::Result now = rowCheckRead(connection, check, true);
    if (now.rows.size() != 1) return fresh;
    for (std::size_t i = 0; i < now.columns.size() && i < now.rows.front().size(); ++i)
        for (const TField* field : dataSet.Fields())
            if (rowCheckReadFrom(*field, now.columns[i])) fresh.emplace_back(field, now.rows.front()[i]);
    return fresh;
}

SaveTransaction::SaveTransaction(db::Connection& connection) : connection_(connection) {
    if (connection_.inTransaction()) return;
    connection_.startTransaction();
    own_ = true;
}

SaveTransaction::~SaveTransaction() {
    if (own_ && connection_.inTransaction()) connection_.rollback();
}

void SaveTransaction::commit() {
    if (!own_) return;
    own_ = false;
    connection_.commit();
}

} // namespace data
