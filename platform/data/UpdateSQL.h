// The update object: the insert, modify and delete statements that write a query's changes, with
// ":NAME" for a field's new value and ":OLD_NAME" for its value as read. A statement that is only
// comments writes nothing (rows then live in the query's cache alone).
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/data/RowCheck.h"
#include "platform/data/StringList.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/dialect/WriteTarget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

class TField;
class TQuery;

class TUpdateSQL {
public:
    explicit TUpdateSQL(std::string name = {});
    ~TUpdateSQL();
    TUpdateSQL(const TUpdateSQL&) = delete;
    TUpdateSQL& operator=(const TUpdateSQL&) = delete;

    const std::string& Name() const { return name_; }
    TStringList& ModifySQL() { return modify_; }
    TStringList& InsertSQL() { return insert_; }
    TStringList& DeleteSQL() { return delete_; }
    TStringList& SQL(TUpdateKind kind);

    // The query whose changes it writes (set by the query's setUpdateObject).
    TQuery* DataSet() const { return dataSet_; }
    void setDataSet(TQuery* dataSet) { dataSet_ = dataSet; }

    // Writes the change the query is applying: the statement of the kind with its values; a statement
    // (not a block) must touch exactly one row, else "Update failed". Before a modify or a delete
    // (an UPDATE or DELETE with a WHERE, as written), the row is read by that condition in the save's
    // transaction (one begun for the check and the write when none is open) and compared with the
    // values read (see checkRowUnchanged): a row another connection changed since is refused with
    // kRowChangedMessage and nothing is written.
    void Apply(TUpdateKind kind);
    // The parameters of the kind's statement from the query's fields.
    db::Params SetParams(TUpdateKind kind) const;
    // The check of the kind's statement for the record the query is reading (modify and delete of an
    // UPDATE or DELETE with a WHERE); nothing for any other.
    std::optional<RowCheck> Check(TUpdateKind kind, const db::Params& params) const;

private:
    // The field a parameter reads, its new value or (":OLD_NAME") its value as read; none when the
    // dataset has no such field.
    struct Binding {
        const TField* field = nullptr;
        bool old = false;
    };
    // A statement as last read from its lines: its text, parameter names and kind, kept until the
    // lines change (apply runs once per cached row); and its parameters' fields, kept while the
    // dataset's field list keeps its stamp.
    struct Statement {
        bool valid = false;
        std::string text;
        std::vector<std::string> params;
        bool onlyComments = false;
        bool block = false;
        std::vector<Binding> bindings;
        std::uint64_t fieldsStamp = 0;                  // 0: not bound yet
        std::optional<db::dialect::WriteTarget> target; // what an UPDATE or DELETE writes
    };
    const Statement& statement(TUpdateKind kind) const;
    const std::vector<Binding>& bindings(TUpdateKind kind) const;

    std::string name_;
    TStringList modify_, insert_, delete_;
    mutable Statement statements_[3];
    TQuery* dataSet_ = nullptr;
};

} // namespace data
