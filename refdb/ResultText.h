// The text form of query results that orvalis-db prints: tab-separated lines.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <string>

namespace refdb {

// One value: null as \N; whole numbers as digits, other numbers in shortest round-trip form with '.';
// values of a date column as YYYY-MM-DD HH:MM:SS (to the nearest second); bytes as \x and hex digits;
// text as it is, with backslash, tab, line feed and carriage return escaped as \\, \t, \n and \r so
// that a value never breaks its line.
std::string cellText(const db::Value& value, const db::ColumnInfo& column);

// A header line of the column names and one line per row, each ended by a line feed; empty text for a
// statement that is not a query.
std::string resultText(const db::Result& result);

// A date-time (days since 1899-12-30) as YYYY-MM-DD HH:MM:SS.
std::string dateTimeText(double days);

} // namespace refdb
