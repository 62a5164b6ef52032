// The purchase connection's query: its type mapping and its generated updates.
#include "platform/data/FDQuery.h"

#include "platform/data/Database.h"
#include "platform/data/FieldMapping.h"
#include "platform/data/Names.h"
#include "platform/data/SqlText.h"

namespace data {

std::string TFDQuery::updateTable() const {
    if (!updateTable_.empty()) return updateTable_;
    std::string table = firstTableAfterFrom(SQL().Text());
    if (table.empty()) databaseError("The table to write is not known: set UpdateTableName");
    return table;
}

TFieldType TFDQuery::fieldTypeOf(const db::ColumnInfo& column) const {
    return purchaseFieldType(column);
}

std::optional<RowCheck> TFDQuery::check(TUpdateKind kind, const GeneratedUpdate& update) const {
    if (kind == ukInsert || update.sql.empty()) return std::nullopt;
    RowCheck check;
    check.table = updateTable();
    check.where = update.where;
    check.params.assign(update.params.begin() + static_cast<std::ptrdiff_t>(update.whereFrom),
                        update.params.end());
    check.wholeRow = kind == ukDelete;
    for (std::size_t i = 0; i < update.written.size(); ++i)
        check.columns.push_back({update.written[i]->FieldName(), update.written[i], update.params[i].value});
    return check;
}

std::optional<RowCheck> TFDQuery::readCheck() const {
    const GeneratedUpdate update = generateUpdate(*this, updateTable(), ukDelete);
    RowCheck check;
    check.table = updateTable();
    check.where = update.where;
    check.params = update.params;
    return check;
}

void TFDQuery::internalApply(TUpdateKind kind) {
    GeneratedUpdate update = generateUpdate(*this, updateTable(), kind);
    if (update.sql.empty()) return;
    db::Connection& connection = database().connection();
    const std::optional<RowCheck> rowCheck = check(kind, update);
    std::optional<SaveTransaction> transaction;
    if (rowCheck) {
        transaction.emplace(connection);
        checkRowUnchanged(connection, *this, *rowCheck);
    }
    db::Result result = connection.execute(update.sql, update.params);
    if (result.rowsAffected != 1)
        databaseError("Update command updated [" + std::to_string(result.rowsAffected) +
                      "] instead of [1] record");
    if (transaction) transaction->commit();
}

} // namespace data
