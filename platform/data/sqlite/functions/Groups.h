// The groups of functions that registerOracleFunctions puts on a connection.
#pragma once

#include "platform/data/sqlite/functions/Call.h"

#include <span>

namespace db::ora {

std::span<const FunctionDef> choiceFunctions();     // NVL, NVL2, DECODE, COALESCE, NULLIF, GREATEST, LEAST
std::span<const FunctionDef> numberFunctions();     // arithmetic, ROUND, TRUNC, and + - * /
std::span<const FunctionDef> textFunctions();       // ||, LIKE and the text functions
std::span<const FunctionDef> dateFunctions();       // ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, NEXT_DAY, EXTRACT
std::span<const FunctionDef> conversionFunctions(); // TO_CHAR, TO_NUMBER, TO_DATE

// WM_CONCAT, an aggregate.
void registerAggregates(sqlite3* db);
// SUM and AVG in decimal (ora_sum, ora_avg), as aggregates and window functions.
void registerDecimalSums(sqlite3* db);

} // namespace db::ora
