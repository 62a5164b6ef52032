// The purchase connection's query: its type mapping and its generated updates.
#include "platform/data/FDQuery.h"

#include "platform/data/Database.h"
#include "platform/data/FieldMapping.h"
#include "platform/data/Names.h"
#include "platform/data/SqlText.h"
#include "platform/data/UpdateFlags.h"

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

void TFDQuery::internalApply(TUpdateKind kind) {
    GeneratedUpdate update = generateUpdate(*this, updateTable(), kind);
    if (update.sql.empty()) return;
    db::Result result = database().connection().execute(update.sql, update.params);
    if (result.rowsAffected != 1)
        databaseError("Update command updated [" + std::to_string(result.rowsAffected) +
                      "] instead of [1] record");
}

} // namespace data
