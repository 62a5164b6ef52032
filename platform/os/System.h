// Facts about the machine: the computer name, the temporary folder, the operating-system family.
#pragma once

#include <string>

namespace os {

// The computer's name as the system gives it, whole; a caller that follows the framework's fixed
// buffer cuts it itself. Empty when the system cannot tell. The override below wins while alive.
std::string computerName();

// While alive, computerName() gives `name` instead (tests); nests like EnvOverride.
class ComputerNameOverride {
public:
    explicit ComputerNameOverride(std::string name);
    ~ComputerNameOverride();
    ComputerNameOverride(const ComputerNameOverride&) = delete;
    ComputerNameOverride& operator=(const ComputerNameOverride&) = delete;

private:
    bool hadPrevious_ = false;
    std::string previous_;
};

// The folder for temporary files, ending with the path separator: TMPDIR when it is set and not
// empty, else "/tmp/".
std::string tempFolder();

enum class Family { Windows9x, WindowsNT, Other };

// The family of the running system; this build never runs on Windows, so always Other.
Family family();
bool isWindows();

} // namespace os
