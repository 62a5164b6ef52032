// The host program's folder, from the process's own executable.
#include "frame/HostProgram.h"

#include <filesystem>
#include <system_error>

namespace frame {

std::string HostProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().string() + "/";
}

} // namespace frame
