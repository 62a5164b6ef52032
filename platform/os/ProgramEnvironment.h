// The environment a started program gets: the process's own without the variables that hold secrets.
#pragma once

#include <string>
#include <vector>

namespace os {

// The environment variables that hold secrets (the database's and the role's passwords); no program
// the system starts inherits them. The one list every start uses.
const std::vector<std::string>& secretVariables();

// The process's environment as it is when made, less secretVariables(), as posix_spawn's envp.
class ProgramEnvironment {
public:
    ProgramEnvironment();
    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;

    // NAME=value entries ending with a null pointer; valid while this object lives.
    char* const* envp() const { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

} // namespace os
