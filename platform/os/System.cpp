// Machine facts read from the running system.
#include "platform/os/System.h"

#include "platform/os/Environment.h"

#include <optional>
#include <unistd.h>

namespace os {

namespace {

std::optional<std::string>& nameOverride() {
    static std::optional<std::string> value;
    return value;
}

} // namespace

std::string computerName() {
    if (nameOverride()) return *nameOverride();
    char buffer[256] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return buffer;
}

ComputerNameOverride::ComputerNameOverride(std::string name) {
    auto& current = nameOverride();
    if (current) {
        hadPrevious_ = true;
        previous_ = *current;
    }
    current = std::move(name);
}

ComputerNameOverride::~ComputerNameOverride() {
    auto& current = nameOverride();
    if (hadPrevious_)
        current = previous_;
    else
        current.reset();
}

std::string tempFolder() {
    std::string folder = getEnv("TMPDIR").value_or("");
    if (folder.empty()) return "/tmp/";
    if (folder.back() != '/') folder += '/';
    return folder;
}

Family family() {
    return Family::Other;
}

bool isWindows() {
    return family() != Family::Other;
}

} // namespace os
