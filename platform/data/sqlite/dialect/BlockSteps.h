// The steps of an anonymous block, each with the SQLite statement it runs.
#pragma once

#include "platform/data/sqlite/dialect/Ast.h"
#include "platform/data/sqlite/dialect/Printer.h"
#include "platform/data/sqlite/dialect/Translation.h"

#include <vector>

namespace db::dialect {

// Translates the statements of a block into steps; `r.COLUMN` inside a FOR loop's body becomes the
// loop's parameter.
std::vector<BlockStep> blockSteps(const std::vector<BlockStatement>& statements, Printer& printer);

// Every parameter the steps bind, in order of first use; loop parameters, which the engine binds
// itself, are left out.
std::vector<std::string> blockParams(const std::vector<BlockStep>& steps);

} // namespace db::dialect
