// The in-memory dataset: fields defined in code (field definitions or declared fields), rows appended
// and edited in memory with the same navigation, events and fields as a query; nothing is written to
// a database.
#pragma once

#include "platform/data/DataSet.h"

#include <string>

namespace data {

class TMemDataSet : public TDataSet {
public:
    explicit TMemDataSet(std::string name = {}) : TDataSet(std::move(name)) {}

    // Opens empty, with a field per field definition (or per declared data field when there are no
    // definitions).
    void CreateDataSet() { Open(); }
    void EmptyDataSet() { emptyRows(); }

protected:
    void internalOpen(OpenResult& result) override;
    TFieldType fieldTypeOf(const db::ColumnInfo& column) const override;
    void initField(TField& field, const db::ColumnInfo& column) const override;
};

} // namespace data
