// Updates generated from field flags, as the purchase connection's queries write their changes: an
// INSERT of the written fields that have a value, an UPDATE of the written fields that changed, a
// DELETE; the row found by the key fields (or, without key fields, by the in-where fields).
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/data/sqlite/Connection.h"

#include <string>
#include <vector>

namespace data {

class TDataSet;
class TField;

struct GeneratedUpdate {
    std::string sql; // empty when there is nothing to write (a modify that changed no field)
    db::Params params;
    // For the check before a modify or delete: the condition (without WHERE), its parameters (the
    // last ones of `params`, from `whereFrom` on), and the fields a modify writes, in SET order.
    std::string where;
    std::size_t whereFrom = 0;
    std::vector<const TField*> written;
};

// The statement for the change the dataset is applying (its fields read the change's values).
// Table and field names are checked to be identifiers before they enter the text.
GeneratedUpdate generateUpdate(const TDataSet& dataSet, const std::string& table, TUpdateKind kind);

// Key fields for generated updates: the named fields (compared exactly) get in-update, in-where and in-key;
// every other field loses in-where.
void setKeyFields(TDataSet& dataSet, const std::vector<std::string>& keys);
// Flags of fields: each named field (found by name; a missing one raises) gets exactly the flags and
// stops being required.
void setFieldFlags(TDataSet& dataSet, const std::vector<std::string>& fields, TProviderFlags flags);

} // namespace data
