// Whether the current record of a dataset holds changes not yet posted.
#pragma once

#include "platform/data/DataSet.h"

namespace frame {

// False for nothing, a closed or an empty dataset. True when a large field is marked modified; while
// editing, when a field's value as text differs from its old value as text; while inserting, when a
// field is not null.
bool RegistroAlterado(const data::TDataSet* query);

} // namespace frame
