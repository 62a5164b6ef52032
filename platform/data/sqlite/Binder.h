// Binding of a statement's named parameters from the caller's params and the rows of enclosing loops.
#pragma once

#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Error.h"

#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace db::engine {

struct PreparedStatement;

// The current row of a FOR loop: `names[i]` is the parameter (loopParameterName) of column i.
struct LoopFrame {
    const std::vector<std::string>& names;
    const std::vector<Value>& row;
    const LoopFrame* outer;
};

// The parameter of that name, in any case; null when missing.
Param* findParam(Params& params, std::string_view name);
const Param* findParam(const Params& params, std::string_view name);

// Binds every parameter the statement uses: from the loop rows, innermost first, then from `params`.
// A missing one raises ORA-01008 naming it. The values must outlive the statement's step.
void bindParameters(sqlite3_stmt* stmt, const PreparedStatement& prepared, const Params& params,
                    const LoopFrame* frame, std::string_view programComment);

// ORA-01008 for a parameter that was not given.
rtl::DatabaseError notBound(std::string_view name, std::string_view programComment);

} // namespace db::engine
