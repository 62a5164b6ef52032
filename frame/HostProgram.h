// The folder of the host program: the program of the process the library is loaded into.
#pragma once

#include <string>

namespace frame {

// The folder of the running program, ending with '/'; empty when the system cannot tell.
std::string HostProgramFolder();

} // namespace frame
