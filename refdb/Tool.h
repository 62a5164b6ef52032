// The command line of orvalis-db: creates a reference database, runs statements through the engine.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace refdb {

// Runs orvalis-db with its arguments (without the program name). Query results go to `out`
// (resultText), errors to `err`. Returns the exit status: 0 done, 1 a failed statement or database,
// 2 a wrong command line.
int runTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace refdb
