// Statement scripts: statements each ended by a line holding only "/".
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace refdb {

// The statements of a script, in order. A line holding only "/" (blanks around it allowed) ends a
// statement; text after the last such line is a statement too. Blank lines and whole-line "--"
// comments before a statement's first line are dropped, as are trailing blank lines; a statement left
// empty is skipped. Line ends (LF or CR LF) inside a statement become LF.
std::vector<std::string> splitStatements(std::string_view script);

// Runs every statement of a script; an error names the script and the statement's position.
void runScript(db::Connection& connection, std::string_view name, std::string_view script);

} // namespace refdb
