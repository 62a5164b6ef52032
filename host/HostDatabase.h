// The host's database connection: opened on an existing reference database file, and the hand-over
// rows it writes into NOVRA.NOVRA_SESSION before binding a library.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Opens the file as the user; raises BadInput naming the file when it is missing, is no database or
// not a reference database (nothing is written to it then), or stays locked by another process for
// longer than `busyTimeoutMs` (the connection's busy timeout, which the first look at its schema
// waits as long as the connection does; told as busy, never as a missing schema).
std::unique_ptr<db::Connection> openHostDatabase(const std::string& path, const std::string& user,
                                                 int busyTimeoutMs = db::ConnectionOptions{}.busyTimeoutMs);

// One hand-over parameter: its name without the "*BDE*" prefix, and its value.
using HandOver = std::vector<std::pair<std::string, std::string>>;

// The rows the host writes: SERVER NAME (the database file), USER NAME, PASSWORD (from
// ORVALIS_DB_PASSWORD, when set), DEFAULT COMPANY 1 and LANGUAGE 1, changed by the bind step's words:
// NAME=value sets a row (an empty value writes a null), -NAME leaves a row out, "none" starts from no
// rows. Raises BadInput for any other word.
HandOver handOverRows(const std::vector<std::string>& words, const std::string& path,
                      const std::string& user);

// Sets the host connection's session as the real host does before it binds: the session's language
// settings and the current company (the rows' DEFAULT COMPANY, 1 when missing or not a number); then
// inserts each row as "*BDE*" + name with N_VALUE 1, 2, 3... in order.
void writeHandOver(db::Connection& connection, const HandOver& rows);

} // namespace host
