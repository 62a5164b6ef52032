// The check a save makes before it writes a modified or deleted row: the row read again by its key in
// the save's transaction, and each column the save writes compared with the value it had when read,
// so that a save never overwrites what another connection changed since (a lost update).
#pragma once

#include "platform/data/CellView.h"
#include "platform/data/sqlite/Connection.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {

class TDataSet;
class TField;

// What a save refuses with when the row changed since it was read.
inline constexpr const char* kRowChangedMessage =
    "Registro alterado por outro usuário. Feche a janela e abra novamente para ver a alteração.";

struct RowCheck {
    // One column the save writes: the field holding the value read, and the value written.
    struct Column {
        std::string name; // a column of the table (an identifier)
        const TField* field = nullptr;
        db::Value written;
    };
    std::string table; // as the statement writes it
    std::string alias; // empty when none
    std::string where; // the statement's condition, in the dialect
    db::Params params; // the condition's parameters
    // The columns an update writes; a delete (wholeRow) compares every field read from the table.
    std::vector<Column> columns;
    bool wholeRow = false;
};

// Reads the row (one statement on `connection`, which should hold the save's transaction) and raises
// rtl::DatabaseError(kRowChangedMessage) when a column's value now is neither a value read (the
// field's old value, or its value as fetched when the dataset opened: what the database still holds
// when a transaction whose save the cache had already forgotten was rolled back) nor the value
// written. A column is compared only when its field was read from
// that very column of that table (db::ColumnInfo's origin): never a computed or joined column. Nothing
// is compared when the condition finds no row or several; the statement then fails on its own.
void checkRowUnchanged(db::Connection& connection, const TDataSet& dataSet, const RowCheck& check);

// The row as it is now, for the fields of `dataSet` read from the table: each such field with its
// value in the database; empty when the condition finds no row or several. `check.columns` is not
// used: every column of the table is read.
std::vector<std::pair<const TField*, db::Value>> readRowNow(db::Connection& connection,
                                                            const TDataSet& dataSet, const RowCheck& check);

// Runs the save's check and its write in one transaction: the connection's explicit one when it has
// one, else one begun here, committed by commit() and rolled back when the guard ends without it.
class SaveTransaction {
public:
    explicit SaveTransaction(db::Connection& connection);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;
    void commit();

private:
    db::Connection& connection_;
    bool own_ = false;
};

} // namespace data
