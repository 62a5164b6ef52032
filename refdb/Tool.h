// The command line of orvalis-db: creates a reference database, runs statements through the engine.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace refdb {

// Runs orvalis-db with its arguments (without the program name). Query results go to `out`
// (resultText), errors to `err`. Returns the exit status: 0 done, 1 a failed statement or database,
// 2 a wrong command line.
int runTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// Creates a reference database at `path` (with the demo data when `demo`): built in a new temporary
// file of the same folder and linked into place only when complete, so that an interrupted create
// leaves no half-made database at `path`, and never replaces a file that appeared meanwhile.
// `midway` runs between the schema and the demo data (tests interrupt the create there). Returns 0,
// or 1 after writing why to `err`; engine errors raise.
int createDatabase(const std::string& path, bool demo, std::ostream& err,
                   const std::function<void()>& midway = {});

} // namespace refdb
