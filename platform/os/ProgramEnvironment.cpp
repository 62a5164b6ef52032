// The started programs' environment, with the secret variables left out.
#include "platform/os/ProgramEnvironment.h"

#include <string_view>

extern char** environ;

namespace os {

const std::vector<std::string>& secretVariables() {
    static const std::vector<std::string> names = {"ORVALIS_DB_PASSWORD", "ORVALIS_ROLE_PASSWORD"};
    return names;
}

namespace {

bool programEnvironmentIsSecret(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    for (const std::string& secret : secretVariables())
        if (name == secret) return true;
    return false;
}

} // namespace

ProgramEnvironment::ProgramEnvironment() {
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        if (!programEnvironmentIsSecret(*entry)) entries_.emplace_back(*entry);
    pointers_.reserve(entries_.size() + 1);
    for (std::string& entry : entries_)
        pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
}

} // namespace os
